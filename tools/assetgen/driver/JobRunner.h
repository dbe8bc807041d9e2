// JobRunner: runs independent jobs on a fixed number of threads, taking them in list order.
// A job that throws counts as failed; nothing escapes the worker threads.
#pragma once

#include "tools/assetgen/driver/Job.h"

#include <vector>

namespace assetgen {

// Runs every job; returns the names of the jobs that failed, in list order.
[[nodiscard]] std::vector<std::string> runJobs(const std::vector<Job>& jobs, unsigned threads);

} // namespace assetgen
