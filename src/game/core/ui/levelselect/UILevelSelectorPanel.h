#pragma once

#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/core/ui/UIHeroInteraction.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2i.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Host {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Host

namespace Assets::Scripts::Core {
struct LevelDefineDesc;
}

namespace Assets::Scripts::Core::Storage {
class UserLevelInfo;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class LevelSelectorModel;
}

namespace Assets::Scripts::Core::UI {

class ScrollRectExtended;
class SessionStats;
class LevelStatsInfo;
class UIBackground;
class UIButton;
class UILevelSelector_LevelInfoItem;
class UILevelSelector_PlotItem;
class UILevelSelector_SeparatorItem;
class UITickerEffect;
class UILevelSelectorPanel;

// What the level map showed last in this game, so that the next showing animates only what opened since.
struct UILevelSelectorPanelState {
    std::vector<std::pair<Nodus::GuidEx, LevelAccessState>> mPreviousAccessStateOfLevels;
    std::vector<std::pair<Nodus::GuidEx, LevelAccessState>> mAccessStateOfLevels;
    std::vector<std::pair<Nodus::GuidEx, bool>> mPreviousAccessStateOfSeparators;
    std::vector<std::pair<Nodus::GuidEx, bool>> mAccessStateOfSeparators;
    // Map levels missing from the catalogue, told once each.
    std::vector<Nodus::GuidEx> mReportedMissingLevels;
    // For the tools: after each showing of a map, and after each level information it shows.
    Nodus::Event<const UILevelSelectorPanel&> OnShown;
    Nodus::Event<const UILevelSelectorPanel&> OnLevelInfoShown;
};

// What the map showed at its last refresh, counted over its buttons and gates.
struct UILevelSelectorMapSummary {
    std::size_t Levels = 0;
    std::size_t Open = 0;
    std::size_t JustOpened = 0;
    std::size_t GatesOpen = 0;
    // The name of the selected level's button; empty without one.
    std::string Selected;
};

// The information of the level shown last.
struct UILevelSelectorLevelInfo {
    std::string Name;
    bool Open = false;
    std::optional<float> BestTime;
    std::int32_t Deaths = 0;
    // "<found>/<total>", the total "?" without a best time.
    std::string Loot;
    std::string Items;
};

// The hub terminal's level map, lent to the hero while it picks a level: a button per level with its
// access and medals, the gates between level groups, story markers, and the information of the level under
// the cursor. What opened since the last showing plays its opening animation; the play button raises
// OnPlayBtnPressed and returns to the previous panel.
class UILevelSelectorPanel : public UIHeroInteraction, public virtual Gameplay::ILevelSelectorPanel {
public:
    // The mask of a level without a preview.
    static constexpr Nodus::Vector2i DefaultMaskTextureSize{3, 3};

    Nodus::Event<> OnPlayBtnPressed;

    // Set by the terminal when it makes the panel.
    LevelObjects::Models::Static::Interactive::LevelSelectorModel* Selector = nullptr;
    // Normal compares each refresh with the last one shown and animates what opened; ReloadAll does not.
    ProgressEventType AccessChangingMode = ProgressEventType::Normal;
    // False while Show runs, so its scrolls jump.
    bool SmoothScrollMode = false;

    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* SelectLevelBtn = nullptr;
    ScrollRectExtended* ScrollRect = nullptr;
    Host::RectTransform* LevelsPanelRoot = nullptr;
    UILevelSelector_LevelInfoItem* LevelInfoItemTemplate = nullptr;
    std::vector<UILevelSelector_SeparatorItem*> Separators;
    std::vector<UILevelSelector_PlotItem*> PlotItems;

