// DressUp_View: dressing the chosen pet (Selected_Char), phase 4. The pet stands on a carpet in its
// stored outfit; at the left three category buttons fly in and a panel shows the open category's three
// thumbnails. A thumbnail puts its item on (it flies from the finger to the pet, then sparkles and is
// praised now and then) or takes the worn one off. One tap in each category completes the phase: the
// settings panel opens and Done pulses. Done ends the phase with a celebration and leaves the home,
// share and back buttons. The back and home buttons (and the panel's home) store the outfit in the
// globals; the back key leaves for the selection without storing it.
// A busy lock keeps a second action out while the first still animates; Done and home ignore it.
// Beyond the game's own description: Done during the entry animation also cancels the entry's pending
// steps and stops the tabs', the panel's and the thumbnails' actions, so nothing comes back on screen,
// and clears the lock 0.7 s later in place of the cancelled steps;
// the share sheet is asked only when the screenshot was written; a share still pending when the scene
// starts to leave is dropped, since its screenshot would empty the texture cache under the incoming scene.
#pragma once

#include "Classes/DressUpPet.h"
#include "Classes/GameScene.h"
#include "Classes/SettingPanelParent.h"

#include <array>

namespace engine {
class Sprite;
}
class ParticleSetup;
class SettingPanel;

class DressUp_View final : public GameScene<DressUp_View>, public SettingPanelParent {
public:
    static constexpr SceneTraits kTraits{
        SceneId::DressUp_View, "DressUp_View", "snugglepawsgala_DressUp_View", true, true, true};
    static constexpr int kCategories = 3;
    static constexpr int kItems = 3;
    static constexpr float kFirstComeDelay = 0.5F;
    static constexpr float kCategoryLock = 0.7F;
    static constexpr float kButtonLock = 1.0F;
    static constexpr float kItemLock = 0.2F;
    static constexpr float kFlightSeconds = 0.2F;
    static constexpr float kShareBusySeconds = 3.0F;
    static constexpr float kShareDelay = 0.2F;
    static constexpr float kParked = 10000;

    // The entry: tabs fly in, the panel pops up, then the open category's thumbnails come.
    void First_ComeAction(float dt);
    void SelectedItemCome(float dt);
    void HideAllItem();
    void ManageMultitoouch(float dt);
    void sharemanage(float dt);
    // The restarting random expression of the pet shown; only that pet's runs.
    void RandomEXp1(float dt);
    void RandomEXp2(float dt);
    void RandomEXp3(float dt);
    void RandomEXp4(float dt);
    // Finishing an item of each category, 0.2 s after the tap that chose it.
    void SetDressOnChar(float dt);
    void SetCapOnChar(float dt);
    void SetgoglOnChar(float dt);
    void appriciationDress();
    void appriciationCap();
    void appriciationGogle();
    // Every frame until all three categories were tried once.
    void PhaseComplate(float dt);
    void FullScreenParticle();
    void SharScren(float dt);

    // SettingPanelParent.
    void SetClothman() override;
    void hideall() override;
    void showall() override;

    void onExitTransitionDidStart() override;

    using Category = DressUpPet::Category;
    [[nodiscard]] bool isBusy() const { return busy; }
    [[nodiscard]] bool isShareBusy() const { return share_busy; }
    [[nodiscard]] int getCategory() const { return category; }
    [[nodiscard]] DressUpPet::Outfit getWorn() const { return {worn_dress, worn_cap, worn_goggles}; }
    [[nodiscard]] bool wasTried(Category c) const;
    [[nodiscard]] const DressUpPet::Nodes& getPet() const { return pet; }
    [[nodiscard]] engine::Sprite* getTab(Category c) const;
    // Item 1 to 3; null for another number.
    [[nodiscard]] engine::Sprite* getThumbnail(Category c, int item) const;
    [[nodiscard]] engine::Sprite* getCarrier(Category c) const;
    [[nodiscard]] engine::Vec2 getTarget(Category c) const;
    [[nodiscard]] engine::Sprite* getItemPanel() const { return item_panel; }
    [[nodiscard]] engine::Sprite* getDoneButton() const { return done_button; }
    [[nodiscard]] engine::Sprite* getHomeButton() const { return home_button; }
    [[nodiscard]] engine::Sprite* getShareButton() const { return share_button; }
    [[nodiscard]] engine::Sprite* getBackButton() const { return back_button; }
    [[nodiscard]] SettingPanel* getSettingPanel() const { return panel; }
    [[nodiscard]] const ParticleSetup* getParticles() const { return particles; }

protected:
    // The sounds of the scene left behind stop first of all.
    void beforeHostReports() override;
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;

private:
    struct PartPositions {
        engine::Vec2 body;
        engine::Vec2 dress;
        engine::Vec2 cap;
        engine::Vec2 goggles;
    };

    void buildLayout();
    void buildPet();
    void restartExpression();
    void lockFor(float seconds);
    void pressBack();
    void pressDone();
    void pressShare();
    void pressHome();
    void openCategory(int c);
    // False when no thumbnail takes the tap.
    bool tapThumbnail(engine::Vec2 point);
    void takeOff(Category c);
    void putOn(Category c, int item, engine::Vec2 from);
    void finishItem(Category c);
    void praise(const char* const* lines, std::size_t count);
    void setAllVisible(bool visible);
    [[nodiscard]] int& wornOf(Category c);
    [[nodiscard]] engine::Sprite* wornSprite(Category c) const;

    bool share_busy = false;
    float panel_drop = 80;
    // Not owning: all nodes are children or grandchildren of this layer.
    engine::Sprite* done_button = nullptr;
    engine::Sprite* home_button = nullptr;
    engine::Sprite* share_button = nullptr;
    engine::Sprite* back_button = nullptr;
    bool tried_dress = false;
    bool tried_cap = false;
    bool tried_goggles = false;
    ParticleSetup* particles = nullptr;
    SettingPanel* panel = nullptr;
    int worn_dress = 0;
    int worn_cap = 0;
    int worn_goggles = 0;
    int category = 1;
    engine::Sprite* carpet = nullptr;
    engine::Sprite* dress_tab = nullptr;
    engine::Sprite* cap_tab = nullptr;
    engine::Sprite* goggles_tab = nullptr;
    engine::Sprite* item_panel = nullptr;
    std::array<engine::Vec2, kItems> slot_positions{};
    std::array<std::array<engine::Sprite*, kItems>, kCategories> thumbnails{};
    PartPositions part_positions;
    engine::Layer* pet_layer = nullptr;
    DressUpPet::Nodes pet;
    engine::Sprite* flying_dress = nullptr;
    engine::Sprite* flying_cap = nullptr;
    engine::Sprite* flying_goggles = nullptr;
    bool busy = true;
};
