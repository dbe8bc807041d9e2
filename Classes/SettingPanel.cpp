/*
 * Builds a screen's settings menu and carries out its buttons: a gear that unfolds four items, and
 * optional arrows to the neighbouring phase. Every button reports to ActionOnSettingPanel, which
 * picks the handler by tag. A position mode chooses a row of the layout table, which both the
 * building and the unfolding read, so setSettingPanel has to run before the panel can be used.
 * Sound switches and the current level live in globals shared with the scenes. Leaving the screen
 * goes through Navigation, with the arrows waiting a moment before they ask for the change.
 */
#include "Classes/SettingPanel.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/Navigation.h"
#include "Classes/SceneLayer.h"
#include "Classes/SceneScreenshot.h"
#include "Classes/SettingPanelParent.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

#include <string>

namespace {

const char* const kClick = "Other button.mp3";
const char* const kMusicOn = "Setting_3_1.png";
const char* const kMusicOff = "Setting_3_2.png";
const char* const kEffectsOn = "Setting_4_1.png";
const char* const kEffectsOff = "Setting_4_2.png";
const char* const kPreviousPicture = "stting_Pre.png";
const char* const kNextPicture = "setting_next.png";

constexpr int kHomeIndex = 1;
constexpr float kPhoneMargin = 88;     // the strip a small landscape phone shows beyond the design width
constexpr float kPhoneLayerShift = 44; // half of it: the layer's own shift
constexpr float kUnfoldSeconds = 1.0F;
constexpr float kPressSeconds = 0.1F;
constexpr float kPulseSeconds = 0.3F;
constexpr float kArrowDelay = 0.25F;
constexpr float kShareBusySeconds = 3.0F;

// Where an arrow goes, relative to the gear G (gw: the gear's width) or to a screen edge.
enum class ArrowSpot { RightOfGear, UnderGear, LeftOfGear, LeftEdge, RightEdge };

struct ModeLayout {
    bool rightCorner; // the gear in the top-right corner, else top-left
    ArrowSpot previous;
    ArrowSpot next;
    engine::Vec2 unfold; // item j moves by j times its own (width, height) along this
    float enableDelay;   // seconds until the unfolded items take taps
};

// The row number is the position mode. The two rows that unfold sideways keep the items disabled
// for 2 s, the two that unfold downwards for 1 s.
constexpr std::array<ModeLayout, 4> kModes = {{
    {false, ArrowSpot::RightOfGear, ArrowSpot::RightEdge, {0, -1}, 1.0F},
    {false, ArrowSpot::UnderGear, ArrowSpot::RightEdge, {1, 0}, 2.0F},
    {true, ArrowSpot::LeftEdge, ArrowSpot::LeftOfGear, {0, -1}, 1.0F},
    {true, ArrowSpot::LeftEdge, ArrowSpot::UnderGear, {-1, 0}, 2.0F},
}};

// Null for a mode outside 0 to 3. setSettingPanel then borrows row 1, while onGear takes null as a
// reason not to open.
const ModeLayout* layoutOf(int mode) {
    return mode >= 0 && mode < static_cast<int>(kModes.size()) ? &kModes[static_cast<std::size_t>(mode)] : nullptr;
}

bool onPhone() {
    return isIphone5 || isIphone;
}

// The offset makes up for the layer's own shift. With width 1024, scale 1 and offset 88 this gives
// 1062, which the shift of -44 puts at 1018 in the parent.
float rightEdgeX(int xOffset) {
    return My_ScreenSize.width - 50 * designScaleX() + static_cast<float>(xOffset);
}

// The arrows beside and under the gear keep a gap of 10 design units beyond the gear's width: gear
// x 50, width 60 and scale 1 give 120 on the right. The width also serves for the distance
// downwards.
engine::Vec2 arrowPosition(ArrowSpot spot, engine::Vec2 gear, float gearWidth, int xOffset) {
    const float sx = designScaleX();
    switch (spot) {
    case ArrowSpot::RightOfGear:
        return {gear.x + gearWidth + 10 * sx, gear.y};
    case ArrowSpot::UnderGear:
        return {gear.x, gear.y - gearWidth - 10 * designScaleY()};
    case ArrowSpot::LeftOfGear:
        return {gear.x - gearWidth - 10 * sx, gear.y};
    case ArrowSpot::LeftEdge:
        return {50 * sx, gear.y};
    case ArrowSpot::RightEdge:
        break;
    }
    return {rightEdgeX(xOffset), gear.y};
}

// Counts pictures from 1: index 2 gives "Setting_3_1.png", the same file as kMusicOn, and index 3
// the one of kEffectsOn. The items therefore start out showing sound on.
std::string settingPicture(std::size_t index) {
    return "Setting_" + std::to_string(index + 1) + "_1.png";
}

// The tapped button gives way for 0.1 s and comes back in 0.1 s.
void pressFeedback(engine::Node* item) {
    const float sx = designScaleX();
    const float sy = designScaleY();
    const float press = onPhone() ? 1.1F : 0.9F;
    // On a phone this is the scale setSettingPanel gives every button, so a tap ends at the size
    // it began with. Change both together.
    const float rest = onPhone() ? 1.2F * designScaleMean() : designScaleMean();
    item->runAction(engine::Sequence::create({engine::ScaleTo::create(kPressSeconds, press * sx, press * sy),
                                              engine::ScaleTo::create(kPressSeconds, rest)}));
}

} // namespace

