/*
 * Turns the clicks of the object's buttons into one event. Awake hooks both kinds of button when
 * present, and either click ends in the same check of mClickedByMe before OnClickByTargetObject is
 * raised. ManualDown sets that flag and ManualUp clears it, so the two belong together as a pair.
 * OnDestroy undoes what Awake hooked up.
 */
#include "game/core/ui/layout/SelectableUIComponent.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void SelectableUIComponent::Awake() {
    if (auto* button = sceneObject().GetComponent<Host::Button>()) {
        mToolkitButton = button;
        mToolkitClick = button->onClick.Add([this] { OnBtnPressed(); });
    }
    if (auto* button = sceneObject().GetComponent<UIButton>())
        mButtonClick = button->OnClick.Subscribe([this](UIControl* control) { Button_OnClick(control); });
}

void SelectableUIComponent::OnDestroy() {
    // The handler captured this, so it has to leave the button's event before the component goes.
    // A null button or an empty token means there is nothing to remove.
    if (Host::Button* button = mToolkitButton.get(); button != nullptr && mToolkitClick)
        button->onClick.Remove(*mToolkitClick);
    mToolkitClick.reset();
    mToolkitButton.reset();
    mButtonClick.Reset();
}

std::string SelectableUIComponent::GetName() const {
    return Name.empty() ? sceneObject().name() : Name;
}

void SelectableUIComponent::ManualDown(Host::Object* sender) {
    // Stays set until ManualUp, so a real click arriving in between is not reported either.
    mClickedByMe = true;
    if (auto* button = sceneObject().GetComponent<UIButton>()) button->ManualPressDown(sender);
}

void SelectableUIComponent::ManualUp(Host::Object* sender) {
    // The release goes first: a click it raises during the call still finds the flag set and is
    // held back.
    if (auto* button = sceneObject().GetComponent<UIButton>()) button->ManualPressUp(sender);
    mClickedByMe = false;
}

void SelectableUIComponent::Select() {
    OnSelect.Raise(this);
}

void SelectableUIComponent::OnBtnPressed() {
    if (!mClickedByMe) OnClickByTargetObject.Raise(this);
}

void SelectableUIComponent::Button_OnClick(UIControl*) {
    if (!mClickedByMe) OnClickByTargetObject.Raise(this);
}

void SelectableUIComponent::Declare(ClassTable& table) {
    table.Class<SelectableUIComponent>("SelectableUIComponent")
        .Field("Name", &SelectableUIComponent::Name)
        .Field("SortIndex", &SelectableUIComponent::SortIndex)
        .Field("Left", &SelectableUIComponent::Left)
        .Field("Right", &SelectableUIComponent::Right)
        .Field("Top", &SelectableUIComponent::Top)
        .Field("Bottom", &SelectableUIComponent::Bottom)
        .Field("Transform", &SelectableUIComponent::Transform);
}

} // namespace Assets::Scripts::Core::UI
