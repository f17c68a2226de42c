#include "game/core/ui/game/UIGameInputPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/gameplay/Level.h"
#include "game/core/input/InputAction.h"
#include "game/core/input/InputProvider.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/storage/UserTouchInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/widgets/UIInventoryItemDatabase.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/input/InputControl.h"
#include "host/input/InputSystem.h"
#include "host/input/Mouse.h"
#include "host/input/Touchscreen.h"
#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace Assets::Scripts::Core::UI {
namespace UIGameInputPartFile {

using Input::InputAction;
using LevelObjects::Models::HeroMisc::HeroInteractionType;
using LevelObjects::Models::HeroMisc::HeroModel;
using LevelObjects::Models::HeroMisc::IInteractingObject;

// The components of kind T on the object, into the reused list.
template <class T> void CollectAreas(const Host::SceneObject& object, std::vector<T*>& into) {
    into.clear();
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* area = dynamic_cast<T*>(object.componentAt(i)); area != nullptr) into.push_back(area);
}

bool Contains(const std::vector<UIScreenInputButton*>& buttons, const UIScreenInputButton* button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

Gameplay::Level* InputLevelOf(const UIGamePanel* owner) {
    return owner != nullptr ? owner->TargetLevel() : nullptr;
}

const Storage::UserSettingsInfo* Settings(const Gameplay::Level* level) {
    if (level != nullptr && level->Services().Settings != nullptr) return level->Services().Settings;
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UserSettingsInfo() : nullptr;
}

Storage::UserTouchInfo* TouchLayout(const Gameplay::Level* level) {
    if (level != nullptr && level->Services().TouchLayout != nullptr) return level->Services().TouchLayout;
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->UserTouchInfo() : nullptr;
}

const Host::Camera* LevelCamera(const Gameplay::Level* level) {
    const CameraLevelPart* part = level != nullptr ? level->CameraPart() : nullptr;
    const CameraController* controller = part != nullptr ? part->Controller : nullptr;
    if (controller == nullptr && level != nullptr) controller = level->Services().Cameras.get();
    if (controller == nullptr && ApplicationController::Instance() != nullptr)
        controller = ApplicationController::Instance()->CameraController();
    return controller != nullptr ? controller->Camera : nullptr;
}

} // namespace UIGameInputPartFile

using namespace UIGameInputPartFile;

const RecordFields<UIInteractionIconInfo>& UIInteractionIconInfo::Fields() {
    static const RecordFields<UIInteractionIconInfo> fields = RecordFields<UIInteractionIconInfo>()
                                                                  .Field("Type", &UIInteractionIconInfo::Type)
                                                                  .Field("Icon", &UIInteractionIconInfo::Icon);
    return fields;
}

void UIGamePanelInteractionView::Icon(Host::Sprite* sprite) {
    if (IconImage != nullptr) IconImage->sprite = sprite;
}

void UIGamePanelInteractionView::ShowCountPart(std::int32_t cost, std::int32_t spent) {
    if (CountLabelTxt != nullptr) CountLabelTxt->text = std::to_string(spent) + "/" + std::to_string(cost);
    if (CountPartRoot != nullptr) CountPartRoot->SetActive(true);
}

void UIGamePanelInteractionView::HideCountPart() {
    if (CountPartRoot != nullptr) CountPartRoot->SetActive(false);
}

void UIGamePanelInteractionView::Declare(ClassTable& table) {
    table.Class<UIGamePanelInteractionView>("UIGamePanelInteractionView")
        .Field("UseBtn", &UIGamePanelInteractionView::UseBtn)
        .Field("IconImage", &UIGamePanelInteractionView::IconImage)
        .Field("CountPartRoot", &UIGamePanelInteractionView::CountPartRoot)
        .Field("CountLabelTxt", &UIGamePanelInteractionView::CountLabelTxt);
}

void UIAddsItemView::Declare(ClassTable& table) {
    table.Class<UIAddsItemView, UIButton>("UIAddsItemView")
        .Field("CountLabel", &UIAddsItemView::CountLabel)
        .Field("Icon", &UIAddsItemView::Icon);
}

UIGameInputPart::UIGameInputPart()
    : mPointerEvents([] { return std::make_unique<Host::PointerEventData>(); },
                     [](Host::PointerEventData& data) { data.position = {}; }) {
    mRaycastResults.reserve(16);
    mExactAreas.reserve(4);
    mApproximateAreas.reserve(4);
    mCheckingInputButtons.reserve(7);
    mPressedInputButtons.reserve(7);
    mPressedPointsInHelpersAreas.reserve(8);
}

