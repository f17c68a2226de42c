/*
 * Turns input manager events into values of the hero machine's button variables. Holders decide
 * whether input is on; turning it on subscribes to the manager, whose start and end events write
 * buttons or leave flags that ManagedFixedUpdate settles in a later step. The machine handle comes
 * with OnManagedEnable, and until then the button pointers are null and writes are skipped. Input
 * may be switched on before that, in which case listening begins once the buttons are there.
 */
#include "game/levelobjects/models/heromisc/HeroInputController.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/input/InputManager.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Ref.h"
#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

using Core::Input::InputAction;
using Core::Input::InputManager;

HeroInputController::HeroInputController() = default;

HeroInputController::~HeroInputController() = default;

// Replacing in place keeps the holder's rank. With A on and then B off, a second call from A
// changes A's entry but the input stays off, because B is still last.
void HeroInputController::OverrideEnableState(bool state, const void* holder) {
    const auto it = std::find_if(mEnableStateHolders.begin(), mEnableStateHolders.end(),
                                 [holder](const Holder& entry) { return entry.Object == holder; });
    if (it != mEnableStateHolders.end())
        *it = {state, holder};
    else
        mEnableStateHolders.push_back({state, holder});
    UpdateOverrideEnableState();
}

// Removing the last entry hands the decision to the one before it: with A on and B off, the input
// comes on again when B stops.
void HeroInputController::StopOverrideEnableState(const void* holder) {
    const auto it = std::find_if(mEnableStateHolders.begin(), mEnableStateHolders.end(),
                                 [holder](const Holder& entry) { return entry.Object == holder; });
    if (it == mEnableStateHolders.end()) throw Nodus::ArgumentOutOfRangeException();
    mEnableStateHolders.erase(it);
    UpdateOverrideEnableState();
}

bool HeroInputController::HasOverrideEnableState(const void* holder) const {
    return std::any_of(mEnableStateHolders.begin(), mEnableStateHolders.end(),
                       [holder](const Holder& entry) { return entry.Object == holder; });
}

void HeroInputController::UpdateOverrideEnableState() {
    const bool enabled = !mEnableStateHolders.empty() && mEnableStateHolders.back().State;
    // Read before SetEnable changes it; a subscriber gets the old state as the argument and can
    // read the new one from Enable().
    const bool previous = mEnable;
    SetEnable(enabled);
    OnLockInputStateChanged.Raise(previous);
}

void HeroInputController::SetEnable(bool value) {
    // Holder changes that leave the result the same end here, so held buttons are not released and
    // keys are not taken as pressed again.
    if (value == mEnable) return;
    mEnable = value;
    if (value) {
        // Only a part that is up listens: a hold let go while the hero goes down (a walk cut short by the
        // level's teardown) must not subscribe again after the part let go of the manager.
        if (!mMachine) return;
        Subscribe();
        if (mListened != nullptr) OnStarted(mListened->Actions());
    } else {
        // Has to come while the button pointers are still valid, and clears the fresh marks so
        // that no press from before the switch-off counts as new afterwards.
        SetAll(false);
        mJumpPressFresh = mAction1PressFresh = mAction2PressFresh = false;
        Unsubscribe();
    }
}

bool HeroInputController::SitDownBtnState() const {
    return ButtonCrouch != nullptr && ButtonCrouch->Get();
}

void HeroInputController::ChangeSitDownBtnState(bool value) {
    Set(ButtonCrouch, value);
    OnSitDownBtnChanged.Raise();
}

InputManager* HeroInputController::Manager() const {
    if (Model == nullptr || Model->Level() == nullptr) return nullptr;
    return Model->Level()->Services().InputManager;
}

void HeroInputController::Subscribe() {
    // A non-null mListened means the subscriptions exist, which prevents a second pair. With no
    // manager it stays null, so a later call can try again.
    if (mListened != nullptr) return;
    InputManager* manager = Manager();
    if (manager == nullptr) return;
    mListened = manager;
    // Watched: the manager may outlive a part whose scene went without its teardown.
    const Host::Ref<HeroInputController> self(this);
    mStarted = manager->OnInputActionStarted.Subscribe([self](InputAction actions) {
        if (HeroInputController* part = self.get()) part->OnStarted(actions);
    });
    mEnded = manager->OnInputActionEnded.Subscribe([self](InputAction actions) {
        if (HeroInputController* part = self.get()) part->OnEnded(actions);
    });
}

