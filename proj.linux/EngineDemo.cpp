/*
 * Runs a two-screen demo whose pictures are computed in memory, so it needs no image files. The
 * launch sets the design resolution before it builds the first DemoLayer, because init lays its
 * nodes out from the content size. Paws move in two ways at once: update carries the holders round
 * an ellipse while actions animate the sprites inside them. A timer, a tap or the back key leads
 * to switchScene, which builds the other variant and fades over to it.
 */
#include "proj.linux/EngineDemo.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionRoundFade.h"

#include <cmath>
#include <vector>

namespace demo {

namespace {
using engine::Color4B;
using engine::Vec2;

constexpr int kPictureSize = 128;
constexpr float kSecondsPerScene = 4.0f;

// A picture drawn pixel by pixel: `coverage(x, y)` in [0, 1] for each pixel centre in [-1, 1]².
template <class Coverage>
engine::Texture* drawPicture(Color4B color, Coverage coverage) {
    std::vector<uint8_t> rgba(kPictureSize * kPictureSize * 4);
    for (int row = 0; row < kPictureSize; ++row) {
        for (int col = 0; col < kPictureSize; ++col) {
            // The half takes the pixel's centre: column 0 gives 0.5 / 128 * 2 - 1 = -0.992 and
            // column 127 gives 0.992. Rows run downwards while y points up, so row 0 gets y =
            // 0.992.
            const float x = (col + 0.5f) / kPictureSize * 2 - 1;
            const float y = 1 - (row + 0.5f) / kPictureSize * 2;
            uint8_t* p = &rgba[(row * kPictureSize + col) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            // Coverage goes into alpha alone and the colour stays unmultiplied. Coverage 0.5 with
            // color.a 255 hands 0.5 to toByte.
            p[3] = engine::toByte(coverage(x, y) * color.a / 255.0f);
        }
    }
    return engine::Texture::createFromPixels(kPictureSize, kPictureSize, rgba.data());
}

// Soft-edged disc of radius r around (cx, cy).
float disc(float x, float y, float cx, float cy, float r) {
    const float d = std::hypot(x - cx, y - cy);
    // One pixel is 2 / 128 wide in these units, so the factor 64 turns a distance into pixels:
    // coverage is 0 at the rim and reaches 1 one pixel inside it.
    return std::fmin(1.0f, std::fmax(0.0f, (r - d) * kPictureSize / 2));
}

engine::Texture* paw(Color4B color) {
    return drawPicture(color, [](float x, float y) {
        float c = disc(x, y, 0, -0.3f, 0.45f);
        for (float toe : {-0.6f, -0.2f, 0.2f, 0.6f}) {
            // The inner toes sit higher, at y 0.55 against 0.35 for the outer ones. Taking the
            // maximum merges overlapping discs without adding up their soft edges.
            c = std::fmax(c, disc(x, y, toe, 0.35f + (std::fabs(toe) < 0.3f ? 0.2f : 0), 0.2f));
        }
        return c;
    });
}

engine::Texture* star() {
    return drawPicture(Color4B{255, 236, 120, 255}, [](float x, float y) {
        const float angle = std::atan2(y, x);
        // The cosine of five times the angle makes five points: the radius is 0.9 at angle 0 and
        // every 72 degrees from there, and 0.2 halfway between.
        const float radius = 0.55f + 0.35f * std::cos(5 * angle);
        return std::fmin(1.0f, std::fmax(0.0f, (radius - std::hypot(x, y)) * kPictureSize / 2));
    });
}

// Makes a picture one pixel wide and two high, top colour first, for init to stretch over the
// layer. Alpha is set to 255 whatever the colours carry.
engine::Texture* backdrop(Color4B top, Color4B bottom) {
    std::vector<uint8_t> rgba(2 * 4);
    const Color4B rows[2] = {top, bottom};
    for (int i = 0; i < 2; ++i) {
        rgba[i * 4 + 0] = rows[i].r;
        rgba[i * 4 + 1] = rows[i].g;
        rgba[i * 4 + 2] = rows[i].b;
        rgba[i * 4 + 3] = 255;
    }
    return engine::Texture::createFromPixels(1, 2, rgba.data());
}

// One screen of the demo: a backdrop, paws that circle (per-frame update) and hop, squash and stretch
// (actions), a star that fades in and spins. A tap, the back key, or a few seconds switches to the
// other screen through a round fade.
class DemoLayer : public engine::Layer {
public:
    static engine::Scene* scene(int variant) {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::createAutoreleased<DemoLayer>(variant);
        // If the layer cannot be made, the caller still gets a scene, only an empty one.
        if (layer != nullptr) {
            scene->addChild(layer);
        }
        return scene;
    }

    using Layer::init;
    bool init(int variant) {
        if (!Layer::init()) {
            return false;
        }
        variant_ = variant;
        const engine::Size size = getContentSize();
        const Color4B top = variant == 0 ? Color4B{255, 200, 221, 255} : Color4B{189, 224, 254, 255};
        const Color4B bottom = variant == 0 ? Color4B{162, 210, 255, 255} : Color4B{255, 175, 204, 255};
        if (engine::Sprite* back = engine::Sprite::createWithTexture(backdrop(top, bottom))) {
            back->setPosition(size.width / 2, size.height / 2);
            // The picture is 1 x 2 pixels, hence half the height: at 768 high the scale is 384,
            // and 2 * 384 fills 768.
            back->setScale(size.width, size.height / 2);
            addChild(back, -1);
        }
        const Color4B colors[] = {{205, 133, 63, 255}, {120, 80, 160, 255}, {230, 90, 120, 255}, {70, 130, 180, 255}};
        for (int i = 0; i < 4; ++i) {
            // Two nodes are needed because update sets the holder's position each frame, which
            // would overwrite the hop if both acted on one node.
            engine::Sprite* holder = engine::Sprite::create(); // circles; the paw inside hops
            engine::Sprite* sprite = engine::Sprite::createWithTexture(paw(colors[(i + variant) % 4]));
            if (sprite == nullptr) {
                continue;
            }
            holder->addChild(sprite);
            addChild(holder, 1);
            paws_.push_back(holder);
            // The two delays add up to 1.2 s for each paw, so all share a period of 0.8 + 0.3 +
            // 0.3 + 1.2 = 2.6 s and stay 0.3 s apart. Paw 2 waits 0.6 s before its hop and 0.6 s
            // after the squash.
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::DelayTime::create(0.3f * static_cast<float>(i)),
                 engine::JumpBy::create(0.8f, Vec2{0, 0}, 60, 2),
                 engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.3f, 0.8f)),
                 engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
                 engine::DelayTime::create(1.2f - 0.3f * static_cast<float>(i))})));
        }
        star_ = engine::Sprite::createWithTexture(star());
        if (star_ != nullptr) {
            star_->setPosition(size.width / 2, size.height / 2);
            star_->setOpacity(0);
            star_->runAction(engine::FadeIn::create(1.0f));
            star_->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
            addChild(star_, 2);
        }
        setTouchEnabled(true);
        setKeypadEnabled(true);
        scheduleUpdate();
        scheduleOnce(&DemoLayer::switchScene, kSecondsPerScene);
        return true;
    }

    void update(float dt) override {
        time_ += dt;
        const engine::Size size = getContentSize();
        for (std::size_t i = 0; i < paws_.size(); ++i) {
            // 1.5708 is a quarter turn, which spaces four paws evenly. Variant 1 circles the other
            // way; a full turn takes 6.283 / 0.8, about 7.9 s, so roughly half of one fits between
            // timed switches.
            const float phase = time_ * (variant_ == 0 ? 0.8f : -0.8f) + static_cast<float>(i) * 1.5708f;
            paws_[i]->setPosition(size.width / 2 + std::cos(phase) * 300, size.height / 2 + std::sin(phase) * 220);
            paws_[i]->setRotation(std::sin(time_ * 2 + static_cast<float>(i)) * 20);
        }
    }

    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        if (!touches.empty()) {
            switchScene(0);
        }
    }

    void onKeyBackClicked() override { switchScene(0); }

    // The unnamed float is there to fit scheduleOnce; taps and the back key pass 0.
    void switchScene(float) {
        // Cancels the pending timer, so a switch made by a tap is not followed by the timed one.
        unscheduleAllCallbacks();
        setTouchEnabled(false);
        // 1 - variant_ turns 0 into 1 and 1 into 0, so the two screens alternate.
        engine::Director::getInstance().replaceScene(engine::TransitionRoundFade::create(1.0f, scene(1 - variant_)));
    }

private:
    std::vector<engine::Sprite*> paws_; // children (each holding a paw), not owned
    engine::Sprite* star_ = nullptr;    // child, not owned
    int variant_ = 0;
    float time_ = 0;
};
} // namespace

bool EngineDemo::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    director.setDesignResolutionSize(1024, 768);
    director.runWithScene(DemoLayer::scene(0));
    return true;
}

} // namespace demo
