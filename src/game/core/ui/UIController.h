#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <vector>

#include "nodus/base/Event.h"
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

class UICommonPart;

// The interface's standard sounds.
enum class StandardSounds : std::int32_t { ButtonDown = 0, ButtonUp = 1, CursorMove = 2 };

class UIDarknessEffect;
class UIPanel;
class UIPart;

// The interface root: it holds the registered parts, the stack of full-screen panels, of which only the top
// one is shown, and the stack of popups lying over the top panel.
class UIController : public Host::SceneComponent {
public:
    // Template-set: where registered parts are kept; this object without one.
    Host::Transform* Storage = nullptr;
    // Template-set: the interface canvas, whose render mode and camera the screenshot borrows.
    Host::Canvas* Canvas = nullptr;
    // Template-set: the full-screen fade and the panels every scene shares.
    UIDarknessEffect* DarknessEffect = nullptr;
    UICommonPart* CommonPart = nullptr;
    // Template-set: the source of the standard sounds and their clips.
    Host::AudioSource* StandardSoundSource = nullptr;
    const Host::AudioClip* ButtonDownSound = nullptr;
    const Host::AudioClip* ButtonUpSound = nullptr;
    const Host::AudioClip* CursorMoveSound = nullptr;

    // Gives the standard-sound source the sound's clip and plays it; raises OnStandardSound either way.
    void PlaySound(StandardSounds sound);
    Nodus::Event<StandardSounds> OnStandardSound;

    // Start-up of the root, once the application has made it: the common part joins the registered parts.
    void ManualAwake();
    bool IsAwake() const { return mAwake; }

    // Sets the part's controller and keeps the part under Storage.
    void RegisterPart(UIPart& part);
    // Hides and removes every panel the part owns, top first, then detaches the part.
    void UnregisterPart(UIPart& part);

    // Hides the popups and makes the panel the top one (the top one covered by popups is only shown again for
    // the sender): a panel already in the stack becomes the top again (those above it are
    // dropped and the former top hidden), otherwise it is pushed over the former top, which is hidden. The
    // panel is then parented under the root, stretched to the full screen, switched on and shown for the
    // sender. No panel only logs "Panel is null.".
    void Show(UIPanel* panel, Host::Object* sender = nullptr);
    // Takes the panel out of the stack, deactivates it if active, hides it, switches it off and puts it back
    // under its owner part; the top one takes the popups with it. A panel not in the stack only logs an error.
    void Hide(UIPanel* panel);
    // Hides every popup and then every panel, top first.
    void HideAll();
    // Shows the panel as a popup over the top popup, or the top panel when there is none; the covered one stops
    // taking input but stays visible. Fails with IndexOutOfRangeException when no panel is shown.
    void ShowPopup(UIPanel* panel, Host::Object* sender = nullptr);
    // With popups open: hides them all, newest first, and shows the top panel again for the sender. Without:
    // hides the top panel and shows the one below it, if any. Fails with IndexOutOfRangeException when no
    // panel is shown.
    void ReturnToPreviousPanel(Host::Object* sender = nullptr);

    // The live panels of the stack, bottom first.
    std::vector<UIPanel*> Panels() const;
    UIPanel* Top() const;
    // The live popups, oldest first.
    std::vector<UIPanel*> Popups() const;

    static void Declare(ClassTable& table);

private:
    static void HidePanel(UIPanel& panel);
    // Parents the panel under the root over everything, stretched to the full screen, switched on and shown.
    void ShowPanel(UIPanel& panel, Host::Object* sender);
    void HidePopups();
    // Drops the entries of panels destroyed meanwhile.
    void Prune();

    // Watched: a panel may be destroyed while it is in the stack.
    std::vector<Host::Ref<UIPanel>> mPanels;
    std::vector<Host::Ref<UIPanel>> mPopups;
    bool mAwake = false;
};

} // namespace Assets::Scripts::Core::UI
