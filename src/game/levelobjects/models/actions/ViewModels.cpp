/*
 * Turns raised input ports into calls on the hero, a screen fade or an output port, with no
 * per-frame work. The hero is looked up anew on each call, and a block that finds none skips its
 * hero calls, whereas a missing screen fade throws. Look and input blocks share the HoldInput and
 * ReleaseInput pair, which names the hold by the block's address and notes it in a flag inside the
 * block. Each Declare publishes a block's fields and port handlers by name in the class table.
 */
#include "game/levelobjects/models/actions/ViewModels.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/IScreenFade.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Actions {

namespace {

// Null when the block has no level or the level has no hero, so callers test the result before
// using it.
HeroMisc::HeroModel* HeroOfBlock(const Common::Model& block) {
    return block.Level() != nullptr ? block.Level()->Hero() : nullptr;
}

// The holder entry of a block on the hero's input part; withdrawing one the block does not hold changes
// nothing.
void HoldInput(HeroMisc::HeroModel& hero, const void* holder, bool& holds) {
    // With no input part the flag stays false, so a later ReleaseInput has nothing to withdraw.
    if (hero.InputPart == nullptr) return;
    // The forced state is "disabled"; the holder has to be the same pointer that ReleaseInput
    // passes later, or the entry would not be found again.
    hero.InputPart->OverrideEnableState(false, holder);
    holds = true;
}

// The flag is no counter: after two holds in a row, the first release clears it and a second one
// returns at once. If the input part is absent the flag is kept, so a later call can still
// withdraw the hold.
void ReleaseInput(HeroMisc::HeroModel& hero, const void* holder, bool& holds) {
    if (!holds || hero.InputPart == nullptr) return;
    holds = false;
    hero.InputPart->StopOverrideEnableState(holder);
}

} // namespace

// The id travels as the port's argument, which lets a receiver such as a monolog block choose its
// text by it; the label is not sent.
void TextModel::OnHighSendPort() {
    Logic::Raise(OutPort, mGuid);
}

void TextModel::Declare(ClassTable& table) {
    table.Class<TextModel, Common::PositionedModel>("TextModel")
        .Field("mGuid", &TextModel::mGuid)
        .Field("mLabel", &TextModel::mLabel)
        .Field("SendPort", &TextModel::SendPort)
        .Field("OutPort", &TextModel::OutPort)
        .Port("OnHighSendPort", &TextModel::OnHighSendPort);
}

// The application-wide fade of the interface root, not the play screen's own.
static Core::Gameplay::IScreenFade& ApplicationDarkness(const Common::Model& block) {
    // The block must belong to a level here, since Level() is followed without the test
    // HeroOfBlock makes.
    Core::Gameplay::IScreenFade* effect = block.Level()->Services().RequireInterfaceRoot().ScreenFade();
    if (effect == nullptr) throw Nodus::NullReferenceException();
    return *effect;
}

void DarknessEffectModel::OnHighDarkenPort() {
    ApplicationDarkness(*this).PlungeIntoDarkness(true);
}

void DarknessEffectModel::OnHighLightenPort() {
    ApplicationDarkness(*this).BackToTheLight(true);
}

void DarknessEffectModel::Declare(ClassTable& table) {
    table.Class<DarknessEffectModel, Common::PositionedModel>("DarknessEffectModel")
        .Field("DarkenPort", &DarknessEffectModel::DarkenPort)
        .Field("LightenPort", &DarknessEffectModel::LightenPort)
        .Port("OnHighDarkenPort", &DarknessEffectModel::OnHighDarkenPort)
        .Port("OnHighLightenPort", &DarknessEffectModel::OnHighLightenPort)
        .Port("OnLowDarkenPort", &DarknessEffectModel::OnLowDarkenPort)
        .Port("OnLowLightenPort", &DarknessEffectModel::OnLowLightenPort);
}

// The last argument is the smoothing choice that LookModel takes from mSmooth; this block has no
// such setting and passes true both ways.
void FocusModel::OnHighFocusPort() {
    if (HeroMisc::HeroModel* hero = HeroOfBlock(*this)) hero->ChangeLookFocus(GetOffset(), mViewDepth, true);
}

// Nothing records whether this block set the focus, so the reset goes to the hero even if Focus
// was never raised.
void FocusModel::OnHighResetPort() {
    if (HeroMisc::HeroModel* hero = HeroOfBlock(*this)) hero->ResetLookFocus(true);
}

void FocusModel::Declare(ClassTable& table) {
    table.Class<FocusModel, Common::PositionedModel>("FocusModel")
        .Field("Offset", &FocusModel::Offset)
        .Field("mViewDepth", &FocusModel::mViewDepth)
        .Field("FocusPort", &FocusModel::FocusPort)
        .Field("ResetPort", &FocusModel::ResetPort)
        .Port("OnHighFocusPort", &FocusModel::OnHighFocusPort)
        .Port("OnHighResetPort", &FocusModel::OnHighResetPort)
        .Port("OnLowFocusPort", &FocusModel::OnLowFocusPort)
        .Port("OnLowResetPort", &FocusModel::OnLowResetPort);
}

