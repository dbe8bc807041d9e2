// HostEnvironment: what the game asks its host about the device, through the engine's helper class on
// the Java side: the device language code, where the assets are, where the game may write. Every
// question has a safe answer when the host cannot tell.
#pragma once

#include <optional>
#include <string>

namespace platform {

class HostEnvironment {
public:
    static constexpr const char* kHelperClass = "org/snugglepaws/engine/GameHelper";
    static constexpr const char* kReturnsString = "()Ljava/lang/String;";

    // The language of the default locale as the host reports it ("fr"); "en" when it cannot tell.
    [[nodiscard]] static std::string languageCode();
    // Nothing when the host does not say (or says "").
    [[nodiscard]] static std::optional<std::string> assetRoot();
    [[nodiscard]] static std::optional<std::string> writablePath();

private:
    static std::optional<std::string> ask(const char* method);
};

} // namespace platform
