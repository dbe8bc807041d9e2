// Card_View: the invitation card, phase 1. Three big step buttons at the bottom: the card button flips
// in the next of five card designs (and clears the wording and the stickers), the text button writes
// the next of five wordings on it, the sticker button slides in a shelf of thirty stickers on six
// pages, from which stickers are dragged onto the card. Each step is praised; once all three have been
// done the settings panel's next arrow pulses and a phase-complete burst follows. The text and sticker
// buttons wait for the first card. The back key (from 3 s) returns to the level selection.
// Beyond the game's own description: changing the card while a finger holds a sticker lets go of it
// and brings the settings panel back.
#pragma once

#include "Classes/CardStickers.h"
#include "Classes/CardWording.h"
#include "Classes/GameScene.h"

#include <array>
#include <cstdint>

namespace engine {
class Layer;
class MenuItemImage;
class Sprite;
} // namespace engine
class HintAnimation;
class ParticleSetup;
class SettingPanel;

class Card_View final : public GameScene<Card_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Card_View, "Card_View", "snugglepawsgala_Card_View", true, true, true};
    static constexpr int kThumbnails = 30;
    static constexpr int kPerPage = 5;
    static constexpr int kLastPage = kThumbnails / kPerPage - 1;
    static constexpr int kPreviousPageTag = 5;
    static constexpr int kNextPageTag = 6;
    static constexpr int kCloseTag = 7;
    static constexpr uint8_t kEnabled = 255;
    static constexpr uint8_t kDisabled = 150;

    Card_View() : stickers(this) {}

    void first_vocal(float dt);
    // One of eight compliments at random.
    void AppriciationSND(float dt);
    // Every frame until all three steps are done: then the panel's next arrow and the burst.
    void PhaseComplate(float dt);
    void FullScreenParticle(float dt);
    // The wording: all off the card and the cycle back at layout 1; the next layout on the card.
    void textoutoffscreen();
    void SetText(float dt);
    // The shelf's page arrows and close button.
    void main_nextPre(engine::Ref* item);

    [[nodiscard]] int getCardDesign() const { return card_design; }
    [[nodiscard]] int getTextLayout() const { return text_layout; }
    [[nodiscard]] bool isCardDone() const { return card_done; }
    [[nodiscard]] bool isTextDone() const { return text_done; }
    [[nodiscard]] bool isStickerDone() const { return sticker_done; }
    [[nodiscard]] bool isShelfOpen() const { return panel_open; }
    [[nodiscard]] bool isBusy() const { return isTouchLocked(); }
    [[nodiscard]] int getStickerPage() const { return sticker_page; }
    [[nodiscard]] int getPageFirst() const { return page_first; }
    [[nodiscard]] const CardStickers& getStickers() const { return stickers; }
    [[nodiscard]] const CardWording& getWording() const { return wording; }
    [[nodiscard]] engine::Sprite* getCardPicture() const { return card_picture; }
    [[nodiscard]] engine::Layer* getButtonBar() const { return button_bar; }
    [[nodiscard]] engine::Sprite* getCardButton() const { return card_button; }
    [[nodiscard]] engine::Sprite* getTextButton() const { return text_button; }
    [[nodiscard]] engine::Sprite* getStickerButton() const { return sticker_button; }
    [[nodiscard]] engine::Layer* getShelf() const { return sticker_shelf; }
    [[nodiscard]] engine::MenuItemImage* getPagePrevious() const { return page_prev; }
    [[nodiscard]] engine::MenuItemImage* getPageNext() const { return page_next; }
    [[nodiscard]] engine::MenuItemImage* getCloseButton() const { return close_button; }
    // Null outside 0 to 29.
    [[nodiscard]] engine::Sprite* getThumbnail(int index) const;
    [[nodiscard]] SettingPanel* getSettingPanel() const { return panel; }
    [[nodiscard]] HintAnimation* getHint() const { return hint; }
    [[nodiscard]] ParticleSetup* getParticles() const { return particles; }
    // Above the finger by this much while dragged.
    [[nodiscard]] static float dragOffset();

protected:
    void beforeHostReports() override;
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

private:
    void buildWidgets();
    void buildButtonBar();
    void buildShelf();
    [[nodiscard]] engine::MenuItemImage* makeShelfItem(const char* picture, int tag, engine::Vec2 scale);
    // A step button takes the touch: under the finger, not wobbling, and (unless `always`) enabled.
    [[nodiscard]] bool stepTakes(const engine::Sprite* button, engine::Vec2 point, bool always) const;
    void pressCard();
    void pressText();
    void pressSticker();
    void pickFromShelf(engine::Vec2 point);
    void pickUpPlaced(engine::Vec2 point);
    void turnPage(engine::MenuItemImage* item, int step);
    void closeShelf(engine::MenuItemImage* item);
    void showPage(int first, bool shown);
    void complimentChance(float delay);
    void playAfter(float delay, const char* sound);
    void setPanelVisible(bool visible);
    void hideHint();

    int card_design = 0;
    int text_layout = 1;
    bool card_done = false;
    bool text_done = false;
    bool sticker_done = false;
    bool sticker_hint_shown = false;
    bool panel_open = false;
    int sticker_page = 0;
    int page_first = 0;
    int page_end = kPerPage;
    CardStickers stickers;
    CardWording wording;

    // Not owning: all are in this layer's tree.
    SettingPanel* panel = nullptr;
    ParticleSetup* particles = nullptr;
    HintAnimation* hint = nullptr;
    engine::Sprite* card_picture = nullptr;
    engine::Layer* button_bar = nullptr;
    engine::Sprite* card_button = nullptr;
    engine::Sprite* text_button = nullptr;
    engine::Sprite* sticker_button = nullptr;
    engine::Layer* sticker_shelf = nullptr;
    engine::MenuItemImage* page_prev = nullptr;
    engine::MenuItemImage* page_next = nullptr;
    engine::MenuItemImage* close_button = nullptr;
    std::array<engine::Sprite*, kThumbnails> thumbnails{};
};