UIGameInputPart::~UIGameInputPart() = default;

void UIGameInputPart::ManualAwake() {
    if (Action1BtnIconImg != nullptr) Action1BtnIconImg->sprite = Action1NotAvailable;
    if (Action2BtnIconImg != nullptr) Action2BtnIconImg->sprite = Action2NotAvailable;
    if (HeroInteractionViewTemplate != nullptr && mActiveInteractionViewInstance == nullptr) {
        mActiveInteractionViewInstance = Host::Instantiate(
            *HeroInteractionViewTemplate, Root != nullptr ? &Root->sceneObject().transform() : nullptr, false);
        mActiveInteractionViewInstance->sceneObject().SetActive(false);
    }
    mCheckingInputButtons.clear();
    for (UIScreenInputButton* button : {MoveLeftBtn, MoveRightBtn, SitDownBtn, JumpBtn, Action1Btn, Action2Btn})
        if (button != nullptr) mCheckingInputButtons.push_back(button);
    if (mActiveInteractionViewInstance != nullptr && mActiveInteractionViewInstance->UseBtn != nullptr)
        mCheckingInputButtons.push_back(mActiveInteractionViewInstance->UseBtn);
}

void UIGameInputPart::OnShow() {
    FollowHero();
    const Gameplay::Level* level = InputLevelOf(Owner);
    if (const UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
        part != nullptr && part->Controller != nullptr)
        if (Input::InputProvider* provider = part->Controller->InputProvider())
            mSourceChanged = provider->OnLastActiveSourceChanged.Subscribe([this] { OnSourceChanged(); });
    if (Storage::UserTouchInfo* layout = TouchLayout(InputLevelOf(Owner))) {
        mLayoutChanged = layout->OnChanged.Subscribe([this] { ApplyLayout(); });
        mScaleChanged = layout->OnScaleChanged.Subscribe([this] { ApplyLayout(); });
    }
    OnSourceChanged();
    ApplyLayout();
    if (mTarget == nullptr) return;
    mActiveSlot = mTarget->ActiveAddsSlot();
    UpdateUseButton();
    mHeroInInteractionState = false;
    UpdateInteractionObject();
    UpdateToolButton();
    UpdateUseButton();
}

void UIGameInputPart::OnDeactivate() {
    mSourceChanged.Reset();
    mLayoutChanged.Reset();
    mScaleChanged.Reset();
    StopFollowingHero();
    // Covered, no finger holds a button.
    HitTest({});
}

void UIGameInputPart::FollowHero() {
    if (mTarget != nullptr) return;
    const Gameplay::Level* level = InputLevelOf(Owner);
    HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
    if (hero == nullptr) return;
    mTarget = hero;
    mSelectedAddsChanged = hero->OnSelectedAddsChanged.Subscribe([this](auto* slot) {
        mActiveSlot = slot;
        UpdateUseButton();
    });
    mWeaponEquipmentChanged = hero->OnWeaponEquipmentChanged.Subscribe([this](auto*) { UpdateToolButton(); });
    mStartDestruction = hero->OnStartDestruction.Subscribe([this](const auto*) { StopFollowingHero(); });
    if (auto* interaction = hero->InteractionPart) {
        mReadyToInteractObjectChanged = interaction->OnReadyToInteractObjectChanged.Subscribe([this](auto*) {
            UpdateInteractionObject();
            UpdateUseButton();
        });
        mInteractionStateChanged =
            interaction->OnInteractionStateChanged.Subscribe([this](auto*, HeroInteractionType type) {
                mHeroInInteractionState = type != HeroInteractionType::None;
                UpdateUseButton();
            });
    }
    mInteractionObject = nullptr;
    mHeroInInteractionState = false;
}

void UIGameInputPart::StopFollowingHero() {
    mSelectedAddsChanged.Reset();
    mWeaponEquipmentChanged.Reset();
    mStartDestruction.Reset();
    mReadyToInteractObjectChanged.Reset();
    mInteractionStateChanged.Reset();
    mTarget = nullptr;
}

void UIGameInputPart::Visibility(bool visible) {
    mVisibility = visible;
    UpdateView();
}

