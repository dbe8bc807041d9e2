/*
 * Renders a scene's tree into an offscreen target and has the PNG written in the background, then
 * reports the result through a callback. The scales of the scene and its ancestors are changed
 * just for the render, within the same call. The target and its writer travel together in a shared
 * PendingWrite, which the end-of-frame task keeps alive until the write is finished. Sharing is
 * built on top of this and opens the share sheet from the callback.
 */
#include "Classes/SceneScreenshot.h"

#include "Classes/Globals.h"
#include "Classes/demoClass.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PngFileWrite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

#include <memory>
#include <utility>
#include <vector>

namespace {
// The strip a small phone shows beyond the design size, across its long side.
constexpr float kPhoneMargin = 88;

// The worker and the target whose pixels it reads. Members go in reverse order: the worker is joined
// before the pixels go, also when the director drops the task unrun.
struct PendingWrite {
    engine::RefPtr<engine::RenderTexture> pixels;
    std::unique_ptr<engine::PngFileWrite> write;
};

// Failures are reported through the same end-of-frame hook as a finished write, so a caller has
// one timing to deal with.
void tellNotWritten(std::function<void(bool written)> whenDone) {
    engine::Director::getInstance().atEndOfNextFrame([whenDone = std::move(whenDone)] { whenDone(false); });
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
    // Only the longer side grows: with isIphone5 set, 1024 x 768 gives a target of 1112 x 768, and
    // 768 x 1024 gives 768 x 1112. A square size gets no margin.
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
    // Climbs to the top of the tree, noting each scale before it is set to 1. The last node
    // visited is the root that gets rendered.
    for (engine::Node* node = scene; node != nullptr; node = node->getParent()) {
        kept.push_back({node, node->getScaleX(), node->getScaleY()});
        node->setScale(1.0F, 1.0F);
        root = node;
    }
    const bool rendered = target->render(root);
    // The scales go back before the result is looked at, so the failure returns below leave the
    // tree unchanged too.
    for (const KeptScale& scale : kept) {
        scale.node->setScale(scale.x, scale.y);
    }
    auto pending = std::make_shared<PendingWrite>();
    // Holds the target beyond this call, since the worker goes on reading its pixels.
    pending->pixels = engine::RefPtr<engine::RenderTexture>(target);
    if (rendered) {
        pending->write = target->saveToFileInBackground(kFileName);
    }
    // Covers both a failed render, where no write was started, and a write that could not be
    // started.
    if (!pending->write) {
        engine::log("SceneScreenshot: %s was not written", kFileName);
        tellNotWritten(std::move(whenDone));
        return;
    }
    // PendingWrite cannot be copied because of its unique_ptr; the shared pointer lets the task
    // hold it by copy.
    engine::Director::getInstance().atEndOfNextFrame([pending, whenDone = std::move(whenDone)] {
        const bool written = pending->write->finish();
        if (!written) {
            engine::log("SceneScreenshot: %s was not written", kFileName);
        }
        whenDone(written);
    });
}

void SceneScreenshot::saveAndShare(engine::Node* scene, const char* who) {
    // The pointer `who` is captured, not its text, so the string must live until the callback has
    // run; a literal does.
    save(scene, [who](bool saved) {
        if (saved) {
            demoClass::Open_Share_Sheet();
        } else {
            engine::log("%s: no screenshot to share; the share sheet is not opened", who);
        }
    });
}