SettingPanel* SettingPanel::create() {
    return engine::createAutoreleased<SettingPanel>();
}

SettingPanel::~SettingPanel() {
    // Each global is cleared only if it still names this panel; one that already points to a newer
    // panel keeps its value.
    for (SettingPanel** global : {&Settingcard, &settingDressup, &Settingpillow, &Settingeating}) {
        if (*global == this) {
            *global = nullptr;
        }
    }
}

bool SettingPanel::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The offset set here is read later by setSettingPanel, so init has to come first. In portrait
    // the layer moves up by the whole strip and the offset is left alone.
    if (isIphone5) {
        if (My_ScreenSize.width > My_ScreenSize.height) {
            setPositionX(-kPhoneLayerShift);
            x_offset = static_cast<int>(kPhoneMargin);
        } else {
            setPositionY(kPhoneMargin);
        }
    }
    return true;
}

engine::MenuItemImage* SettingPanel::makeButton(const std::string& picture, int tag, engine::Vec2 scale) {
    // One picture serves for both the normal and the pressed state; what the player sees of a
    // press comes from pressFeedback. The callback holds a bare `this`, which fits because the
    // buttons sit in a menu that is a child of this layer.
    auto* button =
        engine::MenuItemImage::create(picture, picture, [this](engine::Ref* sender) { ActionOnSettingPanel(sender); });
    if (button != nullptr) {
        button->setScale(scale.x, scale.y);
        button->setTag(tag);
    }
    return button;
}

engine::MenuItemImage* SettingPanel::getItem(std::size_t index) const {
    return index < items.size() ? items[index] : nullptr;
}