void UIGameInputPart::OnSourceChanged() {
    const Storage::UserSettingsInfo* settings = Settings(InputLevelOf(Owner));
    const bool touchControls = settings != nullptr && settings->ShowTouchControls();
    const Gameplay::Level* level = InputLevelOf(Owner);
    const UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    const Input::InputProvider* provider =
        part != nullptr && part->Controller != nullptr ? part->Controller->InputProvider() : nullptr;
    const bool onScreen = provider != nullptr && provider->LastSourceProviderType() == Input::ProviderType::II;
    mActiveOnlyInterationBubble = !touchControls && !onScreen;
    UpdateView();
}

void UIGameInputPart::UpdateView() {
    sceneObject().SetActive(mVisibility);
    for (UIScreenInputButton* button : {MoveLeftBtn, MoveRightBtn, SitDownBtn, JumpBtn, Action1Btn, Action2Btn})
        if (button != nullptr) button->sceneObject().SetActive(!mActiveOnlyInterationBubble);
    if (MousePosition != nullptr) MousePosition->SetActive(false);
    for (Host::SceneObject* marker : TouchesPositions)
        if (marker != nullptr) marker->SetActive(false);
}

void UIGameInputPart::ApplyLayout() {
    const std::array<std::pair<InputAction, UIScreenInputButton*>, 6> table = {{{InputAction::MoveLeft, MoveLeftBtn},
                                                                               {InputAction::MoveRight, MoveRightBtn},
                                                                               {InputAction::Jump, JumpBtn},
                                                                               {InputAction::Crouch, SitDownBtn},
                                                                               {InputAction::Shot, Action1Btn},
                                                                               {InputAction::Use, Action2Btn}}};
    for (const auto& [tableAction, button] : table) {
        Host::RectTransform* rect = button != nullptr ? button->RectTransform() : nullptr;
        if (rect == nullptr || Defaults == nullptr) continue;
        // A lambda cannot capture a structured binding everywhere: the action gets a name of its own.
        const InputAction action = tableAction;
        const auto entry = std::find_if(Defaults->Controls.begin(), Defaults->Controls.end(),
                                        [action](const ScreenInputDefaults::Control& c) { return c.Action == action; });
        if (entry != Defaults->Controls.end()) rect->anchoredPosition = entry->Position;
    }
    const Storage::UserTouchInfo* layout = TouchLayout(InputLevelOf(Owner));
    if (layout == nullptr) return;
    const float scale = layout->Scale();
    for (const auto& [action, button] : table) {
        Host::RectTransform* rect = button != nullptr ? button->RectTransform() : nullptr;
        if (rect == nullptr) continue;
        if (const auto area = layout->Find(action)) rect->anchoredPosition = {area->Position().X, area->Position().Y};
        rect->sceneObject().transform().SetLocalScale({scale, scale, scale});
    }
}

Host::Sprite* UIGameInputPart::IconOf(HeroInteractionType type) const {
    const auto entry = std::find_if(HeroInteractionIcons.begin(), HeroInteractionIcons.end(),
                                    [type](const UIInteractionIconInfo& info) { return info.Type == type; });
    // A type the icons leave out shows the unavailable use icon.
    return entry != HeroInteractionIcons.end() ? entry->Icon : Action2NotAvailable;
}

void UIGameInputPart::UpdateToolButton() {
    if (mTarget == nullptr) return;
    const auto* slot = mTarget->RightHandWeaponSlot();
    const auto* item = slot != nullptr ? slot->Item() : nullptr;
    if (Action1Btn != nullptr) Action1Btn->SetEnabled(item != nullptr);
    const bool girder = dynamic_cast<const LevelObjects::Models::HeroMisc::FermaGunInventoryItem*>(item) != nullptr;
    if (Action1BtnIconImg != nullptr) Action1BtnIconImg->sprite = girder ? FermaGunIcon : Action1NotAvailable;
}

