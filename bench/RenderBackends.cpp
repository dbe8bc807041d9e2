// Frame times of the two render backends on four frames of the game: the title screen, the hub's
// pop-in, the round fade between them (a quarter through, the ring half closed) and the character
// selection (four dressed pets on skeletons, the busiest draw of the walk), at 1024 × 768 and
// 2048 × 1536; and, for the ring's goal of costing about one full-screen picture, the ring alone and
// one full-screen sprite alone. Each benchmark renders one
// frozen draw list again and again: SDL's software renderer into a surface, and the GL renderer into
// a framebuffer of a windowless EGL context (Mesa's llvmpipe on the CPU here), read back, which makes
// the GL side wait for its rasteriser. Skipped where there are no generated assets or no EGL.
#include "Classes/DressUpPet.h"
#include "Classes/GameApplication.h"
#include "Classes/Navigation.h"
#include "Classes/StandInHost.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionRoundFade.h"
#include "platform/egl/EglOffscreenContext.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JavaBridge.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Moment { Title, HubPopIn, RoundFade, Selection, RingAlone, FullScreenSprite };

// The game launched once; each moment's draw list built once, on first request.
class FrozenFrames {
public:
    static FrozenFrames& instance() {
        static FrozenFrames frames;
        return frames;
    }
    [[nodiscard]] bool ready() const { return ready_; }
    const engine::DrawList& list(Moment moment) { return lists_[moment]; }

private:
    FrozenFrames() {
        if (!std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist")) {
            return;
        }
        engine::seedRandom(1);
        auto& files = engine::FileUtils::getInstance();
        files.setAssetRoots({SNUGGLE_ASSET_DIR});
        files.setWritablePath(std::filesystem::temp_directory_path().string() + "/");
        auto host = std::make_unique<platform::DesktopJavaHost>();
        StandInHost::registerAll(*host, HostFacts{"en", SNUGGLE_ASSET_DIR, files.getWritablePath()},
                                 [](const std::string&) {});
        platform::JavaBridge::setHost(std::move(host));
        runner_ = std::make_unique<platform::HeadlessRunner>();
        application_ = std::make_unique<GameApplication>();
        runner_->launch(*application_);
        (void)Navigation::changeScene(Route{SceneId::Main_Screen, 0}, nullptr);
        runner_->advance(2);
        capture(Moment::Title);
        (void)Navigation::changeScene(Route{SceneId::Level_Selection, Navigation::kStandardFade}, nullptr);
        runner_->advance(Navigation::kStandardFade / 4);
        capture(Moment::RoundFade);
        runner_->advance(Navigation::kStandardFade * 3 / 4 + 0.2);
        capture(Moment::HubPopIn);
        for (int pet = 1; pet <= DressUpPet::kPets; ++pet) {
            DressUpPet::storeOutfit(pet, {pet % 3 + 1, (pet + 1) % 3 + 1, (pet + 2) % 3 + 1});
        }
        (void)Navigation::changeScene(Route{SceneId::Charecter_Selection, 0}, nullptr);
        runner_->advance(2);
        capture(Moment::Selection);
        captureAlone();
        ready_ = true;
    }
    // The list names its pictures without holding them, and the scenes after it let theirs go.
    void capture(Moment moment) {
        engine::DrawList& list = lists_[moment];
        engine::Director::getInstance().buildDrawList(list);
        for (const engine::DrawBatch& batch : list.batches()) {
            if (batch.texture != nullptr) {
                pictures_.emplace_back(const_cast<engine::Texture*>(batch.texture)); // NOLINT: only kept alive
            }
        }
    }
    // The ring a quarter through a fade between empty scenes, and one opaque picture the screen's size.
    void captureAlone() {
        engine::RefPtr<engine::TransitionRoundFade> fade =
            engine::TransitionRoundFade::create(Navigation::kStandardFade, engine::Scene::create());
        fade->setContentSize({1024, 768});
        fade->update(Navigation::kStandardFade / 4);
        fade->visit(lists_[Moment::RingAlone], engine::AffineTransform::identity());
        const std::vector<uint8_t> pixels(1024 * 768 * 4, 200);
        picture_ = engine::Texture::createFromPixels(1024, 768, pixels.data());
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithTexture(picture_.get());
        sprite->setPosition({512, 384});
        sprite->visit(lists_[Moment::FullScreenSprite], engine::AffineTransform::identity());
    }

    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::unique_ptr<GameApplication> application_;
    std::map<Moment, engine::DrawList> lists_;
    engine::RefPtr<engine::Texture> picture_;
    std::vector<engine::RefPtr<engine::Texture>> pictures_;
    bool ready_ = false;
};

engine::ViewMapping mappingFor(int width, int height) {
    return engine::ViewMapping::exactFit({1024, 768}, {static_cast<float>(width), static_cast<float>(height)});
}

void BM_Sdl(benchmark::State& state, Moment moment) {
    FrozenFrames& frames = FrozenFrames::instance();
    if (!frames.ready()) {
        state.SkipWithError("no generated assets");
        return;
    }
    const auto width = static_cast<int>(state.range(0));
    const int height = width * 3 / 4;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    engine::SdlRenderBackend backend(renderer);
    const engine::DrawList& list = frames.list(moment);
    for (auto _ : state) {
        backend.draw(list, mappingFor(width, height));
        SDL_RenderFlush(renderer.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
}

void BM_Gl(benchmark::State& state, Moment moment) {
    FrozenFrames& frames = FrozenFrames::instance();
    std::string why;
    auto context = EglOffscreenContext::create(1, 1, why);
    if (!frames.ready() || !context) {
        state.SkipWithError(frames.ready() ? why.c_str() : "no generated assets");
        return;
    }
    const auto width = static_cast<int>(state.range(0));
    const int height = width * 3 / 4;
    auto backend = std::make_unique<engine::GlRenderBackend>();
    const engine::DrawList& list = frames.list(moment);
    for (auto _ : state) {
        benchmark::DoNotOptimize(backend->renderOffscreen(list, mappingFor(width, height), width, height));
    }
    backend.reset();
}

#define RENDER_BENCH(backend, moment)                                                                                  \
    BENCHMARK_CAPTURE(BM_##backend, moment, Moment::moment)->Arg(1024)->Arg(2048)->UseRealTime()->Unit(benchmark::kMillisecond)
RENDER_BENCH(Sdl, Title);
RENDER_BENCH(Gl, Title);
RENDER_BENCH(Sdl, HubPopIn);
RENDER_BENCH(Gl, HubPopIn);
RENDER_BENCH(Sdl, RoundFade);
RENDER_BENCH(Gl, RoundFade);
RENDER_BENCH(Sdl, Selection);
RENDER_BENCH(Gl, Selection);
RENDER_BENCH(Sdl, RingAlone);
RENDER_BENCH(Gl, RingAlone);
RENDER_BENCH(Sdl, FullScreenSprite);
RENDER_BENCH(Gl, FullScreenSprite);

} // namespace