void SettingPanel::setSettingPanel(bool with_prev, bool with_next, int mode) {
    if (panel_menu != nullptr) { // built again: the new buttons replace the old
        panel_menu->removeFromParent();
        panel_menu = nullptr;
        // These pointers referred to buttons of the menu just removed, so they are cleared before
        // anything can use them again.
        items.fill(nullptr);
        prev_button = next_button = nullptr;
    }
    // The mode is stored as given, not as the fallback row, and that is what keeps the gear shut
    // for an unknown mode.
    position_mode = mode;
    const ModeLayout* layout = layoutOf(mode);
    if (layout == nullptr) {
        engine::log("SettingPanel: position mode %d is not 0 to 3; laid out as mode 1, the gear does not open", mode);
        layout = &kModes[1];
    }
    const float sx = designScaleX();
    const float sy = designScaleY();
    const engine::Vec2 corner{layout->rightCorner ? rightEdgeX(x_offset) : 50 * sx, My_ScreenSize.height - 55 * sy};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Tags follow on from the gear's by index, and the switch in ActionOnSettingPanel relies
        // on this order. All five start at the gear's corner, folded up.
        items[i] = makeButton(settingPicture(i), kGearTag + static_cast<int>(i), {sx, sx});
        if (items[i] != nullptr) {
            items[i]->setPosition(corner);
        }
    }
    prev_button = with_prev ? makeButton(kPreviousPicture, kPreviousTag, {sx, sy}) : nullptr;
    next_button = with_next ? makeButton(kNextPicture, kNextTag, {sx, sx}) : nullptr;

    // The gear goes in after the four it unfolds, so it draws above them.
    std::vector<engine::MenuItemImage*> inMenu;
    for (engine::MenuItemImage* button : {items[1], items[2], items[3], items[4], items[0], prev_button, next_button}) {
        if (button == nullptr) {
            continue;
        }
        // Replaces the scale makeButton was given. It has to happen before the gear is measured
        // below, or the arrows would be spaced for the smaller or larger size.
        if (onPhone()) {
            button->setScale(1.2F * designScaleMean());
        }
        inMenu.push_back(button);
    }

    const engine::Vec2 gear = corner;
    // A gear whose picture did not load counts as width 0, so the arrows then keep just their
    // 10-unit gap.
    const float gearWidth = items[0] != nullptr ? items[0]->getBoundingBox().size.width : 0;
    if (prev_button != nullptr) {
        prev_button->setPosition(arrowPosition(layout->previous, gear, gearWidth, x_offset));
    }
    if (next_button != nullptr) {
        next_button->setPosition(arrowPosition(layout->next, gear, gearWidth, x_offset));
    }

    panel_menu = engine::Menu::createWithArray(inMenu);
    if (panel_menu != nullptr) {
        panel_menu->setPosition(0, 0);
        addChild(panel_menu);
    }

    // The buttons were made with their "on" pictures, so a sound already switched off on an
    // earlier screen has to be shown here.
    if (!isBackground_SoundOn && items[2] != nullptr) {
        items[2]->setNormalImage(kMusicOff);
    }
    if (!isEffect_SoundOn && items[3] != nullptr) {
        items[3]->setNormalImage(kEffectsOff);
    }
    // Folded items lie under the gear and must not take its taps.
    DisabledPanel();
    has_next = with_next;
    is_open = 0;
}

void SettingPanel::HideSettingPanel() {
    if (panel_menu != nullptr) {
        panel_menu->setVisible(false);
    }
}

void SettingPanel::ShowSettingPanel() {
    if (panel_menu != nullptr) {
        panel_menu->setVisible(true);
    }
}

// Unfolds nothing: it sets the next arrow pulsing between 0.9 and 1 times the mean scale, 0.6 s a
// round, until the gear is tapped.
void SettingPanel::OpenSettingPanel() {
    if (items[kHomeIndex] != nullptr) {
        items[kHomeIndex]->stopAllActions();
    }
    if (has_next && next_button != nullptr) {
        const float sm = designScaleMean();
        next_button->stopAllActions(); // asked again, it still pulses once
        next_button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(kPulseSeconds, 0.9F * sm), engine::ScaleTo::create(kPulseSeconds, sm)})));
    }
}

void SettingPanel::forEachSubItem(const std::function<void(engine::MenuItemImage&, int index)>& action) const {
    // Starts at 1 to leave out the gear. The index passed on is also the number of steps openItems
    // moves the item.
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i] != nullptr) {
            action(*items[i], static_cast<int>(i));
        }
    }
}

void SettingPanel::EnabledPanel(float /*dt*/) {
    forEachSubItem([](engine::MenuItemImage& item, int) { item.setEnabled(true); });
}

void SettingPanel::DisabledPanel() {
    forEachSubItem([](engine::MenuItemImage& item, int) { item.setEnabled(false); });
}

void SettingPanel::ActionOnSettingPanel(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    if (item == nullptr) {
        return;
    }
    const int tag = item->getTag();
    // Tested before the feedback, so a refused arrow tap does not even move the button. Both
    // arrows share the flag: after one is taken, the other is refused as well.
    if ((tag == kPreviousTag || tag == kNextTag) && arrow_taken) {
        return; // the first arrow tap is already on its way
    }
    pressFeedback(item);
    switch (tag) {
    case kGearTag:
        onGear();
        break;
    case kHomeTag:
        onHome();
        break;
    case kMusicTag:
        onMusic();
        break;
    case kEffectsTag:
        onEffects();
        break;
    case kShareTag:
        onShare();
        break;
    case kPreviousTag:
        onArrow(false);
        break;
    case kNextTag:
        onArrow(true);
        break;
    default:
        break;
    }
}

