/*
 * Shares a job list between threads through one atomic counter: each takes the next index until
 * none is left, so a slow job holds up only its own thread.
 */
#include "tools/assetgen/driver/JobRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iostream>
#include <thread>

namespace assetgen {

std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads)
{
    // Not vector<bool>, whose packed bits would make threads writing neighbouring results race.
    std::vector<char> failed(jobs.size(), 0);
    std::atomic<std::size_t> nextJob{0};
    auto worker = [&] {
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            try {
                failed[i] = jobs[i].run() ? 0 : 1;
            } catch (const std::exception& error) {
                std::cerr << "assetgen: " << jobs[i].name << ": " << error.what() << "\n";
                failed[i] = 1;
            }
        }
    };
    // The calling thread works too, so 8 threads for 3 jobs start only 2 more. An empty list still
    // gives 1.
    const unsigned count = std::max(1U, std::min<unsigned>(threads, static_cast<unsigned>(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < count; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& thread : pool) {
        thread.join();
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (failed[i] != 0) {
            names.push_back(jobs[i].name);
        }
    }
    return names;
}

} // namespace assetgen
