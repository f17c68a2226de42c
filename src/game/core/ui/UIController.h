#pragma once

#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/input/InputFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <vector>

#include "nodus/base/Event.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Common::Shared {
class FPSDisplayMinAlloc;
}
namespace Assets::Scripts::Core::Storage {
class UserSettingsInfo;
}
namespace Assets::Scripts::DevTools {
class UIAppConsole;
class UIMiniAppConsole;
}
namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::Core::UI {

class UICommonPart;

// The interface's standard sounds.
enum class StandardSounds : std::int32_t { ButtonDown = 0, ButtonUp = 1, CursorMove = 2 };

class UIDarknessEffect;
class UIPanel;
class UIPart;

// The interface root. It keeps a stack of full-screen panels, of which only the top one is shown, and a
// stack of popups over it: what lies below a popup stays visible but takes no input. Shown panels live
// under Root; hidden ones are parked, inactive, under their owner part.
class UIController : public Host::SceneComponent, public Gameplay::IInterfaceRoot {
public:
    static constexpr float SelectionCursorBorderSize = 10.0f;

    // How a panel joins the stacks: as the new full-screen panel, as a popup over what is shown, or in place
    // of the top popup.
    enum class PopupMode : std::int32_t { None = 0, New = 1, Replace = 2 };

    // Template-set: the interface canvas, whose render mode and camera the screenshot borrows.
    Host::Canvas* Canvas = nullptr;
    // Template-set: where registered parts are kept, and where shown panels go; this object without them.
    Host::Transform* StorageRoot = nullptr;
    Host::Transform* Root = nullptr;
    // Template-set: the pointer hit testing of the canvas.
    Host::EventSystem* Raycaster = nullptr;
    // Template-set: the panels every scene shares and the full-screen fade of level loads.
    UICommonPart* CommonPart = nullptr;
    UIDarknessEffect* DarknessEffect = nullptr;
    // Template-set: the log console and the small button that opens it.
    DevTools::UIAppConsole* AppConsole = nullptr;
    DevTools::UIMiniAppConsole* MiniAppConsole = nullptr;
    // Template-set: the frame a panel puts around its selected control.
    Host::SceneObject* SelectionCursorTemplate = nullptr;
    Common::Shared::FPSDisplayMinAlloc* FPSLabel = nullptr;
    // Template-set: the source of the standard sounds and their clips.
    Effects::AudioSourceExtended* StandardSoundsSource = nullptr;
    const Host::AudioClip* CursorMove = nullptr;
    const Host::AudioClip* ButtonDown = nullptr;
    const Host::AudioClip* ButtonUp = nullptr;

    // The cursor state a deactivated panel hands to the next panel shown.
    bool SelectionCursorActivatedLastValue = false;

    // Gives the standard-sound source the clip and plays it at once.
    void PlaySound(const Host::AudioClip* clip);
    // The sound's clip; a value outside the three replays whatever clip the source holds. Raises
    // OnStandardSound either way.
    void PlaySound(StandardSounds sound);
    Nodus::Event<StandardSounds> OnStandardSound;

    // Wakes the consoles, follows the FPS and debug settings and joins the common part to the registered
    // parts.
    void ManualAwake();
    bool IsAwake() const { return mAwake; }

    // Sets the part's controller and keeps the part under StorageRoot.
    void RegisterPart(UIPart& part);
    // Hides and removes every panel the part owns, wherever it is in the stacks, top first; nothing is shown
    // again. Then detaches the part.
    void UnregisterPart(UIPart& part);

    void Show(UIPanel* panel, Host::Object* userData = nullptr);
    void ShowPopup(UIPanel* panel, Host::Object* userData = nullptr);
    void ShowPopupWithReplace(UIPanel* panel, Host::Object* userData = nullptr);
    // No panel only logs "Panel is null.". A popup needs a panel under it: with both stacks empty it fails
    // with IndexOutOfRangeException, changing nothing.
    void ShowUIMenu(UIPanel* panel, PopupMode popupMode, Host::Object* userData = nullptr);
    // With popups: hides them all and shows the top panel again; without: hides the top panel and shows the
    // one below. Empty stacks fail with IndexOutOfRangeException.
    void ReturnToPreviousPanel(Host::Object* userData = nullptr);
    // Steps back one popup at a time.
    void ReturnToPreviousPopupPanel(Host::Object* userData = nullptr);
    // A panel not in the panel stack (none: destroyed) fails with InvalidOperationException, changing
    // nothing. A covered panel leaves the stack silently; the top one takes the popups with it and nothing
    // else is shown.
    void Hide(UIPanel* panel);
    // Hides every popup, then every panel, top first.
    void HideAll();

    // DarknessEffect.
    Gameplay::IScreenFade* ScreenFade() const override;
    // The panel (a UIHeroInteraction) takes the owner (a UILevelPart, or none) and is shown.
    void ShowLentPanel(Gameplay::ILentPanel& panel, Gameplay::ILevelInterface* owner,
                       Host::Object* sender) override;
    void ShowLentPopup(Gameplay::ILentPanel& panel, Gameplay::ILevelInterface* owner) override;
    void CloseLentPopup(Gameplay::ILentPanel& panel) override;
    Nodus::Event<UIPanel*>* ScreenInputSetupHidden() override;
    void ShowScreenInputSetup(Host::Object* sender) override;
    Nodus::Event<UIPanel*>* AttentionHidden() override;
    void ShowAttention(Host::Object* sender) override;
    Nodus::Event<UIPanel*>* RateUsHidden() override;
    void ShowRateUs(Host::Object* sender) override;
    bool RatingConfirmed() const override;

    void PureShowPanel(UIPanel& panel, Host::Object* userData);
    void PureHidePanel(UIPanel& panel);
    void PureActivatePanel(UIPanel& panel, Host::Object* userData);

    // The live panels of each stack, bottom first.
    std::vector<UIPanel*> Panels() const;
    std::vector<UIPanel*> Popups() const;
    UIPanel* Top() const;
    // The panel taking input: the top popup, else the top panel.
    UIPanel* ActivePanel() const;

    // Where shown panels take their input from: the application's manager and provider unless set by hand
    // (tests of the interface).
    Input::InputManager* InputManager() const;
    Input::InputProvider* InputProvider() const;
    void SetInput(Input::InputManager* manager, Input::InputProvider* provider);
    bool InputSetByHand() const { return mInputSet; }

    // For observers of the interface: after each operation that changed the stacks, when a panel becomes
    // active, and when a panel's selection frame comes up or moves (panel, control).
    Nodus::Event<> OnStacksChanged;
    Nodus::Event<UIPanel*> OnPanelActivated;
    Nodus::Event<UIPanel*, UIControl*> OnSelectionCursorPlaced;

    static void Declare(ClassTable& table);

protected:
    void OnDestroy() override;

private:
    void HideAllPopups();
    // Drops the entries of panels destroyed meanwhile.
    void Prune();
    void ApplyShowFps();
    void ApplyDebug();

    // Watched: a panel may be destroyed while it is in a stack.
    std::vector<Host::Ref<UIPanel>> mPopupPanelsStack;
    std::vector<Host::Ref<UIPanel>> mPanelsStack;
    bool mAwake = false;
    bool mInputSet = false;
    Input::InputManager* mInputManager = nullptr;
    Host::Ref<Input::InputProvider> mInputProvider;
    Storage::UserSettingsInfo* mSettings = nullptr;
    Nodus::Subscription mShowFpsChanged;
    Nodus::Subscription mDebugChanged;
    Nodus::Subscription mConsoleClick;
};

} // namespace Assets::Scripts::Core::UI
