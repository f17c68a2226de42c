#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/IDialogLayer.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/ui/game/UITextWindow.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/GuidEx.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class UIGamePanel;
class UITransferItemWindow;

// The layer of the play screen in which speech, custom and hand-over windows are shown next to objects of
// the world. Each show makes its own window at once; several may stand together, in order of creation, and
// every frame they are placed again, newest first. The timed shows are routines that show nothing until the
// caller runs them; their waits and flights use scaled time, so they stand while the level is paused.
class UIGameDialogPart : public Host::SceneComponent,
                         public virtual Localization::ILocalizationSupport,
                         public Gameplay::IDialogLayer {
public:
    // The shortest time a dialog stays before the player can dismiss it.
    static constexpr float MinimalViewTime = 0.5f;

    // Template-set.
    UIGamePanel* Owner = nullptr;
    // Parent and coordinate space of the windows.
    Host::RectTransform* PanelRect = nullptr;
    UIDialog* DialogTemplate = nullptr;
    UIMonolog* MonologTemplate = nullptr;
    UITransferItemWindow* TransferItemTemplate = nullptr;
    // The icon of an id the catalogues do not know.
    Host::Sprite* UnknownItemIcon = nullptr;

    // A dialog window with the text and colour at the anchor, which stays at least MinimalViewTime and then
    // until the player's next activity, and is then removed.
    Host::Routine ShowDialog(Nodus::GuidEx textId, Host::Color borderColor, Host::Transform* anchor) override;
    // A monolog window at once; it stays until HideMonolog.
    UIMonolog* ShowMonolog(const Nodus::GuidEx& textId, const Host::Color& borderColor,
                           Host::Transform* anchor) override;
    void HideMonolog(UIMonolog* monolog);
    // A window made from the template (a UIWindow) at the anchor; it stays until HideWindow.
    UIWindow* ShowCustomWindow(const Gameplay::IDialogWindow& windowTemplate,
                               Host::Transform* anchor) override;
    // Removes the window from the list and destroys its object; one not in the list is only destroyed.
    void HideWindow(Gameplay::IDialogWindow* window) override;

    // Flies the quest item's icon, plays the completion sound, waits for the player and removes the window.
    Host::Routine TransferAnItem(Host::Transform* from, Host::Transform* to, Nodus::GuidEx itemId,
                                 float time) override;
    // Fly the card's icon (a code card's with its colour mask) and remove the window on arrival.
    Host::Routine TransferStoryCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                    float time) override;
    Host::Routine TransferCodeCard(Host::Transform* from, Host::Transform* to, Nodus::GuidEx cardId,
                                   float time) override;

    // Every window shows its content again in the new language.
    void ChangeLocalization() override;

    // The windows shown now, oldest first.
    std::vector<UIWindow*> Windows() const;
    // The same into the list, emptied first: a caller asking every frame reuses its list.
    void Windows(std::vector<UIWindow*>& into) const;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIWindow& MakeWindow(const UIWindow& windowTemplate, Host::Transform* anchor);
    UITransferItemWindow& MakeTransfer(Host::Transform* from, Host::Transform* to, Host::Sprite* icon, float time,
                                       Host::Sprite* mask, int color);
    void SetContinueAvailable(bool available) const;
    Host::Routine Transfer(Host::Transform* from, Host::Transform* to, Host::Sprite* icon, float time,
                           Host::Sprite* mask, int color, bool waitForPlayer);

    std::vector<Host::Ref<UIWindow>> mMonologInstances;
    bool mListening = false;
};

} // namespace Assets::Scripts::Core::UI
