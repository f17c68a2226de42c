/*
 * Lets the player arrange on-screen controls and set their common scale, and writes the result to
 * the touch store only on Apply. Show fills the slider from the store, places the items at their
 * defaults and then lays the stored positions over them. Slider moves and Reset change just what
 * is displayed, so closing without Apply leaves the store as it was. The camera's culling mask is
 * switched in Show and put back in Hide, so the two must come in pairs.
 */
#include "game/core/ui/inputsetup/UIScreenInputSetupPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserTouchInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupItem.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Slider.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

namespace {

const ApplicationController* Application() {
    return ApplicationController::Instance();
}

// Null when there is no application or it has no store; the panel then shows defaults and Apply
// saves nothing.
Storage::UserTouchInfo* TouchStore() {
    const ApplicationController* application = Application();
    return application != nullptr ? application->UserTouchInfo() : nullptr;
}

CameraController* Cameras() {
    const ApplicationController* application = Application();
    return application != nullptr ? application->CameraController() : nullptr;
}

// The first entry for an action wins; null means no defaults are set or the action has no entry.
const ScreenInputDefaults::Control* DefaultOf(const ScreenInputDefaults* defaults, Input::InputAction action) {
    if (defaults == nullptr) return nullptr;
    const auto found = std::find_if(defaults->Controls.begin(), defaults->Controls.end(),
                                    [&](const ScreenInputDefaults::Control& c) { return c.Action == action; });
    return found != defaults->Controls.end() ? &*found : nullptr;
}

} // namespace

void UIScreenInputSetupPanel::ReturnToPrevious() {
    UIPart* owner = GetOwner();
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(this);
}

float UIScreenInputSetupPanel::SliderValue() const {
    // Without a slider the default scale is both shown and stored.
    return ScaleSlider != nullptr ? ScaleSlider->value() : Storage::UserTouchInfo::DefaultScale;
}

void UIScreenInputSetupPanel::OnCreated() {
    UIPanel::OnCreated();
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (ApplyBtn != nullptr) ApplyBtn->OnClick.Add([this](UIControl*) { ApplyBtn_OnClick(); });
    if (ResetBtn != nullptr) ResetBtn->OnClick.Add([this](UIControl*) { ResetBtn_OnClick(); });
    if (ScaleSlider != nullptr) {
        ScaleSlider->SetRange(Storage::UserTouchInfo::MinScaleValue, Storage::UserTouchInfo::MaxScaleValue);
        // Added after the range is set, so a value change caused by the new range does not reach
        // this handler.
        ScaleSlider->onValueChanged.Add([this](float value) { UserTouchInfo_OnScaleChanged(value); });
    }
}

void UIScreenInputSetupPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    if (ScaleSlider != nullptr) {
        const Storage::UserTouchInfo* store = TouchStore();
        // Must precede ApplyConfig, which reads the scale from the slider and not from the store.
        // No notification is needed, since ApplyConfig scales the items itself.
        ScaleSlider->SetValueWithoutNotify(store != nullptr ? store->Scale() : Storage::UserTouchInfo::DefaultScale);
    }
    // Defaults go first so that items without a stored position return to their default place
    // instead of staying where an abandoned edit left them.
    ApplyDefaults();
    ApplyConfig();
    if (CameraController* cameras = Cameras()) {
        // Saved before the switch, because Hide restores exactly this value.
        mPreviousCullingMask = cameras->CullingMask();
        cameras->ChangeCullingMask(CullingTypes::DrawAllWithoutUI);
    }
}

void UIScreenInputSetupPanel::Hide() {
    if (CameraController* cameras = Cameras()) cameras->ChangeCullingMask(mPreviousCullingMask);
    UIPanel::Hide();
}

// An item whose action has no default keeps its position, but its scale is still set to 1.
void UIScreenInputSetupPanel::ApplyDefaults() {
    for (UIScreenInputSetupItem* item : Controls) {
        if (item == nullptr) continue;
        if (const ScreenInputDefaults::Control* control = DefaultOf(Defaults, item->Action))
            item->SetPosition(control->Position);
        item->SetLocalScale({1.0f, 1.0f});
    }
}

void UIScreenInputSetupPanel::ApplyConfig() {
    const Storage::UserTouchInfo* store = TouchStore();
    const float scale = SliderValue();
    for (UIScreenInputSetupItem* item : Controls) {
        if (item == nullptr) continue;
        // Without a store, or for an action not found in it, the item keeps the position it
        // already has; the scale is applied either way.
        if (store != nullptr)
            if (const std::optional<Storage::AreaPosition> stored = store->Find(item->Action))
                item->SetPosition({stored->Position().X, stored->Position().Y});
        item->SetLocalScale({scale, scale});
    }
}

void UIScreenInputSetupPanel::UserTouchInfo_OnScaleChanged(float scale) {
    for (UIScreenInputSetupItem* item : Controls)
        if (item != nullptr) item->SetLocalScale({scale, scale});
}

void UIScreenInputSetupPanel::ResetBtn_OnClick() {
    // Set silently, since ApplyDefaults sets the item scales itself. Nothing is stored until
    // Apply.
    if (ScaleSlider != nullptr) ScaleSlider->SetValueWithoutNotify(Storage::UserTouchInfo::DefaultScale);
    ApplyDefaults();
}

// Sorts the items by comparing them with the defaults, not with what was stored before. An item
// back at its default place, within the tolerance, goes to the removed list; one placed elsewhere
// goes to the changed list with its current position, even if it was not moved in this session.
void UIScreenInputSetupPanel::ApplyBtn_OnClick() {
    std::vector<Storage::AreaPosition> changed;
    std::vector<Input::InputAction> removed;
    for (const UIScreenInputSetupItem* item : Controls) {
        if (item == nullptr) continue;
        const ScreenInputDefaults::Control* control = DefaultOf(Defaults, item->Action);
        // A control without a default place is never stored.
        if (control == nullptr) continue;
        const Host::Vector2 position = item->Position();
        if (control->IsPositionEquals(position, ScreenInputDefaults::DefaultTolerance))
            removed.push_back(item->Action);
        else
            changed.emplace_back(item->Action, Nodus::Vector2f(position.x, position.y));
    }
    if (Storage::UserTouchInfo* store = TouchStore()) {
        store->Change(changed, removed);
        // Saved even when no item has moved; the scale is not compared with the default.
        store->SetScale(SliderValue());
    }
    ReturnToPrevious();
}

void UIScreenInputSetupPanel::Declare(ClassTable& table) {
    table.Class<UIScreenInputSetupPanel, UIPanel>("UIScreenInputSetupPanel")
        .Field("Defaults", &UIScreenInputSetupPanel::Defaults)
        .Field("Controls", &UIScreenInputSetupPanel::Controls)
        .Field("CloseBtn", &UIScreenInputSetupPanel::CloseBtn)
        .Field("ApplyBtn", &UIScreenInputSetupPanel::ApplyBtn)
        .Field("ResetBtn", &UIScreenInputSetupPanel::ResetBtn)
        .Field("ScaleSlider", &UIScreenInputSetupPanel::ScaleSlider);
}

} // namespace Assets::Scripts::Core::UI
