#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/ui/common/UIButton.h"
#include "game/levelobjects/models/heromisc/HeroInteractionType.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/ui/EventSystem.h"
#include "nodus/base/Subscription.h"
#include "nodus/containers/Allocator.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Assets::Scripts::Core {
class ScreenInputDefaults;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class AddsSlot;
class HeroModel;
class IInteractingObject;
class InventoryItem;
}

namespace Assets::Scripts::Core::UI {

class UIGamePanel;
class UIInventoryItemDatabase;
class UIScreenInputButton;
class UIScreenInputButtonApproximateArea;
class UIScreenInputButtonExactArea;

// The icon the use button and the bubble show for an interaction type.
struct UIInteractionIconInfo {
    LevelObjects::Models::HeroMisc::HeroInteractionType Type = LevelObjects::Models::HeroMisc::HeroInteractionType::None;
    Host::Sprite* Icon = nullptr;

    static const RecordFields<UIInteractionIconInfo>& Fields();
};

// The bubble floated over the object the hero can use, with its own use button and a repair's count.
class UIGamePanelInteractionView : public Host::SceneComponent {
public:
    UIScreenInputButton* UseBtn = nullptr;
    Host::Image* IconImage = nullptr;
    Host::SceneObject* CountPartRoot = nullptr;
    Host::Text* CountLabelTxt = nullptr;

    void Icon(Host::Sprite* sprite);
    // Shows "spent/cost".
    void ShowCountPart(std::int32_t cost, std::int32_t spent);
    void HideCountPart();

    static void Declare(ClassTable& table);
};

// A button showing an item and its count; it has no behaviour of its own.
class UIAddsItemView : public UIButton {
public:
    LevelObjects::Models::HeroMisc::InventoryItem* Item = nullptr;
    Host::Text* CountLabel = nullptr;
    Host::Image* Icon = nullptr;

    static void Declare(ClassTable& table);
};

// The game screen's touch input and what the hero can do now. Once per frame it casts the mouse's left button
// and every finger on the screen through the interface root's caster: a hit on an exact area presses its
// owner, one on an approximate area presses the active button nearest the point (the earlier in the checking
// order on a tie); every other button is let go. It places the buttons where the player's layout puts them,
// shows the tool and use buttons' icons and floats a bubble over the object the hero is ready to use.
class UIGameInputPart : public Host::SceneComponent {
public:
    // Template-set.
    UIGamePanel* Owner = nullptr;
    Host::RectTransform* Root = nullptr;
    ScreenInputDefaults* Defaults = nullptr;
    UIScreenInputButton* MoveLeftBtn = nullptr;
    UIScreenInputButton* MoveRightBtn = nullptr;
    UIScreenInputButton* SitDownBtn = nullptr;
    UIScreenInputButton* JumpBtn = nullptr;
    UIScreenInputButton* Action1Btn = nullptr;
    Host::Image* Action1BtnIconImg = nullptr;
    UIScreenInputButton* Action2Btn = nullptr;
    Host::Image* Action2BtnIconImg = nullptr;
    Host::Sprite* Action1NotAvailable = nullptr;
    Host::Sprite* Action2NotAvailable = nullptr;
    std::vector<UIInteractionIconInfo> HeroInteractionIcons;
    UIGamePanelInteractionView* HeroInteractionViewTemplate = nullptr;
    UIInventoryItemDatabase* ItemDatabase = nullptr;
    Host::Sprite* FermaGunIcon = nullptr;
    Host::SceneObject* MousePosition = nullptr;
    std::vector<Host::SceneObject*> TouchesPositions;

    UIGameInputPart();
    ~UIGameInputPart() override;
    UIGameInputPart(const UIGameInputPart&) = delete;
    UIGameInputPart& operator=(const UIGameInputPart&) = delete;

    void ManualAwake();
    void OnShow();
    void OnDeactivate();
    bool Visibility() const { return mVisibility; }
    void Visibility(bool visible);

    // One frame of casts with these screen points held, then every checked button pressed or let go.
    void HitTest(std::span<const Host::Vector2> points);
    // The buttons in their checking order: the six, then the bubble's.
    const std::vector<UIScreenInputButton*>& CheckingButtons() const { return mCheckingInputButtons; }
    UIGamePanelInteractionView* Bubble() const { return mActiveInteractionViewInstance; }
    bool BubbleShown() const;
    // The object the bubble floats over, or none.
    LevelObjects::Models::HeroMisc::IInteractingObject* InteractionObject() const { return mInteractionObject; }
    // Button presses that the casts began.
    std::uint64_t CastPresses() const { return mCastPresses; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Cast(Host::Vector2 position, Host::Vector2 radius);
    void ProcessHits();
    void ResolveApproximatePoints();
    void ApplyPresses();
    void FollowHero();
    void StopFollowingHero();
    void OnSourceChanged();
    void UpdateView();
    void ApplyLayout();
    void UpdateToolButton();
    void UpdateUseButton();
    void UpdateInteractionObject();
    Host::Sprite* IconOf(LevelObjects::Models::HeroMisc::HeroInteractionType type) const;
    Host::EventSystem* Caster() const;
    void Press(UIScreenInputButton* button);

    LevelObjects::Models::HeroMisc::HeroModel* mTarget = nullptr;
    LevelObjects::Models::HeroMisc::IInteractingObject* mInteractionObject = nullptr;
    bool mHeroInInteractionState = false;
    LevelObjects::Models::HeroMisc::AddsSlot* mActiveSlot = nullptr;
    bool mVisibility = true;
    bool mActiveOnlyInterationBubble = false;
    UIGamePanelInteractionView* mActiveInteractionViewInstance = nullptr;

    const Host::InputSystem* mFingersOf = nullptr;
    std::uint64_t mFingersGeneration = 0;
    std::vector<const Host::Touchscreen*> mFingers;
    Nodus::Allocator<Host::PointerEventData> mPointerEvents;
    std::vector<Host::RaycastResult> mRaycastResults;
    std::vector<UIScreenInputButtonExactArea*> mExactAreas;
    std::vector<UIScreenInputButtonApproximateArea*> mApproximateAreas;
    std::vector<UIScreenInputButton*> mCheckingInputButtons;
    std::vector<UIScreenInputButton*> mPressedInputButtons;
    std::vector<Host::Vector3> mPressedPointsInHelpersAreas;
    std::uint64_t mCastPresses = 0;

    Nodus::Subscription mSelectedAddsChanged;
    Nodus::Subscription mWeaponEquipmentChanged;
    Nodus::Subscription mStartDestruction;
    Nodus::Subscription mReadyToInteractObjectChanged;
    Nodus::Subscription mInteractionStateChanged;
    Nodus::Subscription mSourceChanged;
    Nodus::Subscription mLayoutChanged;
    Nodus::Subscription mScaleChanged;
};

} // namespace Assets::Scripts::Core::UI