void HeroInputController::Unsubscribe() {
    if (mListened == nullptr) return;
    mStarted.Reset();
    mEnded.Reset();
    mListened = nullptr;
}

void HeroInputController::OnStarted(InputAction actions) {
    if (InputManager::HasAction(actions, InputAction::MoveLeft)) Set(ButtonLeft, true);
    if (InputManager::HasAction(actions, InputAction::MoveRight)) Set(ButtonRight, true);
    if (InputManager::HasAction(actions, InputAction::Jump)) {
        if (JumpBtnMode == BtnPressMode::Click) {
            // Click mode writes the key state directly here and in OnEnded, so the per-step work
            // has nothing to do for it.
            Set(ButtonJump, true);
        } else if (mJumpActionEnded) {
            // Blocks further pulses until OnEnded reports the release, so a repeated start event
            // for a held key does not jump again.
            mJumpActionEnded = false;
            Set(ButtonJump, true);
            mJumpPressFresh = true;
        }
    }
    if (InputManager::HasAction(actions, InputAction::Crouch)) ChangeSitDownBtnState(true);
    if (InputManager::HasAction(actions, InputAction::Shot)) {
        Set(ButtonCreateFerma, true);
        mAction1PressFresh = true;
    }
    if (InputManager::HasAction(actions, InputAction::Use)) {
        Set(UseAddsBtn, true);
        mAction2PressFresh = true;
    }
}

// Movement, crouch and Click jumps are released at once. For the pulses only a flag is set,
// because a key pressed and released between two steps would otherwise be false again before the
// machine saw it.
void HeroInputController::OnEnded(InputAction actions) {
    if (InputManager::HasAction(actions, InputAction::MoveLeft)) Set(ButtonLeft, false);
    if (InputManager::HasAction(actions, InputAction::MoveRight)) Set(ButtonRight, false);
    if (InputManager::HasAction(actions, InputAction::Jump)) {
        if (JumpBtnMode == BtnPressMode::Click) {
            Set(ButtonJump, false);
        } else {
            mJumpActionEnded = true;
            mNeedToResetJumpBtn = true;
        }
    }
    if (InputManager::HasAction(actions, InputAction::Crouch)) ChangeSitDownBtnState(false);
    if (InputManager::HasAction(actions, InputAction::Shot)) mNeedToResetAction1Btn = true;
    if (InputManager::HasAction(actions, InputAction::Use)) mNeedToResetAction2Btn = true;
}

void HeroInputController::ManagedFixedUpdate() {
    if (JumpBtnMode == BtnPressMode::SeparatedClick) {
        // A press before step 1 sets the fresh mark; step 1 clears just the mark, so the machine
        // update after it reads true, and step 2 may clear the button.
        if (mJumpPressFresh) {
            mJumpPressFresh = false;
        } else {
            if (mNeedToResetJumpBtn) {
                mNeedToResetJumpBtn = false;
                Set(ButtonJump, false);
            }
            // Ends the pulse while the key is still down, which is what limits a long hold to one
            // jump.
            if (!mJumpActionEnded) Set(ButtonJump, false);
        }
    }
    // Unlike the separated jump, Shot and Use stay true for as long as the key is held; they fall
    // in a step after the release was flagged.
    if (mAction1PressFresh) {
        mAction1PressFresh = false;
    } else if (mNeedToResetAction1Btn) {
        mNeedToResetAction1Btn = false;
        Set(ButtonCreateFerma, false);
    }
    if (mAction2PressFresh) {
        mAction2PressFresh = false;
    } else if (mNeedToResetAction2Btn) {
        mNeedToResetAction2Btn = false;
        Set(UseAddsBtn, false);
    }
}