void SettingPanel::onGear() {
    if (items[kHomeIndex] != nullptr) {
        items[kHomeIndex]->stopAllActions();
    }
    if (has_next && next_button != nullptr) {
        next_button->stopAllActions();
    }
    // Closing needs no layout, since the items just return to the gear; opening does, and with an
    // unknown mode the tap ends here.
    if (is_open == 1) {
        closeItems();
    } else if (layoutOf(position_mode) != nullptr) {
        openItems();
    }
}

void SettingPanel::openItems() {
    const ModeLayout& layout = *layoutOf(position_mode);
    engine::AudioEngine::getInstance().playEffect(kClick);
    is_open = 1;
    DisabledPanel();
    // A timer left from an earlier opening is dropped, so the full delay counts from this tap.
    unschedule(&SettingPanel::EnabledPanel);
    scheduleOnce(&SettingPanel::EnabledPanel, layout.enableDelay);
    const engine::Vec2 gear = items[0] != nullptr ? items[0]->getPosition() : engine::Vec2{};
    forEachSubItem([&](engine::MenuItemImage& item, int j) {
        // Ends a fold still under way, which would otherwise pull the item back while it unfolds.
        item.stopAllActions();
        const engine::Size size = item.getBoundingBox().size;
        // In mode 3 with the gear at x 1000 and items 70 wide, item 2 goes to 1000 - 2 * 70 = 860
        // and stays at the gear's height. The easing carries it a little past the target before it
        // settles.
        const engine::Vec2 target{gear.x + layout.unfold.x * static_cast<float>(j) * size.width,
                                  gear.y + layout.unfold.y * static_cast<float>(j) * size.height};
        item.runAction(engine::EaseBackOut::create(engine::MoveTo::create(kUnfoldSeconds, target)));
    });
}

void SettingPanel::closeItems() {
    // Without this, closing within the delay would let EnabledPanel fire afterwards and make the
    // folded items tappable.
    unschedule(&SettingPanel::EnabledPanel);
    engine::AudioEngine::getInstance().playEffect(kClick);
    is_open = 0;
    const engine::Vec2 gear = items[0] != nullptr ? items[0]->getPosition() : engine::Vec2{};
    forEachSubItem([&](engine::MenuItemImage& item, int) {
        item.stopAllActions();
        item.setEnabled(false);
        item.runAction(engine::MoveTo::create(kUnfoldSeconds, gear));
    });
}

// Not null only on level 4 and when the parent implements SettingPanelParent; callers use the
// result as the test for the dress-up steps.
SettingPanelParent* SettingPanel::dressUpParent() const {
    return Selected_Level == 4 ? dynamic_cast<SettingPanelParent*>(getParent()) : nullptr;
}

void SettingPanel::onHome() {
    if (SettingPanelParent* dressUp = dressUpParent()) {
        dressUp->SetClothman();
    }
    // Keeps a second tap on home, or on another item, from coming in while the scene is changing.
    DisabledPanel();
    auto& audio = engine::AudioEngine::getInstance();
    // Stopped before the click is played, or the click would be cut off with the rest.
    audio.stopAllEffects();
    audio.playEffect(kClick);
    auto* scene = dynamic_cast<SceneLayer*>(getParent());
    if (scene == nullptr) {
        engine::log("SettingPanel: not in a game scene; home leads nowhere");
        return;
    }
    Navigation::follow(scene->traits().id, Trigger::PanelHome, scene);
}

void SettingPanel::onMusic() {
    auto& audio = engine::AudioEngine::getInstance();
    if (isBackground_SoundOn) {
        isBackground_SoundOn = false;
        audio.setBackgroundMusicVolume(0);
        audio.playEffect(kClick);
        // No null test is needed: this handler runs from a tap on that very item. The same goes
        // for the effects button.
        items[2]->setNormalImage(kMusicOff);
    } else {
        isBackground_SoundOn = true;
        audio.playEffect(kClick);
        audio.setBackgroundMusicVolume(1);
        items[2]->setNormalImage(kMusicOn);
    }
}

void SettingPanel::onEffects() {
    auto& audio = engine::AudioEngine::getInstance();
    if (isEffect_SoundOn) {
        isEffect_SoundOn = false;
        items[3]->setNormalImage(kEffectsOff);
        audio.setEffectsVolume(0);
    } else {
        isEffect_SoundOn = true;
        items[3]->setNormalImage(kEffectsOn);
        // The volume comes back before the click, so the click can be heard. Switching off plays
        // none.
        audio.setEffectsVolume(1);
        audio.playEffect(kClick);
    }
}

