/*
 * Runs the invitation card scene: the card button changes the design, the text button the wording,
 * and the sticker button swaps the button bar for a shelf of stickers to drag onto the card.
 * buildContent() makes the nodes; then touchBegan() offers a touch to the shelf or the button
 * steps, and after that to the placed stickers, while touchMoved() and touchEnded() serve the held
 * one. PhaseComplate() polls three done flags, one for each step, and opens the settings panel
 * once all are set. A button's opacity doubles as its enabled state.
 */
#include "Classes/Card_View.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/HintAnimation.h"
#include "Classes/ImageChange.h"
#include "Classes/MyEffect.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SceneNodes.h"
#include "Classes/SettingPanel.h"
#include "Classes/SoundAction.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

constexpr const char* kTap = "Tap button.mp3";
constexpr const char* kClick = "Other button.mp3";
constexpr int kOverlayZOrder = 1000;
constexpr int kBarZOrder = 10;
constexpr int kShelfMenuZOrder = 210;
constexpr float kFlipSeconds = 0.3F;
constexpr float kPageSeconds = 0.2F;
constexpr float kWobbleStep = 0.1F;
constexpr float kJellyStep = 0.1F;
constexpr float kSoundSeconds = 1.0F;
const engine::Vec2 kParked{10000, 10000};

// AppriciationSND() picks with `& 7U`, giving 0 to 7, so the mask must change if the list does not
// keep eight entries.
constexpr std::array<const char*, 8> kCompliments = {"FABULOUS .mp3",  "GREAT .mp3",           "I LOVE IT .mp3",
                                                     "MARVELOUS .mp3", "THAT'S AMAZING .mp3",  "VERY GOOD .mp3",
                                                     "WONDERFUL .mp3", "WOW THIS IS NICE .mp3"};

constexpr std::array<engine::Vec2, Card_View::kPerPage> kSlots = {
    {{175, 76}, {343, 79}, {520, 81}, {674, 81}, {826, 83}}};

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

engine::Sprite* addButton(engine::Node* bar, const char* picture, float x, float y, uint8_t opacity) {
    const float sm = designScaleMean();
    engine::Sprite* button = SceneNodes::addSprite(bar, picture, SceneNodes::designPoint(x, y), {sm, sm});
    if (button != nullptr) {
        button->setOpacity(opacity);
    }
    return button;
}

engine::Action* slide(float wait, float seconds, engine::Vec2 to) {
    return engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::EaseBackInOut::create(engine::MoveTo::create(seconds, to))});
}

// The shelf buttons' wobble: wide, tall, wide, tall, then back to sm.
engine::Action* wobble() {
    const float sm = designScaleMean();
    // With sm = 1 the button goes 1.2 by 1, then 1 by 1.2, twice; five steps of 0.1 s make 0.5 s,
    // and the last one leaves no stretch behind.
    const float big = 1.2F * sm;
    return engine::Sequence::create({
        engine::ScaleTo::create(kWobbleStep, big, sm),
        engine::ScaleTo::create(kWobbleStep, sm, big),
        engine::ScaleTo::create(kWobbleStep, big, sm),
        engine::ScaleTo::create(kWobbleStep, sm, big),
        engine::ScaleTo::create(kWobbleStep, sm),
    });
}

// A point of the scene layer in the space of one of its child layers.
engine::Vec2 inLayer(const engine::Node* layer, engine::Vec2 point) {
    // Subtracts the position only, so it holds while the layer is neither scaled nor turned. With
    // sx = 1 and the bar slid out to x = -1024, a touch at x = 359 becomes 1383, well away from
    // the bar's buttons.
    return point - layer->getPosition();
}

} // namespace

float Card_View::dragOffset() {
    // The held sticker rides above the finger: with sy = 1 and isIphone5 false, a finger at y =
    // 300 puts it at 350. Moving and dropping add the same offset, so it does not jump on release.
    return (isIphone5 ? 100.0F : 50.0F) * designScaleY();
}

void Card_View::beforeHostReports() {
    engine::AudioEngine::getInstance().stopAllEffects();
}

