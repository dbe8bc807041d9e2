#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<uint32_t> draws(int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(engine::random32());
    }
    return values;
}

} // namespace

// Tests and `--seed N` rely on a seed giving the same game every time; without one, runs differ.
TEST(Random, ASeedRepeatsItsSequenceAndUnseedingReturnsToTheSystemSource) {
    engine::seedRandom(42);
    const std::vector<uint32_t> first = draws(64);
    engine::seedRandom(42);
    EXPECT_EQ(draws(64), first);
    engine::seedRandom(43);
    EXPECT_NE(draws(64), first);
    EXPECT_GT(std::set<uint32_t>(first.begin(), first.end()).size(), 60U) << "no short cycle";
    engine::unseedRandom();
    const std::vector<uint32_t> system = draws(64);
    engine::seedRandom(42);
    EXPECT_NE(system, draws(64));
    engine::unseedRandom();
}
