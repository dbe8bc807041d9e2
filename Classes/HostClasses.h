// HostClasses: the Java classes of the host that the game calls, and the signatures it uses. The host
// (the Android activity, the desktop runner, the test hosts) must offer its methods under these names.
#pragma once

namespace host_classes {
constexpr const char* kMainActivity = "com/snugglepaws/gala/snugglepawsgala";
constexpr const char* kAndroidJni = "com/snugglepaws/gala/AndroidJNI";
constexpr const char* kBaseActivity = "org/snugglepaws/engine/GameActivity";
constexpr const char* kAnalytics = "com/snugglepaws/gala/AnalyticsTracker";

// A no-argument method that returns the main activity instance (the game drops it).
constexpr const char* kReturnsActivity = "()Lcom/snugglepaws/gala/snugglepawsgala;";
constexpr const char* kVoid = "()V";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";
} // namespace host_classes
