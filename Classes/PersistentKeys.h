// PersistentKeys: the only four settings the game keeps in the persistent store.
#pragma once

namespace persistent_keys {
constexpr const char* kIsLocalAppLanguage = "IsLocalAppLanguage"; // bool, default false
constexpr const char* kMyMultiLanguageID = "MyMultiLanguageID";   // int, default 0
constexpr const char* kScaleRatio = "Scale_Ratio";                // float, default 0.0
constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";     // bool, default false
} // namespace persistent_keys
