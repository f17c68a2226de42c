#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/levelselect/SessionStats.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "game/effects/AnimationClipCache.h"
#include "host/core/Color.h"
#include "host/core/Routine.h"
#include "nodus/base/GuidEx.h"

namespace Host {
class Animation;
class AnimationClip;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::Core::UI {

class UILevelSelector_LevelInfoItem;

// Where the designers put a level on the map, with its neighbours for the selection cursor.
class UILevelSelector_LevelInfoItemAnchor : public UIItem {
public:
    Nodus::GuidEx LevelId;
    UILevelSelector_LevelInfoItemAnchor* Left = nullptr;
    UILevelSelector_LevelInfoItemAnchor* Right = nullptr;
    UILevelSelector_LevelInfoItemAnchor* Top = nullptr;
    UILevelSelector_LevelInfoItemAnchor* Bottom = nullptr;

    UILevelSelector_LevelInfoItem* Item() const { return mItem; }
    void SetItem(UILevelSelector_LevelInfoItem* item) { mItem = item; }

    static void Declare(ClassTable& table);

private:
    UILevelSelector_LevelInfoItem* mItem = nullptr;
};

// A level's button on the map: its short code, its access look, the opening animation, the medals of its
// best run and a pulse while it is the terminal's destination.
class UILevelSelector_LevelInfoItem : public UIButton {
public:
    static constexpr Host::Color BackgroundLockColor{127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f, 1.0f};
    static constexpr Host::Color BackgroundOpenColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Host::Color SelectionEffectColor{72.0f / 255.0f, 141.0f / 255.0f, 209.0f / 255.0f, 1.0f};
    static constexpr float SelectionEffectInterval = 0.5f;

    Host::RectTransform* RootTransform = nullptr;
    Host::Image* BackgroundImg = nullptr;
    Host::Text* TitleTxt = nullptr;
    Host::SceneObject* BottomHideSkin = nullptr;
    Host::SceneObject* BottomInfoSkin = nullptr;
    Host::Image* HideSkinImg = nullptr;
    Host::Sprite* HideSkinLockedIcon = nullptr;
    Host::Sprite* HideSkinUnknownIcon = nullptr;
    Host::Sprite* HideSkinNotCompletedIcon = nullptr;
    Host::Sprite* HideSkinBreakIcon = nullptr;
    Host::Image* AllLootCollectedAchievementImg = nullptr;
    Host::Sprite* AllLootCollectedAchievementNoneIcon = nullptr;
    Host::Sprite* AllLootCollectedAchievementAllFoundIcon = nullptr;
    Host::Image* AllSecretsFoundAchievementImg = nullptr;
    Host::Sprite* AllSecretsFoundAchievementNone = nullptr;
    Host::Sprite* AllSecretsFoundAchievementAllFound = nullptr;
    Host::Image* RunTimeAchievementImg = nullptr;
    Host::Sprite* RunTimeAchievementNone = nullptr;
    Host::Sprite* RunTimeAchievementGold = nullptr;
    Host::Sprite* RunTimeAchievementSilver = nullptr;
    Host::Sprite* RunTimeAchievementBronze = nullptr;
    Host::Animation* Animation = nullptr;
    Host::AnimationClip* OpenClip = nullptr;

    void ManualAwake();
    // Moves onto the anchor and takes the short code of its level's name.
    void SetAnchorItem(UILevelSelector_LevelInfoItemAnchor* anchor);
    UILevelSelector_LevelInfoItemAnchor* ItemAnchor() const { return mItemAnchor; }
    const Nodus::GuidEx& LevelId() const;

    // The look of the access state and of the level's best run; a level missing from the catalogue reads
    // as never played.
    void UpdateSkin(LevelAccessState accessState, bool justOpen);

    bool Selected() const { return mSelected; }
    void Selected(bool selected);

    void SetRunTimeAchievementInfo(RunTimeAchievement medal);
    void SetLootAchievementInfo(LootFoundAchievement medal);
    void SetSecretsAchievementInfo(AllUniqueItemsFoundAchievement medal);

    const Effects::AnimationClipCache& OpenClipCache() const { return mOpenClipCache; }

    static void Declare(ClassTable& table);

private:
    Host::Routine OpeningAnimation();
    void SetBackgroundColor(const Host::Color& color);

    bool mSelected = false;
    Host::RoutineHandle mSelectionEffectRoutine;
    Host::RoutineHandle mOpeningRoutine;
    Effects::AnimationClipCache mOpenClipCache;
    UILevelSelector_LevelInfoItemAnchor* mItemAnchor = nullptr;
};

} // namespace Assets::Scripts::Core::UI