void UIGameInputPart::UpdateUseButton() {
    if (mTarget == nullptr) return;
    const auto* interaction = mTarget->InteractionPart;
    const bool ready = interaction != nullptr && interaction->ReadyToInteractObject() != nullptr;
    const auto* item = mActiveSlot != nullptr ? mActiveSlot->Item() : nullptr;
    Host::Sprite* icon = Action2NotAvailable;
    if (ready)
        icon = IconOf(interaction->PossibleToInteractType());
    else if (item != nullptr)
        icon = ItemDatabase != nullptr ? ItemDatabase->GetSprite(item) : nullptr;
    if (Action2Btn != nullptr) Action2Btn->SetEnabled(ready || item != nullptr);
    if (Action2BtnIconImg != nullptr) Action2BtnIconImg->sprite = icon;
    UIGamePanelInteractionView* bubble = mActiveInteractionViewInstance;
    if (bubble == nullptr) return;
    bubble->sceneObject().SetActive(!mHeroInInteractionState && mInteractionObject != nullptr);
    const auto* repair = dynamic_cast<const LevelObjects::Models::Static::Interactive::IRepair*>(mInteractionObject);
    const Gameplay::Level* level = InputLevelOf(Owner);
    if (repair != nullptr && level != nullptr)
        bubble->ShowCountPart(repair->GetRepairCost(),
                              level->Services().RequireGame().Progress().GetIntVariable(repair->GetRepairName()));
    else
        bubble->HideCountPart();
}

void UIGameInputPart::UpdateInteractionObject() {
    if (mTarget == nullptr || mTarget->InteractionPart == nullptr) return;
    const auto* interaction = mTarget->InteractionPart;
    mInteractionObject = interaction->ReadyToInteractObject();
    if (interaction->PossibleToInteractType() != HeroInteractionType::None && mActiveInteractionViewInstance != nullptr)
        mActiveInteractionViewInstance->Icon(IconOf(interaction->PossibleToInteractType()));
}

bool UIGameInputPart::BubbleShown() const {
    return mActiveInteractionViewInstance != nullptr && mActiveInteractionViewInstance->sceneObject().activeSelf();
}

Host::EventSystem* UIGameInputPart::Caster() const {
    const Gameplay::Level* level = InputLevelOf(Owner);
    const UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    const UIController* root = part != nullptr ? part->Controller : nullptr;
    if (root == nullptr) root = sceneObject().GetComponentInParent<UIController>();
    return root != nullptr ? root->Raycaster : nullptr;
}

void UIGameInputPart::Cast(Host::Vector2 position, Host::Vector2 /*radius*/) {
    Host::EventSystem* caster = Caster();
    if (caster == nullptr) return;
    Host::PointerEventData* data = mPointerEvents.Create();
    data->position = position;
    caster->RaycastAll(*data, mRaycastResults);
    mPointerEvents.Destroy(data);
    ProcessHits();
    mRaycastResults.clear();
}

void UIGameInputPart::ProcessHits() {
    for (const Host::RaycastResult& hit : mRaycastResults) {
        Host::SceneObject& object = hit.graphic->sceneObject();
        CollectAreas(object, mExactAreas);
        if (!mExactAreas.empty()) {
            for (const UIScreenInputButtonExactArea* area : mExactAreas)
                if (Contains(mCheckingInputButtons, area->Owner) && !Contains(mPressedInputButtons, area->Owner))
                    mPressedInputButtons.push_back(area->Owner);
            continue;
        }
        CollectAreas(object, mApproximateAreas);
        if (mApproximateAreas.empty()) continue;
        const Host::Vector3 point{hit.screenPosition.x, hit.screenPosition.y, 0.0f};
        if (std::find(mPressedPointsInHelpersAreas.begin(), mPressedPointsInHelpersAreas.end(), point) ==
            mPressedPointsInHelpersAreas.end())
            mPressedPointsInHelpersAreas.push_back(point);
    }
}

void UIGameInputPart::ResolveApproximatePoints() {
    for (const Host::Vector3& point : mPressedPointsInHelpersAreas) {
        UIScreenInputButton* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (UIScreenInputButton* button : mCheckingInputButtons) {
            const Host::RectTransform* rect = button->RectTransform();
            // A disabled button takes no press, so it never wins a point.
            if (rect == nullptr || !button->isActiveAndEnabled()) continue;
            const Host::Vector2 at = rect->ScreenPivot();
            const float distance = Host::Vector3::Distance({at.x, at.y, 0.0f}, point);
            if (distance < best) {
                best = distance;
                nearest = button;
            }
        }
        if (nearest != nullptr && !Contains(mPressedInputButtons, nearest)) mPressedInputButtons.push_back(nearest);
    }
    mPressedPointsInHelpersAreas.clear();
}

void UIGameInputPart::Press(UIScreenInputButton* button) {
    const bool was = button->IsPressed();
    button->PressDown();
    if (!was && button->IsPressed()) ++mCastPresses;
}

