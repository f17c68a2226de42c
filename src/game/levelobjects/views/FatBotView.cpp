/*
 * Each enable builds the clip caches and hooks the robot's events, and from then on control comes
 * in through those events. Presses, key turns and other uses become an action clip fitted to their
 * time, turns and walks become routines on the figure, and idling, throwing and walking become
 * cross-fades. Routine turns share one handle, so a new turn or the end of a flip can stop the one
 * before. Disabling drops the events first and then stops the routines.
 */
#include "game/levelobjects/views/FatBotView.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/mobs/FatBotModel.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"

namespace Assets::Scripts::LevelObjects::Views {

Host::Transform& FatBotView::Figure() {
    return ModelRoot != nullptr ? *ModelRoot : transform();
}

// A cache without a state is passed over, so the clip now playing goes on.
void FatBotView::CrossFade(const Effects::AnimationClipCache& cache) {
    if (Animation != nullptr && cache.State() != nullptr)
        Animation->CrossFade(cache.Name(), AnimationCrossFade);
}

// The action clip plays once through in the time of the use.
void FatBotView::PlayAction(float time) {
    // The scale goes in before the fade, so the clip starts at the speed that fits the time.
    mActionCache.SetSpeedScaleUseDesiredTime(time);
    CrossFade(mActionCache);
}

// Two turns at once would both write the figure's rotation, so the last one is stopped before the
// next starts.
void FatBotView::Turn(Host::Vector3 point) {
    StopRoutine(mTurn);
    mTurn = StartRoutine(HeroView::FakeRotation(Figure(), point));
}

// No handle is kept: a later turn leaves the move running, and it ends by itself or when the view
// is disabled.
void FatBotView::MoveTo(Host::Vector3 point, float time) {
    StartRoutine(HeroView::FakeEnterTheDoor(Figure(), point, time));
}

void FatBotView::OnManagedEnable() {
    // Comes before the check for a model, so enabling again without one leaves no old events
    // hooked.
    Unsubscribe();
    mIdleCache = Effects::AnimationClipCache(Animation, Idle);
    mMoveCache = Effects::AnimationClipCache(Animation, Move);
    mActionCache = Effects::AnimationClipCache(Animation, Action);
    mRotateClockwiseCache = Effects::AnimationClipCache(Animation, RotateClockwise);
    mRotateAntiClockwiseCache = Effects::AnimationClipCache(Animation, RotateAntiClockwise);
    mThrowItemCache = Effects::AnimationClipCache(Animation, ThrowItem);
    Models::Mobs::FatBotModel* model = Model;
    if (model == nullptr) return;
    mInstantRotate = model->OnInstantRotate.Subscribe(
        [this](Host::Vector3 point) { HeroView::InstantRotatate(Figure(), point); });
    mStartRotate = model->OnStartRotate.Subscribe([this](Host::Vector3 point) { Turn(point); });
    mStartFlip = model->OnStartFlip.Subscribe([this](Host::Vector3 point) { Turn(point); });
    // Whatever the turn reached, the figure ends square to the facing.
    mEndFlip = model->OnEndFlip.Subscribe([this, model](Host::Vector3) {
        // The turn has to stop before the rotation is set, or its next step would write over the
        // final angle.
        StopRoutine(mTurn);
        const bool flipped = model->Orientation().Flip == Nodus::Flip2::Yes;
        // A flip of Yes gives half a turn about the up axis, 180 degrees; otherwise the figure
        // ends at 0.
        Figure().SetRotation(Host::Quaternion::AngleAxis(flipped ? 180.0f : 0.0f, Host::Vector3::up()));
    });
    // The time is read from the model when the event comes, not here, so a value changed after
    // enabling still counts.
    mPushTheButton = model->OnPushTheButton.Subscribe(
        [this, model](Models::Static::Interactive::ButtonModel*) { PlayAction(model->PushTheButtonTime); });
    mInsertKey = model->OnInsertKey.Subscribe(
        [this, model](Models::Static::Interactive::KeyholeModel*) { PlayAction(model->InsertKeyTime); });
    mDoSomething =
        model->OnDoSomething.Subscribe([this, model](const void*) { PlayAction(model->DoSomethingTime); });
    // Throwing bypasses PlayAction, so its clip isn't fitted to a time.
    mThrowItem = model->OnThrowItem.Subscribe([this] { CrossFade(mThrowItemCache); });
    mIdle = model->OnIdle.Subscribe([this] { CrossFade(mIdleCache); });
    mEnterTheDoor = model->OnEnterTheDoor.Subscribe([this](Models::Portals::DoorModel* door, float time) {
        // With no door, or a door without an interaction point, the figure stays where it is.
        Host::Transform* anchor = door != nullptr ? door->InteractionPoint() : nullptr;
        if (anchor != nullptr) MoveTo(anchor->position(), time);
    });
    mMoveToDepth =
        model->OnMoveToDepth.Subscribe([this](Host::Vector3 point, float time) { MoveTo(point, time); });
    mMoveFromDepth =
        model->OnMoveFromDepth.Subscribe([this](Host::Vector3 point, float time) { MoveTo(point, time); });
    // Without a strategy the view still answers the robot's own events, but plays no move or
    // rotate clips.
    if (Models::Strategies::ManagedObjectBehaviorStrategyFlip* strategy = model->Strategy()) {
        // Stopping changes no clip: the next one comes with the next routine.
        mMoveState = strategy->OnMoveStateChanged.Subscribe([this, strategy] {
            if (strategy->IsMoving()) CrossFade(mMoveCache);
        });
        mOrientation = strategy->OnOrientationChanged.Subscribe([this, model] {
            CrossFade(model->Orientation().Flip == Nodus::Flip2::Yes ? mRotateClockwiseCache
                                                                     : mRotateAntiClockwiseCache);
        });
    }
}

// Events go first, so that none can start a routine after the routines are stopped.
void FatBotView::OnManagedDisable() {
    Unsubscribe();
    StopAllRoutines();
}

// A new subscription member must join this list, or its handler would stay hooked after the view
// is disabled.
void FatBotView::Unsubscribe() {
    for (Nodus::Subscription* subscription :
         {&mInstantRotate, &mStartRotate, &mStartFlip, &mEndFlip, &mPushTheButton, &mInsertKey, &mDoSomething,
          &mThrowItem, &mIdle, &mEnterTheDoor, &mMoveToDepth, &mMoveFromDepth, &mMoveState, &mOrientation})
        subscription->Reset();
}

void FatBotView::Declare(ClassTable& table) {
    table.Class<FatBotView>("FatBotView")
        .Field("Model", &FatBotView::Model)
        .Field("ModelRoot", &FatBotView::ModelRoot)
        .Field("Animation", &FatBotView::Animation)
        .Field("Idle", &FatBotView::Idle)
        .Field("Move", &FatBotView::Move)
        .Field("Action", &FatBotView::Action)
        .Field("RotateClockwise", &FatBotView::RotateClockwise)
        .Field("RotateAntiClockwise", &FatBotView::RotateAntiClockwise)
        .Field("ThrowItem", &FatBotView::ThrowItem)
        .Field("SpeechAnchor", &FatBotView::SpeechAnchor)
        .Field("SpeakEffect", &FatBotView::SpeakEffect);
}

} // namespace Assets::Scripts::LevelObjects::Views
