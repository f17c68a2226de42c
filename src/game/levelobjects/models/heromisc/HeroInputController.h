#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/input/InputAction.h"
#include "game/core/input/InputFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// How a held jump key reaches the machine: Click holds "ButtonJump" while the key is down; SeparatedClick
// gives one pulse per press, and a new jump needs a new press.
enum class BtnPressMode : std::int32_t {
    Click = 0,
    SeparatedClick = 1,
};

// The hero's input part, beside the hero model: it writes the input manager's action bits into the six
// button variables of the hero machine while hero input is on. Holders (the level, a script, a panel) turn
// the input on or off; the newest holder's word counts, and with no holder the input is off.
//
// Jump in SeparatedClick mode, Shot and Use are pulses: a press stays true for at least one machine update,
// and is cleared by the per-step work that follows it. The per-step work runs in the hero's step, before the
// machines, so a press made since the last step is left for this step's machine update to see.
class HeroInputController : public Host::SceneComponent, public Nodus::Object, public Common::ISecondary {
public:
    HeroInputController();
    ~HeroInputController() override;

    // Raised after every evaluation of the holders, with the state before it.
    Nodus::Event<bool> OnLockInputStateChanged;
    // Raised whenever ChangeSitDownBtnState writes "ButtonCrouch".
    Nodus::Event<> OnSitDownBtnChanged;

    // Editor-set.
    HeroModel* Model = nullptr;
    // Developer toggles that hold a button down while set.
    bool DebugMoveRight = false;
    bool DebugMoveLeft = false;
    bool DebugJump = false;
    bool DebugSitDown = false;
    bool DebugActionType1 = false;
    bool DebugActionType2 = false;
    BtnPressMode JumpBtnMode = BtnPressMode::Click;

    bool Enable() const { return mEnable; }
    // On: listens to the input manager and takes the keys held now as just pressed. Off: every button is
    // released (no crouch event) and the listening stops.
    void SetEnable(bool value);
    // The value of "ButtonCrouch"; false before the part is enabled.
    bool SitDownBtnState() const;

    // Replaces the holder's entry in place, else appends one; holders are compared by identity.
    void OverrideEnableState(bool state, const void* holder);
    // ArgumentOutOfRangeException for a holder without an entry, before anything changes.
    void StopOverrideEnableState(const void* holder);
    bool HasOverrideEnableState(const void* holder) const;
    // The last entry's state, off without entries; raises OnLockInputStateChanged every time.
    void UpdateOverrideEnableState();

    void ChangeSitDownBtnState(bool value);
    void Unsubscribe();
    // Releases the six buttons, without the crouch event.
    void Reset();
    // Releases the shot and use buttons.
    void ResetNonMovableActions();
    // The per-step work, from the hero's step.
    void ManagedFixedUpdate();

    // Opens a handle on the hero's machine and takes the button variables; a missing one fails with the
    // machine's "parameter not found: " and the name.
    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    std::string ToString() const override { return "HeroInputController"; }

    static void Declare(ClassTable& table);

protected:
    // The developer toggles, once per displayed frame.
    void Update() override;

private:
    struct Holder {
        bool State = false;
        const void* Object = nullptr;
    };

    void Subscribe();
    void OnStarted(Core::Input::InputAction actions);
    void OnEnded(Core::Input::InputAction actions);
    void Set(Nodus::StateMachine::SmBool* button, bool value);
    void SetAll(bool value);
    Core::Input::InputManager* Manager() const;

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    bool mEnable = false;
    bool mNeedToResetJumpBtn = false;
    bool mNeedToResetAction1Btn = false;
    bool mNeedToResetAction2Btn = false;
    // A pulse pressed since the last step: this step's machine update sees it before anything clears it.
    bool mJumpPressFresh = false;
    bool mAction1PressFresh = false;
    bool mAction2PressFresh = false;
    Nodus::StateMachine::SmBool* ButtonLeft = nullptr;
    Nodus::StateMachine::SmBool* ButtonRight = nullptr;
    Nodus::StateMachine::SmBool* ButtonJump = nullptr;
    Nodus::StateMachine::SmBool* ButtonCrouch = nullptr;
    Nodus::StateMachine::SmBool* ButtonCreateFerma = nullptr;
    Nodus::StateMachine::SmBool* UseAddsBtn = nullptr;
    bool mJumpActionEnded = true;
    std::vector<Holder> mEnableStateHolders;
    // One per developer toggle, in the order of the fields above: the toggle was on in an earlier frame.
    bool mNeedResetDebugMoveRight = false;
    bool mNeedResetDebugMoveLeft = false;
    bool mNeedResetDebugJump = false;
    bool mNeedResetDebugSitDown = false;
    bool mNeedResetDebugActionType1 = false;
    bool mNeedResetDebugActionType2 = false;

    // The manager listened to, while listening.
    Core::Input::InputManager* mListened = nullptr;
    Nodus::Subscription mStarted;
    Nodus::Subscription mEnded;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