bool Card_View::buildContent() {
    engine::AudioEngine::getInstance().stopAllEffects();
    const engine::Vec2 scaled = SceneNodes::designScale();
    SceneNodes::addSprite(this, isIphone5 ? "card_iphone_background.png" : "card_ipad-background.png",
                          {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, isIphone5 ? engine::Vec2{1, 1} : scaled);
    buildWidgets();
    // Zero width and hidden: the first pressCard() makes it visible and unfolds it from this
    // edge-on state.
    card_picture = SceneNodes::addSprite(this, "card_1.png", SceneNodes::designPoint(510, 455), {0, scaled.y});
    if (card_picture != nullptr) {
        card_picture->setVisible(false);
    }
    buildButtonBar();
    wording.build(this);
    buildShelf();
    if (isIphone5) {
        setPositionX(getPositionX() + static_cast<float>(I5_Width));
    }
    lockTouch(0);
    // Polled with an interval of 0 until all three steps are done, so the order in which they
    // finish does not matter.
    schedule(&Card_View::PhaseComplate, 0);
    scheduleOnce(&Card_View::first_vocal, 1.0F);
    return true;
}

void Card_View::buildWidgets() {
    panel = SettingPanel::create();
    if (panel != nullptr) {
        panel->setSettingPanel(true, true, 1);
        if (panel->getPrevButton() != nullptr) {
            panel->getPrevButton()->setPosition(kParked);
        }
        addChild(panel, kOverlayZOrder);
    }
    Settingcard = panel;
    particles = ParticleSetup::create();
    if (particles != nullptr) {
        addChild(particles, kOverlayZOrder);
    }
    hint = HintAnimation::create();
    if (hint != nullptr) {
        addChild(hint, kOverlayZOrder);
    }
}

void Card_View::buildButtonBar() {
    button_bar = engine::Layer::create();
    if (button_bar == nullptr) {
        return;
    }
    button_bar->setName("button_bar");
    button_bar->setContentSize({1024 * designScaleX(), 300 * designScaleY()});
    addChild(button_bar, kBarZOrder);
    // Only the card step is open at first; pressCard() raises the other two to kEnabled.
    card_button = addButton(button_bar, "Card_card_button.png", 359, 74, kEnabled);
    text_button = addButton(button_bar, "Card_text_button.png", 511, 74, kDisabled);
    sticker_button = addButton(button_bar, "Card_sticker_button.png", 663, 74, kDisabled);
}

engine::MenuItemImage* Card_View::makeShelfItem(const char* picture, int tag, engine::Vec2 scale) {
    // One callback serves both arrows and the close button, told apart by tag. It captures this
    // scene, so the items must not outlive it; they sit in menus under the shelf, which is its
    // child.
    auto* item = engine::MenuItemImage::create(picture, picture, [this](engine::Ref* sender) { main_nextPre(sender); });
    if (item != nullptr) {
        item->setName(picture);
        item->setTag(tag);
        item->setScale(scale.x, scale.y);
        // Its pictures show the item's opacity, so that a disabled arrow looks it.
        item->setCascadeOpacityEnabled(true);
    }
    return item;
}

void Card_View::buildShelf() {
    sticker_shelf = engine::Layer::create();
    if (sticker_shelf == nullptr) {
        return;
    }
    const engine::Vec2 scaled = SceneNodes::designScale();
    const float sm = designScaleMean();
    sticker_shelf->setName("sticker_shelf");
    sticker_shelf->setContentSize({1024 * scaled.x, 300 * scaled.y});
    // Waits past the right edge of the 1024-unit design width until pressSticker() slides it to x
    // = 0.
    sticker_shelf->setPosition(1124 * scaled.x, 0);
    addChild(sticker_shelf, kBarZOrder);
    SceneNodes::addSprite(sticker_shelf, "card_panel.png", SceneNodes::designPoint(513, 74), scaled);

    page_prev = makeShelfItem("card_Pre.png", kPreviousPageTag, scaled);
    page_next = makeShelfItem("card_next.png", kNextPageTag, scaled);
    if (page_prev != nullptr) {
        page_prev->setOpacity(kDisabled);
    }
    std::vector<engine::MenuItemImage*> arrows;
    for (engine::MenuItemImage* arrow : {page_prev, page_next}) {
        if (arrow != nullptr) {
            arrows.push_back(arrow);
        }
    }
    if (auto* pageMenu = engine::Menu::createWithArray(arrows)) {
        pageMenu->setPosition(SceneNodes::designPoint(511, 74));
        pageMenu->alignItemsHorizontallyWithPadding(835 * scaled.x);
        sticker_shelf->addChild(pageMenu, kShelfMenuZOrder);
    }

    for (int i = 0; i < kThumbnails; ++i) {
        // Thumbnails of all pages lie on the same slots: index kPerPage returns to slot 0. Those
        // beyond the first page start at scale 0, and showPage() grows them when their page comes
        // up.
        const engine::Vec2 slot = kSlots[static_cast<std::size_t>(i % kPerPage)];
        thumbnails[static_cast<std::size_t>(i)] =
            SceneNodes::addSprite(sticker_shelf, numbered("card_thum_sticker_", i + 1),
                                  SceneNodes::designPoint(slot.x, slot.y), i < kPerPage ? scaled : engine::Vec2{});
    }

    close_button = makeShelfItem("card_close.png", kCloseTag, {sm, sm});
    if (close_button != nullptr) {
        close_button->setPosition(SceneNodes::designPoint(931, 140));
        if (auto* closeMenu = engine::Menu::create(close_button)) {
            closeMenu->setPosition(0, 0);
            sticker_shelf->addChild(closeMenu, kShelfMenuZOrder);
        }
    }
}

engine::Sprite* Card_View::getThumbnail(int index) const {
    return index >= 0 && index < kThumbnails ? thumbnails[static_cast<std::size_t>(index)] : nullptr;
}

void Card_View::first_vocal(float /*dt*/) {
    engine::AudioEngine::getInstance().playEffect("CAN YOU HELP ME DESIGN THIS INVITATION .mp3");
}

void Card_View::AppriciationSND(float /*dt*/) {
    engine::AudioEngine::getInstance().playEffect(kCompliments[engine::random32() & 7U]);
}

void Card_View::complimentChance(float delay) {
    // The remainder is odd for half of the 100 values, so about half the calls get a compliment:
    // 37 gives 1 and plays, 40 gives 0 and does not.
    if (engine::random32() % 100 % 2 == 1) {
        scheduleOnce(&Card_View::AppriciationSND, delay);
    }
}

void Card_View::PhaseComplate(float /*dt*/) {
    if (!card_done || !text_done || !sticker_done) {
        return;
    }
    if (panel != nullptr) {
        panel->OpenSettingPanel();
    }
    // Stops the polling, so the panel is opened here once and the particles follow 0.5 s later.
    unschedule(&Card_View::PhaseComplate);
    scheduleOnce(&Card_View::FullScreenParticle, 0.5F);
}

void Card_View::FullScreenParticle(float /*dt*/) {
    if (particles != nullptr) {
        particles->ResetParticle(true, SceneNodes::designPoint(512, 768), 0);
    }
}

void Card_View::textoutoffscreen() {
    wording.hideAll();
    text_layout = 1;
}

void Card_View::SetText(float /*dt*/) {
    // text_layout is the wording to show next. At 1 the previous is 5 and the next becomes 2; at 5
    // the previous is 4, and 5 % 5 + 1 wraps to 1.
    const int previous = text_layout == 1 ? CardWording::kLayouts : text_layout - 1;
    wording.show(text_layout, previous, card_design);
    text_layout = text_layout % CardWording::kLayouts + 1;
}

void Card_View::playAfter(float delay, const char* sound) {
    if (auto* play = SoundAction::create(sound, kSoundSeconds)) {
        runAction(engine::Sequence::create({engine::DelayTime::create(delay), play}));
    }
}

void Card_View::setPanelVisible(bool visible) {
    if (panel == nullptr) {
        return;
    }
    if (visible) {
        panel->ShowSettingPanel();
    } else {
        panel->HideSettingPanel();
    }
}

void Card_View::hideHint() {
    if (hint != nullptr) {
        hint->HideHint();
    }
}

// --- Touches

bool Card_View::stepTakes(const engine::Sprite* button, engine::Vec2 point, bool always) const {
    // The point is moved into the bar's space before the hit test. A button with an action still
    // running is refused, which drops quick repeat presses; `always` skips the opacity test for
    // the card button.
    return button != nullptr && button_bar != nullptr && SceneNodes::contains(button, inLayer(button_bar, point)) &&
           button->getNumberOfRunningActions() == 0 && (always || button->getOpacity() == kEnabled);
}

void Card_View::touchBegan(engine::Vec2 point) {
    // Comes first: a creation mark left from an earlier touch could make drop() remove that
    // sticker instead of parking it.
    stickers.beginTouch();
    if (panel_open && !isTouchLocked()) {
        pickFromShelf(point);
    } else if (!isTouchLocked()) {
        if (stepTakes(card_button, point, true)) {
            pressCard();
        } else if (stepTakes(text_button, point, false)) {
            pressText();
        } else if (stepTakes(sticker_button, point, false)) {
            pressSticker();
        }
    }
    // Stickers on the card answer every touch, also during the locks.
    pickUpPlaced(point);
}

void Card_View::pressCard() {
    engine::AudioEngine::getInstance().playEffect(kTap);
    card_done = true;
    complimentChance(0.6F);
    hideHint();
    if (particles != nullptr) {
        particles->ResetParticle1(false, SceneNodes::designPoint(479, 468), 0.6F);
    }
    lockTouch(0.3F);
    // The wording on screen was placed for the old design, so it goes before the design changes.
    textoutoffscreen();
    // Designs run 1 to 5 and wrap: 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
    card_design = card_design % CardWording::kDesigns + 1;
    const engine::Vec2 scaled = SceneNodes::designScale();
    // The picture is swapped at zero width, where the change can't be seen: 0.3 s narrowing, swap,
    // 0.3 s widening. The sound queued below waits the same 0.6 s.
    SceneNodes::run(card_picture, engine::Sequence::create({
                                      engine::ScaleTo::create(kFlipSeconds, 0, scaled.y),
                                      ImageChange::create(numbered("card_", card_design)),
                                      engine::ScaleTo::create(kFlipSeconds, scaled.x, scaled.y),
                                  }));
    playAfter(0.6F, "card selection.mp3");
    MyEffect::SimpleJelly(card_button, kJellyStep, kJellyStep);
    if (card_picture != nullptr) {
        card_picture->setVisible(true);
    }
    for (engine::Sprite* button : {sticker_button, text_button}) {
        if (button != nullptr) {
            button->setOpacity(kEnabled);
        }
    }
    // A finger may still hold a sticker (a second touch changed the card): it holds nothing now.
    const bool wasDragging = stickers.isDraggingPlaced() || stickers.isDraggingNew();
    stickers.removeAll();
    // That finger's touchEnded() will now get NothingHeld and return before it shows the panel, so
    // the panel is brought back here.
    if (wasDragging) {
        setPanelVisible(true);
    }
}

void Card_View::pressText() {
    engine::AudioEngine::getInstance().playEffect(kTap);
    text_done = true;
    complimentChance(0.2F);
    if (particles != nullptr) {
        particles->ResetParticle1(false, SceneNodes::designPoint(479, 468), 0.3F);
    }
    // Longer than the 0.2 s wait of SetText(), so the wording is placed before another button step
    // can begin.
    lockTouch(0.3F);
    MyEffect::SimpleJelly(text_button, kJellyStep, kJellyStep);
    scheduleOnce(&Card_View::SetText, 0.2F);
    playAfter(0.2F, "lettler selection.mp3");
}

void Card_View::pressSticker() {
    engine::AudioEngine::getInstance().playEffect(kTap);
    const float sx = designScaleX();
    const float sy = designScaleY();
    if (!sticker_hint_shown && hint != nullptr) {
        hint->OneWayHintAnimation(1.0F, 170 * sx, 71 * sy, 474 * sx, 405 * sy, 10000, 1);
    }
    sticker_hint_shown = true;
    lockTouch(1.0F);
    panel_open = true;
    MyEffect::SimpleJelly(sticker_button, kJellyStep, kJellyStep);
    // The bar leaves from 0.2 to 0.5 s and the shelf enters from 0.5 to 1.0 s, which is the length
    // of the lock above.
    SceneNodes::run(button_bar, slide(0.2F, 0.3F, {-1024 * sx, 0}));
    SceneNodes::run(sticker_shelf, slide(0.5F, 0.5F, {0, 0}));
    playAfter(0.1F, "pannel open 1.mp3");
    playAfter(0.5F, "pannel open.mp3");
}

void Card_View::pickFromShelf(engine::Vec2 point) {
    if (sticker_shelf == nullptr) {
        return;
    }
    const engine::Vec2 onShelf = inLayer(sticker_shelf, point);
    // Only the current page is searched, as thumbnails of other pages share its slots.
    for (int i = page_first; i < page_end; ++i) {
        if (!SceneNodes::contains(getThumbnail(i), onShelf)) {
            continue;
        }
        // At the limit the pick is only logged: the panel, the sound and the hint stay as they are.
        if (!stickers.hasRoom()) {
            return;
        }
        setPanelVisible(false);
        engine::AudioEngine::getInstance().playEffect(kTap);
        hideHint();
        // Indices start at 0 and picture numbers at 1: index 6 makes card_sticker_7.png. The
        // pickUpPlaced() call later in the same touch can find the new sticker under the point and
        // hold it as a placed one.
        stickers.create(i + 1, point);
        return;
    }
}

void Card_View::pickUpPlaced(engine::Vec2 point) {
    const int raised = stickers.pickUp(point);
    if (raised > 0) {
        setPanelVisible(false);
    }
    for (int i = 0; i < raised; ++i) {
        engine::AudioEngine::getInstance().playEffect(kTap);
    }
}

void Card_View::touchMoved(engine::Vec2 point) {
    stickers.moveHeld({point.x, point.y + dragOffset()});
}

void Card_View::touchEnded(engine::Vec2 point) {
    const StickerDrop result = stickers.drop({point.x, point.y + dragOffset()});
    if (result == StickerDrop::NothingHeld) {
        return;
    }
    setPanelVisible(true);
    // A refused sticker brings the panel back too, but does not complete the sticker step.
    if (result == StickerDrop::Accepted) {
        sticker_done = true;
        engine::AudioEngine::getInstance().playEffect("put sound.mp3");
        complimentChance(0.2F);
    }
}

// --- The shelf's menu

void Card_View::main_nextPre(engine::Ref* item) {
    auto* pressed = dynamic_cast<engine::MenuItemImage*>(item);
    if (pressed == nullptr) {
        return;
    }
    switch (pressed->getTag()) {
    case kPreviousPageTag:
        if (page_prev != nullptr && page_prev->getOpacity() == kEnabled && sticker_page >= 1) {
            turnPage(pressed, -1);
        }
        break;
    case kNextPageTag:
        if (page_next != nullptr && page_next->getOpacity() == kEnabled && sticker_page <= kLastPage - 1) {
            turnPage(pressed, 1);
        }
        break;
    case kCloseTag:
        // Ignored while the shelf is still sliding, so that closing does not run against the
        // opening move.
        if (sticker_shelf != nullptr && sticker_shelf->getNumberOfRunningActions() == 0) {
            closeShelf(pressed);
        }
        break;
    default:
        break;
    }
}

void Card_View::showPage(int first, bool shown) {
    const engine::Vec2 scale = shown ? SceneNodes::designScale() : engine::Vec2{};
    for (int i = first; i < first + kPerPage; ++i) {
        SceneNodes::run(getThumbnail(i), engine::ScaleTo::create(kPageSeconds, scale.x, scale.y));
    }
}

void Card_View::turnPage(engine::MenuItemImage* item, int step) {
    engine::AudioEngine::getInstance().playEffect(kClick);
    sticker_page += step;
    item->runAction(wobble());
    engine::MenuItemImage* opposite = step < 0 ? page_next : page_prev;
    if (opposite != nullptr) {
        opposite->setOpacity(kEnabled);
    }
    // The old page must shrink before page_first moves, since showPage() takes its thumbnails from
    // that index. page_first and page_end shift together, as pickFromShelf() searches between
    // them.
    showPage(page_first, false);
    page_first += step * kPerPage;
    page_end += step * kPerPage;
    showPage(page_first, true);
    // sticker_page has already been stepped: reaching 0 backwards or kLastPage forwards disables
    // the pressed arrow, which main_nextPre() then refuses by its opacity.
    if (sticker_page == (step < 0 ? 0 : kLastPage)) {
        item->setOpacity(kDisabled);
    }
}

void Card_View::closeShelf(engine::MenuItemImage* item) {
    hideHint();
    item->runAction(wobble());
    // From here touches go to the button steps again; the page fields are kept, so the shelf
    // reopens on the same page.
    panel_open = false;
    // The shelf leaves from 0.2 to 0.7 s and the bar returns from 0.5 to 1.0 s, so the two moves
    // overlap for 0.2 s.
    SceneNodes::run(sticker_shelf, slide(0.2F, 0.5F, {1124 * designScaleX(), 0}));
    SceneNodes::run(button_bar, slide(0.5F, 0.5F, {0, 0}));
    engine::AudioEngine::getInstance().playEffect(kClick);
}
