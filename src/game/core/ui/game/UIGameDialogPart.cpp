#include "game/core/ui/game/UIGameDialogPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/game/UITextWindow.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {

namespace {

// The input the level's objects get, else the application's.
Input::InputManager* PlayerInput(const UIGamePanel* panel) {
    const auto* part = panel != nullptr ? dynamic_cast<const UILevelPart*>(panel->GetOwner()) : nullptr;
    if (part != nullptr && part->Target != nullptr && part->Target->Services().InputManager != nullptr)
        return part->Target->Services().InputManager;
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->InputManager() : nullptr;
}

// Leaves the input manager when the waiting routine ends, also when it is stopped.
struct ActivityWatch {
    Input::InputManager* Input = nullptr;
    Nodus::EventToken Token = 0;
    bool Acted = false;

    ActivityWatch(const ActivityWatch&) = delete;
    ActivityWatch& operator=(const ActivityWatch&) = delete;
    explicit ActivityWatch(Input::InputManager* input) : Input(input) {
        if (Input != nullptr) Token = Input->OnInputActionStarted.Add([this](Input::InputAction) { Acted = true; });
    }
    ~ActivityWatch() {
        if (Input != nullptr) Input->OnInputActionStarted.Remove(Token);
    }
};

} // namespace

UIWindow& UIGameDialogPart::MakeWindow(const UIWindow& windowTemplate, Host::Transform* anchor) {
    sceneObject().SetActive(true);
    UIWindow* window = Host::Instantiate(windowTemplate);
    mMonologInstances.emplace_back(window);
    window->Init(this, PanelRect, anchor);
    return *window;
}

Host::Routine UIGameDialogPart::ShowDialog(Nodus::GuidEx textId, Host::Color borderColor, Host::Transform* anchor) {
    if (DialogTemplate == nullptr) throw Nodus::NullReferenceException();
    auto& dialog = static_cast<UIDialog&>(MakeWindow(*DialogTemplate, anchor));
    dialog.SetTextId(textId);
    dialog.SetBorderColor(borderColor);
    const Host::Ref<UIDialog> window(&dialog);
    const Host::Ref<UIGameDialogPart> self(this);
    co_await Host::WaitForSeconds{MinimalViewTime};
    co_await WaitForUserActivity();
    if (self && window) HideWindow(window.get());
}

UIMonolog* UIGameDialogPart::ShowMonolog(const Nodus::GuidEx& textId, const Host::Color& borderColor,
                                         Host::Transform* anchor) {
    if (MonologTemplate == nullptr) throw Nodus::NullReferenceException();
    auto& monolog = static_cast<UIMonolog&>(MakeWindow(*MonologTemplate, anchor));
    monolog.SetTextId(textId);
    monolog.SetBorderColor(borderColor);
    return &monolog;
}

void UIGameDialogPart::HideMonolog(UIMonolog* monolog) {
    HideWindow(monolog);
}

UIWindow* UIGameDialogPart::ShowCustomWindow(const UIWindow& windowTemplate, Host::Transform* anchor) {
    return &MakeWindow(windowTemplate, anchor);
}

void UIGameDialogPart::HideWindow(UIWindow* window) {
    const auto at = std::find(mMonologInstances.begin(), mMonologInstances.end(), window);
    if (window == nullptr || at == mMonologInstances.end()) return;
    mMonologInstances.erase(at);
    Host::Destroy(&window->sceneObject());
}

std::vector<UIWindow*> UIGameDialogPart::Windows() const {
    std::vector<UIWindow*> windows;
    for (const Host::Ref<UIWindow>& window : mMonologInstances)
        if (UIWindow* live = window.get()) windows.push_back(live);
    return windows;
}

Host::Routine UIGameDialogPart::TransferStoryCard(Host::Transform*, Host::Transform*, Nodus::GuidEx, float time) {
    co_await Host::WaitForSeconds{time};
}

Host::Routine UIGameDialogPart::TransferCodeCard(Host::Transform*, Host::Transform*, Nodus::GuidEx, float time) {
    co_await Host::WaitForSeconds{time};
}

Host::Routine UIGameDialogPart::WaitForUserActivity() {
    const ActivityWatch watch(PlayerInput(Owner));
    co_await Host::WaitUntil{[&watch] { return watch.Acted; }};
}

void UIGameDialogPart::Declare(ClassTable& table) {
    table.Class<UIGameDialogPart>("UIGameDialogPart")
        .Field("Owner", &UIGameDialogPart::Owner)
        .Field("PanelRect", &UIGameDialogPart::PanelRect)
        .Field("DialogTemplate", &UIGameDialogPart::DialogTemplate)
        .Field("MonologTemplate", &UIGameDialogPart::MonologTemplate);
}

} // namespace Assets::Scripts::Core::UI
