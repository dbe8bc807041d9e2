// AssetJobs: turns the manifest into generation jobs, by kind. Pictures come from the picture
// tables (or a placeholder); skeletons bring their atlas and pages; the other kinds have one
// generator each. Entries that an override art folder supplies are copied instead of generated.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/driver/Job.h"
#include "tools/assetgen/manifest/Manifest.h"

#include <string>
#include <vector>

namespace assetgen {

// A name is safe when it is relative and never climbs out of the asset folder.
[[nodiscard]] bool isSafeAssetName(const std::string& name);

// Jobs for every entry whose name contains `filter` (all when empty). The names of pictures that
// no table draws (and so get a placeholder) are appended to `placeholders`.
[[nodiscard]] std::vector<Job> makeJobs(const Manifest& manifest, const Context& context, const std::string& filter,
                                        std::vector<std::string>& placeholders);

// Copies every file of the override folder over the generated set, keeping relative paths.
[[nodiscard]] bool copyOverrideArt(const std::string& artDir, const Context& context);

// Names of manifest entries (matching `filter`) that are missing from the output folder.
[[nodiscard]] std::vector<std::string> missingOutputs(const Manifest& manifest, const Context& context,
                                                      const std::string& filter);

} // namespace assetgen
