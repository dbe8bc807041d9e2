// DirectorFixture: a clean director for each test (no scene, no callbacks, default sizes), and a
// fixed-step clock to drive it.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace enginetest {

class DirectorFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override { engine::Director::getInstance().reset(); }
    void TearDown() override { engine::Director::getInstance().reset(); }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director().drawScene(kStep);
        }
    }
};

} // namespace enginetest
