/*
 * Presses the game's on-screen buttons and clicks on its interface on behalf of the input script,
 * and reports the button presses that result. PlayStart must run first: it registers this object
 * with the script devices, finds the event system and collects the buttons of the active level's
 * game panel. After that Hold queues touches on a button's own touch screen device, while Click
 * sends a press and a release straight to the event system. The printed press comes from the
 * button's own state change, not from Hold, so it shows that the touch arrived.
 */
#include "game/devtools/ScreenControlsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/devtools/ScriptDevices.h"
#include "host/content/Cloner.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/input/InputSystem.h"
#include "host/input/Touchscreen.h"
#include "host/time/Time.h"
#include "host/ui/EventSystem.h"
#include "host/ui/RectTransform.h"

#include <fmt/core.h>

#include <cstring>
#include <ostream>

namespace Assets::Scripts::DevTools {
namespace {

using Core::Input::ScreenInputDeviceButtons;
using Core::UI::UIScreenInputButton;

// The last frame's press of the pointer is its state; the system applies it at its next update.
void SendTouch(Host::Touchscreen& finger, Host::Vector2 at, bool pressed) {
    // The state is raw bytes: x as a float at offset 0, y at 4, and the pressed flag at
    // ButtonsOffset. The rest stays zero.
    std::vector<std::uint8_t> state(Host::Pointer::StateSize, 0);
    std::memcpy(state.data(), &at.x, sizeof(float));
    std::memcpy(state.data() + 4, &at.y, sizeof(float));
    state[Host::Pointer::ButtonsOffset] = pressed ? 1 : 0;
    if (Host::InputSystem* system = finger.system()) system->QueueStateEvent(finger, state);
}

} // namespace

std::string_view ScreenControlsReport::ActionOf(ScreenInputDeviceButtons button) {
    switch (button) {
    case ScreenInputDeviceButtons::Left:
        return "MoveLeft";
    case ScreenInputDeviceButtons::Right:
        return "MoveRight";
    case ScreenInputDeviceButtons::SitDown:
        return "SitDown";
    case ScreenInputDeviceButtons::Jump:
        return "Jump";
    case ScreenInputDeviceButtons::Action1:
        return "Action1";
    case ScreenInputDeviceButtons::Action2:
        return "Action2";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

void ScreenControlsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    // Set before Watch, whose callbacks subtract it from the clock.
    mStart = run.PlayStart;
    if (run.Devices != nullptr) run.Devices->UseScreenControls(this);
    if (run.Controller != nullptr) Watch(*run.Controller);
    mOut << fmt::format("on-screen buttons: {}\n", mButtons.size());
}

void ScreenControlsReport::Watch(const Core::ApplicationController& controller) {
    if (Core::UI::UIController* root = controller.UIController())
        mEvents = root->sceneObject().GetComponent<Host::EventSystem>();
    // A level of another type, or one without a game panel, leaves the list empty. The count
    // printed is then 0 and Hold returns false.
    const auto* level = dynamic_cast<const Core::Gameplay::Level*>(controller.ActiveLevel());
    const Core::UI::UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    Core::UI::UIGamePanel* panel = part != nullptr ? part->GamePanel : nullptr;
    // The runner plays as on a phone, whatever platform it stands for.
    if (panel != nullptr) panel->ShowScreenControls(true);
    if (panel != nullptr)
        for (UIScreenInputButton* button : panel->sceneObject().GetComponentsInChildren<UIScreenInputButton>(true)) {
            Nodus::Subscription pressed =
                button->OnPressStateChanged.Subscribe([this](UIScreenInputButton* b) {
                    // The event also comes on release, which is not reported.
                    if (!b->IsPressed()) return;
                    const double now = Host::Engine::Current().time().unscaledTimeAsDouble();
                    mOut << fmt::format("on-screen button {} pressed at {:.3f} s\n", ActionOf(b->Button),
                                        now - mStart);
                });
            mButtons.push_back({button, std::move(pressed), nullptr});
        }
}

ScreenControlsReport::~ScreenControlsReport() {
    // The input system may already be gone, in which case there is no device to remove. The
    // subscriptions are reset either way, since their callbacks capture this object.
    Host::InputSystem* system = Host::InputSystem::TryActive();
    for (Watched& watched : mButtons) {
        watched.PressStateChanged.Reset();
        if (watched.Finger != nullptr && system != nullptr) system->RemoveDevice(*watched.Finger);
    }
}

ScreenControlsReport::Watched* ScreenControlsReport::Find(ScreenInputDeviceButtons button) {
    // A button destroyed since play started reads as null and is passed over.
    for (Watched& watched : mButtons)
        if (const UIScreenInputButton* b = watched.Button.get(); b != nullptr && b->Button == button) return &watched;
    return nullptr;
}

bool ScreenControlsReport::Hold(ScreenInputDeviceButtons button, bool held) {
    Watched* watched = Find(button);
    const Host::RectTransform* rect = watched != nullptr ? watched->Button->RectTransform() : nullptr;
    if (rect == nullptr) return false;
    // The finger is added at the button's first use and kept for later ones, so a release goes to
    // the same device as its press. One device per button lets several be held at once.
    if (watched->Finger == nullptr) {
        Host::InputSystem& system = Host::InputSystem::Active();
        watched->Finger = &system.AddDevice<Host::Touchscreen>(fmt::format("ScriptFinger{}", static_cast<int>(button)));
    }
    // The centre is worked out anew at each call, so the touch follows a button that has moved.
    SendTouch(*watched->Finger, rect->ScreenRect().center(), held);
    return true;
}

ScreenControlsReport::ClickOutcome ScreenControlsReport::Click(Host::Vector2 screenPoint,
                                                               const Pressed& pressed) {
    Host::EventSystem* events = mEvents.get();
    // Returns with Sent false and without calling pressed, so the caller has to report this case
    // itself.
    if (events == nullptr) return {};
    // A pointer of the runner's own, apart from the mouse and the touch screen the system reads.
    constexpr int ScriptPointer = 7;
    events->ProcessPointer(ScriptPointer, true, screenPoint);
    // Named before the release, which may take the object away.
    const Host::PointerEventData* pointer = events->Pointer(ScriptPointer);
    const Host::SceneObject* took = pointer != nullptr ? pointer->pointerPress.get() : nullptr;
    ClickOutcome outcome{true,
                         took != nullptr ? Host::Cloner::NameWithoutClones(took->name()) : std::string()};
    if (pressed) pressed(outcome);
    events->ProcessPointer(ScriptPointer, false, screenPoint);
    return outcome;
}

} // namespace Assets::Scripts::DevTools