void HeroInputController::Update() {
    // Writes true in each frame the toggle is on and false once after it goes off. A toggle that
    // stays off writes nothing and so leaves the real keys alone.
    const auto apply = [](bool toggle, bool& needReset, auto&& write) {
        if (toggle) {
            write(true);
            needReset = true;
        } else if (needReset) {
            write(false);
            needReset = false;
        }
    };
    apply(DebugMoveLeft, mNeedResetDebugMoveLeft, [this](bool value) { Set(ButtonLeft, value); });
    apply(DebugMoveRight, mNeedResetDebugMoveRight, [this](bool value) { Set(ButtonRight, value); });
    apply(DebugJump, mNeedResetDebugJump, [this](bool value) { Set(ButtonJump, value); });
    // Goes through ChangeSitDownBtnState, so the crouch event is raised in each frame this toggle
    // is on.
    apply(DebugSitDown, mNeedResetDebugSitDown, [this](bool value) { ChangeSitDownBtnState(value); });
    apply(DebugActionType1, mNeedResetDebugActionType1,
          [this](bool value) { Set(ButtonCreateFerma, value); });
    apply(DebugActionType2, mNeedResetDebugActionType2, [this](bool value) { Set(UseAddsBtn, value); });
}

void HeroInputController::Reset() {
    // Writes the values alone; the pulse flags, the holders and the subscriptions stay as they
    // are.
    SetAll(false);
}

void HeroInputController::ResetNonMovableActions() {
    Set(ButtonCreateFerma, false);
    Set(UseAddsBtn, false);
}

void HeroInputController::Set(Nodus::StateMachine::SmBool* button, bool value) {
    // The pointers are null before enabling and after disabling, when events and debug toggles can
    // still lead here.
    if (button != nullptr) button->Set(value);
}

void HeroInputController::SetAll(bool value) {
    for (Nodus::StateMachine::SmBool* button :
         {ButtonRight, ButtonLeft, ButtonJump, ButtonCrouch, ButtonCreateFerma, UseAddsBtn})
        Set(button, value);
}

void HeroInputController::OnManagedEnable() {
    if (Model == nullptr || Model->World() == nullptr || Model->World()->SmScene() == nullptr)
        throw Nodus::NullReferenceException();
    // Enabling again without a disable in between gives up the old handle first; the pointers into
    // it are replaced below.
    if (mMachine) mMachine->Dispose();
    mMachine = Model->World()->SmScene()->GetMachine(*this, *Model);
    // The buttons are fetched before the held keys are applied at the end, since Set would
    // silently drop those writes on null pointers.
    ButtonLeft = &mMachine->GetBool("ButtonLeft");
    ButtonRight = &mMachine->GetBool("ButtonRight");
    ButtonJump = &mMachine->GetBool("ButtonJump");
    ButtonCrouch = &mMachine->GetBool("ButtonCrouch");
    ButtonCreateFerma = &mMachine->GetBool("ButtonCreateFerma");
    UseAddsBtn = &mMachine->GetBool("UseAddsBtn");
    // A holder that turned the input on before the level was up is heard from now on.
    if (mEnable && mListened == nullptr) {
        Subscribe();
        if (mListened != nullptr) OnStarted(mListened->Actions());
    }
}

void HeroInputController::OnManagedDisable() {
    Unsubscribe();
    // Dropped before the machine handle they came from. The holders and mEnable are kept, so the
    // next OnManagedEnable resumes listening if the input was on.
    ButtonLeft = ButtonRight = ButtonJump = ButtonCrouch = ButtonCreateFerma = UseAddsBtn = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

// Registers the model, the debug toggles and the jump mode; the button pointers are left out
// because OnManagedEnable fills them from the machine.
void HeroInputController::Declare(ClassTable& table) {
    table.Class<HeroInputController>("HeroInputController")
        .Field("Model", &HeroInputController::Model)
        .Field("DebugMoveRight", &HeroInputController::DebugMoveRight)
        .Field("DebugMoveLeft", &HeroInputController::DebugMoveLeft)
        .Field("DebugJump", &HeroInputController::DebugJump)
        .Field("DebugSitDown", &HeroInputController::DebugSitDown)
        .Field("DebugActionType1", &HeroInputController::DebugActionType1)
        .Field("DebugActionType2", &HeroInputController::DebugActionType2)
        .Field("JumpBtnMode", &HeroInputController::JumpBtnMode);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
