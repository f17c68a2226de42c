#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/GuidEx.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class UIDialog;
class UIGamePanel;
class UIMonolog;
class UIWindow;

// The layer of the play screen in which speech and custom windows are shown next to objects of the world.
// Each show makes its own window at once; several may stand together, in order of creation.
class UIGameDialogPart : public Host::SceneComponent {
public:
    // The shortest time a dialog stays before the player can dismiss it.
    static constexpr float MinimalViewTime = 0.5f;

    // Template-set.
    UIGamePanel* Owner = nullptr;
    // Parent and coordinate space of the windows.
    Host::RectTransform* PanelRect = nullptr;
    UIDialog* DialogTemplate = nullptr;
    UIMonolog* MonologTemplate = nullptr;

    // While it is run: a dialog window with the text and colour at the anchor, which stays at least
    // MinimalViewTime of scaled time and then until the player's next action, and is then removed.
    Host::Routine ShowDialog(Nodus::GuidEx textId, Host::Color borderColor, Host::Transform* anchor);
    // A monolog window at once; it stays until HideMonolog.
    UIMonolog* ShowMonolog(const Nodus::GuidEx& textId, const Host::Color& borderColor, Host::Transform* anchor);
    void HideMonolog(UIMonolog* monolog);
    // A window made from the template at the anchor; it stays until HideWindow.
    UIWindow* ShowCustomWindow(const UIWindow& windowTemplate, Host::Transform* anchor);
    // Removes the window from the list and destroys it; one not in the list is left alone.
    void HideWindow(UIWindow* window);

    // Fly a card from one point to another over the time; the flight's window comes with the hand-over
    // windows, until then the routine only takes the time.
    Host::Routine TransferStoryCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId, float time);
    Host::Routine TransferCodeCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId, float time);

    // The windows shown now, oldest first.
    std::vector<UIWindow*> Windows() const;

    static void Declare(ClassTable& table);

private:
    UIWindow& MakeWindow(const UIWindow& windowTemplate, Host::Transform* anchor);
    // Ends on the next action the player starts.
    Host::Routine WaitForUserActivity();

    std::vector<Host::Ref<UIWindow>> mMonologInstances;
};

} // namespace Assets::Scripts::Core::UI