    Host::SceneObject* StatsInfoGroup = nullptr;
    Host::Text* LevelNameLabel = nullptr;
    UITickerEffect* LevelNameTickerEffect = nullptr;
    Host::SceneObject* BestTimeGroup = nullptr;
    Host::Text* BestTimeLabel = nullptr;
    Host::Image* BestTimeIconImg = nullptr;
    Host::Sprite* NoneRunTimeAchievementSpt = nullptr;
    Host::Sprite* BronzeRunTimeAchievementSpt = nullptr;
    Host::Sprite* SilverRunTimeAchievementSpt = nullptr;
    Host::Sprite* GoldRunTimeAchievementSpt = nullptr;
    Host::Text* DeathsCountLabel = nullptr;
    Host::Text* LootFoundCountLabel = nullptr;
    Host::Image* LootFoundIconImg = nullptr;
    Host::Sprite* NoneLootFoundAchievementSpt = nullptr;
    Host::Sprite* GoldLootFoundAchievementSpt = nullptr;
    Host::SceneObject* UniqueItemsFoundGroup = nullptr;
    Host::Text* UniqueItemsFoundCountLabel = nullptr;
    Host::Image* UniqueItemsFoundIconImg = nullptr;
    Host::Sprite* NoneUniqueItemsFoundAchievementSpt = nullptr;
    Host::Sprite* GoldUniqueItemsFoundAchievementSpt = nullptr;
    Host::Image* LevelPreviewImage = nullptr;
    // Covers the unexplored part of the level's preview.
    Host::Image* TerraIncognitaImg = nullptr;
    Host::Image* LevelNotPlayingIcon = nullptr;
    Host::Sprite* LockedLevelPreview = nullptr;
    Host::Sprite* NotFoundLevelPreview = nullptr;
    Host::Sprite* UnknownLevelPreview = nullptr;

    void SetSelector(LevelObjects::Models::Static::Interactive::LevelSelectorModel* selector) override {
        Selector = selector;
    }
    Nodus::Event<>& PlayEvent() override { return OnPlayBtnPressed; }

    void Show(Host::Object* sender) override;
    void Deactivate() override;
    // Drops the mask, then the base hide.
    void Hide() override;

    void LevelItemBtn_OnClick(UIControl* sender);
    void SelectLevelBtn_OnClick();
    void Selector_OnAccessChanged();
    void Selector_OnDestinationChanged();
    // The name, preview, mask and best run of the level; a level missing from the catalogue shows nothing.
    void ShowLevelInfo(const Nodus::GuidEx& levelId);
    void ShowSessionInfo(const SessionStats& best, const LevelStatsInfo& info);
    void LinkNavigationForPanelButtons(UILevelSelector_LevelInfoItem* button);

    // Builds the level's unexplored-area mask, one texel per cell, into TerraIncognitaImg. A record whose
    // flags do not fit the catalogue bounds reads as never explored.
    void ShowPreviewTerraIncognita(const LevelDefineDesc& levelDesc, const Storage::UserLevelInfo* record,
                                   const Host::Sprite* previewIcon);
    const Host::Texture2D* LevelMaskTexture() const { return mLevelMaskTexture.get(); }

    const std::vector<UILevelSelector_LevelInfoItem*>& LevelInfoItemBtns() const { return mLevelInfoItemBtns; }
    // The level whose information shows last, empty before any.
    const Nodus::GuidEx& ShownLevelId() const { return mShownLevelId; }
    // The levels that opened at the last refresh, in access-list order.
    const std::vector<Nodus::GuidEx>& JustOpenedLevels() const { return mJustOpenedLevels; }
    const std::vector<Nodus::GuidEx>& JustOpenedSeparators() const { return mJustOpenedSeparators; }
    UILevelSelectorMapSummary Summary() const;
    const UILevelSelectorLevelInfo& ShownInfo() const { return mShownInfo; }
    // The level's long name when the language has a text for it, else its scene name; empty outside the
    // catalogue.
    static std::string LevelName(const Nodus::GuidEx& levelId);

    // "<3 characters>-..." gives its first three characters, anything else "?!".
    static std::string GetShortName(std::string_view fullName);
    static std::string GetLongName(std::string_view fullName);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnSelectionCursorActiveStateChanged() override;
    void OnSelectableChanged(UIControl* old) override;

private:
    void ReturnToPrevious();
    void LinkNavigation();
    void ScrollTo(const Host::RectTransform* target);
    UILevelSelector_LevelInfoItem* ButtonOf(const UIControl* control) const;
    UILevelSelector_LevelInfoItem* ButtonOf(const Nodus::GuidEx& levelId) const;

    std::vector<UILevelSelector_LevelInfoItem*> mLevelInfoItemBtns;
    std::unique_ptr<Host::Texture2D> mLevelMaskTexture;
    std::unique_ptr<Host::Sprite> mLevelMaskSprite;
    Nodus::Subscription mAccessChanged;
    Nodus::Subscription mDestinationChanged;
    Nodus::GuidEx mShownLevelId;
    std::vector<Nodus::GuidEx> mJustOpenedLevels;
    std::vector<Nodus::GuidEx> mJustOpenedSeparators;
    std::size_t mOpenButtons = 0;
    std::size_t mJustOpenedButtons = 0;
    std::size_t mGatesOpen = 0;
    UILevelSelectorLevelInfo mShownInfo;
};

} // namespace Assets::Scripts::Core::UI
