// The browser launcher: the game in the page's canvas. The page's address may carry `seed=N` (a fixed
// random seed), `lang=CODE` (instead of the browser's language) and `clock=fixed` (1/60 s of game time
// a frame, as the native headless build; `hold=T` then stops it at T s until the page moves it on).
// `autoplay=1` plays the scripted walk instead, shown in the canvas (with `hold=pictures` it waits at
// each gallery picture until the page moves it on). Host calls go to the web host, which logs them.
#include "Classes/GameApplication.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/UserDefault.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JavaBridge.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRunner.h"
#include "proj.web/WebAutoplay.h"
#include "proj.web/WebHost.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr const char* kAssetRoot = "/assets";

platform::WebOptions webOptions() {
    platform::WebOptions options;
    options.fixedClock = platform::WebPage::queryParameter("clock").value_or("") == "fixed";
    options.storeFileName = engine::UserDefault::kFileName;
    return options;
}

std::optional<uint64_t> seedOfPage() {
    const auto text = platform::WebPage::queryParameter("seed");
    if (!text) {
        return std::nullopt;
    }
    const auto seed = engine::parseInt64(*text);
    if (!seed || *seed < 0) {
        engine::log("launcher: seed \"%s\" is not a whole number from 0; the run is not seeded", text->c_str());
        return std::nullopt;
    }
    return static_cast<uint64_t>(*seed);
}

} // namespace

int main() {
    engine::setLogSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    const std::optional<uint64_t> seed = seedOfPage();
    if (platform::WebPage::queryParameter("autoplay").value_or("") == "1") {
        const bool held = platform::WebPage::queryParameter("hold").value_or("") == "pictures";
        return WebAutoplay::run(seed.value_or(1), held) ? 0 : 1;
    }
    if (seed) {
        engine::seedRandom(*seed);
    }
    const platform::WebOptions options = webOptions();
    auto& files = engine::FileUtils::getInstance();
    files.setAssetRoots({kAssetRoot});
    files.setWritablePath(options.writableFolder);

    auto host = std::make_unique<platform::DesktopJavaHost>();
    const std::string language =
        WebHost::languageCodeOf(platform::WebPage::queryParameter("lang").value_or(platform::WebPage::languageTag()));
    WebHost::registerAll(*host, language, kAssetRoot, files.getWritablePath());
    platform::JavaBridge::setHost(std::move(host));
    engine::AudioEngine::getInstance().useDeviceBackend();

    // The browser drives the frames after main returns: both live as long as the page.
    static GameApplication app;
    static platform::WebRunner runner(options);
    if (!runner.start(app)) {
        platform::WebPage::reportState("failed");
        return 1;
    }
    return 0;
}