// Works in a fixed order: controls held, depth changed and screen cut when not smoothing, then the
// view aimed at the anchor.
void LookModel::OnHighLookPort() {
    HeroMisc::HeroModel* hero = HeroOfBlock(*this);
    if (mLockInput && hero != nullptr) HoldInput(*hero, this, mHoldsInput);
    if (!mSmooth) {
        // Only the unsmoothed look applies mDepthOffset, with a zero offset; at the default of 8 a
        // smooth look leaves the depth alone and just aims.
        if (hero != nullptr) hero->ChangeLookFocus(Nodus::Vector2f(0.0f, 0.0f), mDepthOffset, false);
        // Runs before the hero test below, so the screen flashes even when the level has no hero.
        DarknessCut();
    }
    if (hero == nullptr) return;
    // Any value other than RightUp and Right falls through to the center anchor. An anchor left
    // unset gives LookAt the same null that Reset uses to drop the target.
    const Host::Transform* anchor = mAnchor == Look_Anchor::RightUp ? RightUpAnchor
                                    : mAnchor == Look_Anchor::Right ? RightAnchor
                                                                    : CenterAnchor;
    hero->LookAt(anchor, mLookAtTargetAxisMovementType, mSmooth);
}

// Undoes both halves of a look, the focus and the target. The hold is withdrawn only while
// mLockInput is set, so that setting has to be the same here as it was at Look.
void LookModel::OnHighResetPort() {
    HeroMisc::HeroModel* hero = HeroOfBlock(*this);
    if (mLockInput && hero != nullptr) ReleaseInput(*hero, this, mHoldsInput);
    if (hero != nullptr) {
        hero->ResetLookFocus(mSmooth);
        hero->LookAt(nullptr, mLookAtTargetAxisMovementType, mSmooth);
    }
    if (!mSmooth) DarknessCut();
}

// Uses the fade of the level's own interface, unlike ApplicationDarkness. A level without an
// interface and an interface without a fade end in the same exception.
void LookModel::DarknessCut() {
    Core::Gameplay::ILevelInterface* part = Level()->InterfacePart();
    Core::Gameplay::IScreenFade* effect = part != nullptr ? part->ScreenFade() : nullptr;
    if (effect == nullptr) throw Nodus::NullReferenceException();
    // The plunge has to come first: in the other order the last call would leave the screen dark.
    effect->PlungeIntoDarkness(false);
    effect->BackToTheLight(true);
}

void LookModel::Declare(ClassTable& table) {
    // mHoldsInput is left out of the table because it is run-time state, not a setting.
    table.Class<LookModel, Common::PositionedModel>("LookModel")
        .Field("mLockInput", &LookModel::mLockInput)
        .Field("mLookAtTargetAxisMovementType", &LookModel::mLookAtTargetAxisMovementType)
        .Field("mSmooth", &LookModel::mSmooth)
        .Field("mDepthOffset", &LookModel::mDepthOffset)
        .Field("mAnchor", &LookModel::mAnchor)
        .Field("CenterAnchor", &LookModel::CenterAnchor)
        .Field("RightUpAnchor", &LookModel::RightUpAnchor)
        .Field("RightAnchor", &LookModel::RightAnchor)
        .Field("LookPort", &LookModel::LookPort)
        .Field("ResetPort", &LookModel::ResetPort)
        .Port("OnHighLookPort", &LookModel::OnHighLookPort)
        .Port("OnHighResetPort", &LookModel::OnHighResetPort)
        .Port("OnLowLookPort", &LookModel::OnLowLookPort)
        .Port("OnLowResetPort", &LookModel::OnLowResetPort);
}

void InputModel::OnHighOffPort() {
    HeroMisc::HeroModel* hero = HeroOfBlock(*this);
    if (hero == nullptr) return;
    // Does nothing when the hero has no input part, yet the custom interaction below still begins.
    HoldInput(*hero, this, mHoldsInput);
    hero->BeginCustomInteraction(this);
}

void InputModel::OnHighOnPort() {
    HeroMisc::HeroModel* hero = HeroOfBlock(*this);
    if (hero == nullptr) return;
    // Guarded by the block's flag, while EndCustomInteraction is sent with this block as its key
    // even if Off was never raised.
    ReleaseInput(*hero, this, mHoldsInput);
    hero->EndCustomInteraction(this);
}

void InputModel::Declare(ClassTable& table) {
    table.Class<InputModel, Common::PositionedModel>("InputModel")
        .Field("OnPort", &InputModel::OnPort)
        .Field("OffPort", &InputModel::OffPort)
        .Port("OnHighOnPort", &InputModel::OnHighOnPort)
        .Port("OnHighOffPort", &InputModel::OnHighOffPort)
        .Port("OnLowOnPort", &InputModel::OnLowOnPort)
        .Port("OnLowOffPort", &InputModel::OnLowOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Actions