void SettingPanel::onShare() {
    if (share_busy) {
        return;
    }
    // Further taps are dropped for 3 s, whether or not a picture gets written; share_Manage lifts
    // the block.
    share_busy = true;
    scheduleOnce(&SettingPanel::share_Manage, kShareBusySeconds);
    engine::AudioEngine::getInstance().playEffect(kClick);

    SettingPanelParent* dressUp = dressUpParent();
    // Hidden so that the panel is not in the picture. The render is over when saveAndShare
    // returns, so everything can reappear below while the file is still being written.
    setVisible(false);
    if (dressUp != nullptr) {
        dressUp->hideall();
    }
    SceneScreenshot::saveAndShare(getParent(), "SettingPanel");
    setVisible(true);
    if (dressUp != nullptr) {
        dressUp->showall();
    }
}

void SettingPanel::share_Manage(float /*dt*/) {
    share_busy = false;
}

// Empty when the panel is not in a SceneLayer or the navigation graph has no such route for the
// current level. It is asked at the tap and again after the delay, so the later answer decides.
std::optional<Route> SettingPanel::routeFromHere(bool next) const {
    const auto* scene = dynamic_cast<const SceneLayer*>(getParent());
    const Trigger trigger = next ? Trigger::PanelNext : Trigger::PanelPrevious;
    return scene != nullptr ? Navigation::routeFor(scene->traits().id, trigger, Selected_Level) : std::nullopt;
}

void SettingPanel::onArrow(bool next) {
    // The scene's back key is turned off only when there is somewhere to go, because walkPhases
    // does not turn it on again at the end of the phases.
    if (routeFromHere(next)) {
        if (auto* scene = dynamic_cast<engine::Layer*>(getParent())) {
            scene->setKeypadEnabled(false);
        }
    }
    // Both states are noted before DisabledPanel changes them; afterwards the note would always
    // say disabled. The home item speaks for all four, since they are switched together.
    keypad_before_arrow = isKeypadEnabled();
    sub_items_before_arrow = items[kHomeIndex] != nullptr && items[kHomeIndex]->isEnabled();
    setKeypadEnabled(false);
    auto& audio = engine::AudioEngine::getInstance();
    audio.stopAllEffects();
    audio.playEffect(kClick);
    arrow_taken = true;
    if (next) {
        DisabledPanel();
        // The delay of 0.25 s outlasts the press feedback of 0.1 + 0.1 s, so the button is back at
        // rest before the scene changes.
        scheduleOnce(&SettingPanel::next_method, kArrowDelay);
        engine::log("NEXT");
    } else {
        engine::log("PREVIOUS");
        DisabledPanel();
        scheduleOnce(&SettingPanel::prev_method, kArrowDelay);
    }
}

void SettingPanel::prev_method(float /*dt*/) {
    walkPhases(false);
}

void SettingPanel::next_method(float /*dt*/) {
    walkPhases(true);
}

void SettingPanel::walkPhases(bool next) {
    const auto route = routeFromHere(next);
    if (!route) {
        // At the end of the phases nothing opens. The scene keeps its callbacks (one of them arms its
        // back key), and the panel takes taps and the back key as it did before the tap.
        engine::AudioEngine::getInstance().stopAllEffects();
        setKeypadEnabled(keypad_before_arrow);
        if (sub_items_before_arrow) {
            EnabledPanel();
        }
        arrow_taken = false;
        return;
    }
    // A route exists only if the parent is a SceneLayer, so neither the parent nor the cast below
    // can be null here.
    engine::Node* parent = getParent();
    // Stops what the old scene still has scheduled from firing while it is being replaced.
    parent->unscheduleAllCallbacks();
    engine::AudioEngine::getInstance().stopAllEffects();
    const int previousLevel = Selected_Level;
    // The level moves before the change is asked for: next on level 3 makes it 4. If the change
    // fails, 3 is put back and the arrows take taps again; if it succeeds, arrow_taken stays set
    // on this panel.
    Selected_Level += next ? 1 : -1;
    if (!Navigation::changeScene(*route, dynamic_cast<SceneLayer*>(parent))) {
        Selected_Level = previousLevel;
        arrow_taken = false;
    }
}
