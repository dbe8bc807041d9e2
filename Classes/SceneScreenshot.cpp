#include "Classes/SceneScreenshot.h"

#include "Classes/Globals.h"
#include "Classes/demoClass.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

#include <memory>
#include <utility>
#include <vector>

namespace {
// The strip a small phone shows beyond the design size, across its long side.
constexpr float kPhoneMargin = 88;

void tellNotWritten(std::function<void(bool written)> whenDone) {
    engine::Director::getInstance().atEndOfFrame([whenDone = std::move(whenDone)] { whenDone(false); });
}
} // namespace

void SceneScreenshot::save(engine::Node* scene, std::function<void(bool written)> whenDone) {
    if (scene == nullptr) {
        engine::log("SceneScreenshot: no scene to picture");
        tellNotWritten(std::move(whenDone));
        return;
    }
    engine::TextureCache::getInstance().removeAllTextures();
    const float width = My_ScreenSize.width;
    const float height = My_ScreenSize.height;
    const bool landscape = width > height;
    const float extraWidth = isIphone5 && landscape ? kPhoneMargin : 0;
    const float extraHeight = isIphone5 && width < height ? kPhoneMargin : 0;
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(width + extraWidth), static_cast<int>(height + extraHeight));
    if (target == nullptr) {
        tellNotWritten(std::move(whenDone)); // logged by the engine
        return;
    }
    target->setPosition(width / 2, height / 2);

    struct KeptScale {
        engine::Node* node;
        float x;
        float y;
    };
    std::vector<KeptScale> kept;
    engine::Node* root = scene;
    for (engine::Node* node = scene; node != nullptr; node = node->getParent()) {
        kept.push_back({node, node->getScaleX(), node->getScaleY()});
        node->setScale(1.0F, 1.0F);
        root = node;
    }
    const bool rendered = target->render(root);
    for (const KeptScale& scale : kept) {
        scale.node->setScale(scale.x, scale.y);
    }
    std::shared_ptr<engine::PngFileWrite> write;
    if (rendered) {
        write = target->saveToFileInBackground(kFileName);
    }
    if (!write) {
        engine::log("SceneScreenshot: %s was not written", kFileName);
        tellNotWritten(std::move(whenDone));
        return;
    }
    // The target holds the pixels the worker reads, so it stays alive until the file is done.
    engine::RefPtr<engine::RenderTexture> keptTarget(target);
    engine::Director::getInstance().atEndOfFrame([write, keptTarget, whenDone = std::move(whenDone)] {
        const bool written = write->finish();
        if (!written) {
            engine::log("SceneScreenshot: %s was not written", kFileName);
        }
        whenDone(written);
    });
}

void SceneScreenshot::saveAndShare(engine::Node* scene, const char* who) {
    save(scene, [who](bool saved) {
        if (saved) {
            demoClass::Open_Share_Sheet();
        } else {
            engine::log("%s: no screenshot to share; the share sheet is not opened", who);
        }
    });
}