void UIGameInputPart::ApplyPresses() {
    ResolveApproximatePoints();
    for (UIScreenInputButton* button : mCheckingInputButtons) {
        if (Contains(mPressedInputButtons, button))
            Press(button);
        else
            button->PressUp();
    }
    mPressedInputButtons.clear();
}

void UIGameInputPart::HitTest(std::span<const Host::Vector2> points) {
    for (const Host::Vector2& point : points) Cast(point, {1.0f, 1.0f});
    ApplyPresses();
}

void UIGameInputPart::Update() {
    Host::InputSystem* system = Host::InputSystem::TryActive();
    if (system != nullptr) {
        const Host::Mouse* mouse = Host::Mouse::current();
        if (mouse != nullptr && mouse->press().IsPressed()) {
            Cast(mouse->position(), {1.0f, 1.0f});
            if (MousePosition != nullptr) {
                MousePosition->SetActive(true);
                MousePosition->transform().SetPosition({mouse->position().x, mouse->position().y, 0.0f});
            }
        } else if (MousePosition != nullptr) {
            MousePosition->SetActive(false);
        }
        // Every touch screen of the host is one finger: its index is its place among them.
        for (Host::SceneObject* marker : TouchesPositions)
            if (marker != nullptr) marker->SetActive(false);
        // The touch screens among the devices, found again only when the devices change.
        if (system != mFingersOf || system->deviceGeneration() != mFingersGeneration) {
            mFingersOf = system;
            mFingersGeneration = system->deviceGeneration();
            mFingers.clear();
            for (Host::InputDevice* device : system->devices())
                if (const auto* finger = dynamic_cast<const Host::Touchscreen*>(device)) mFingers.push_back(finger);
        }
        std::size_t index = 0;
        for (const Host::Touchscreen* finger : mFingers) {
            if (finger->press().IsPressed()) {
                Cast(finger->position(), {1.0f, 1.0f});
                if (index < TouchesPositions.size() && TouchesPositions[index] != nullptr) {
                    TouchesPositions[index]->SetActive(true);
                    TouchesPositions[index]->transform().SetPosition({finger->position().x, finger->position().y, 0.0f});
                }
            }
            ++index;
        }
    }
    ApplyPresses();
}

void UIGameInputPart::LateUpdate() {
    if (!BubbleShown() || mInteractionObject == nullptr) return;
    const Host::Transform* anchor = mInteractionObject->Transform();
    const Host::Camera* camera = LevelCamera(InputLevelOf(Owner));
    if (anchor == nullptr || camera == nullptr) return;
    const Host::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    mActiveInteractionViewInstance->sceneObject().transform().SetPosition({screen.x, screen.y, 0.0f});
}

void UIGameInputPart::Declare(ClassTable& table) {
    table.Class<UIGameInputPart>("UIGameInputPart")
        .Field("Owner", &UIGameInputPart::Owner)
        .Field("Root", &UIGameInputPart::Root)
        .Field("Defaults", &UIGameInputPart::Defaults)
        .Field("MoveLeftBtn", &UIGameInputPart::MoveLeftBtn)
        .Field("MoveRightBtn", &UIGameInputPart::MoveRightBtn)
        .Field("SitDownBtn", &UIGameInputPart::SitDownBtn)
        .Field("JumpBtn", &UIGameInputPart::JumpBtn)
        .Field("Action1Btn", &UIGameInputPart::Action1Btn)
        .Field("Action1BtnIconImg", &UIGameInputPart::Action1BtnIconImg)
        .Field("Action2Btn", &UIGameInputPart::Action2Btn)
        .Field("Action2BtnIconImg", &UIGameInputPart::Action2BtnIconImg)
        .Field("Action1NotAvailable", &UIGameInputPart::Action1NotAvailable)
        .Field("Action2NotAvailable", &UIGameInputPart::Action2NotAvailable)
        .Field("HeroInteractionIcons", &UIGameInputPart::HeroInteractionIcons)
        .Field("HeroInteractionViewTemplate", &UIGameInputPart::HeroInteractionViewTemplate)
        .Field("ItemDatabase", &UIGameInputPart::ItemDatabase)
        .Field("FermaGunIcon", &UIGameInputPart::FermaGunIcon)
        .Field("MousePosition", &UIGameInputPart::MousePosition)
        .Field("TouchesPositions", &UIGameInputPart::TouchesPositions);
}

} // namespace Assets::Scripts::Core::UI
