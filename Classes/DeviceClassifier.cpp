/*
 * Compares the reported size with five known phone sizes, swapped for landscape; whatever matches
 * none keeps the tablet profile.
 */
#include "Classes/DeviceClassifier.h"

#include <algorithm>
#include <array>

namespace {

struct PhoneSize {
    float shortSide;
    float longSide;
    bool largePhone;
};

// Landscape sizes are these with the sides swapped.
constexpr std::array<PhoneSize, 5> kPhones = {{
    {320, 568, false},
    {1242, 2208, true},
    {750, 1334, true},
    {960, 1704, true},
    {640, 1136, true},
}};
constexpr int kPhoneMargin = 44;

} // namespace

DeviceProfile DeviceClassifier::classify(engine::Size reported) {
    // A square size counts as landscape.
    const bool portrait = reported.width < reported.height;
    DeviceProfile profile;
    profile.screenSize = portrait ? engine::Size{768, 1024} : engine::Size{1024, 768};
    const auto* const phone = std::find_if(kPhones.begin(), kPhones.end(), [&](const PhoneSize& p) {
        return portrait ? reported.width == p.shortSide && reported.height == p.longSide
                        : reported.width == p.longSide && reported.height == p.shortSide;
    });
    // 1136 x 640 matches {640, 1136, true}: both phone flags are set, the margin is 44 and the
    // design size 480 x 320. 568 x 320 leaves isIphone6 false.
    if (phone != kPhones.end()) {
        profile.isIphone5 = true;
        profile.isIphone6 = phone->largePhone;
        profile.i5Width = kPhoneMargin;
        profile.screenSize = portrait ? engine::Size{320, 480} : engine::Size{480, 320};
    }
    return profile;
}
