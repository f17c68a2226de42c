/*
 * Shows what platforms, pads, ledges, belts and bricks are doing through clips, sounds, tilted
 * heads and flying fragments. Most views subscribe to their model's events on enable and drop the
 * subscriptions on disable. They subscribe only when Model is set, which is why the event handlers
 * read it without a check. Clip caches are built before subscribing, since the handlers play or
 * scrub them. The rocket platform holds a state machine handle instead, and two views set their
 * look in Rebuild.
 */
#include "game/levelobjects/views/PlatformViews.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "game/levelobjects/models/static/mechanisms/CraneModel.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "game/levelobjects/views/ViewParts.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/AnimationState.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/time/Time.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <algorithm>
#include <cmath>

namespace Host {

// A fragment group as content writes it: {"Fragment": component, "TimeRange": [x, y]}.
template <> struct FieldTraits<Assets::Scripts::LevelObjects::Views::FragmentInfo> {
    using Info = Assets::Scripts::LevelObjects::Views::FragmentInfo;
    using Fragment = Assets::Scripts::Effects::FragmentsFromExplosionEffect;

    static std::string TypeName() { return "FragmentInfo"; }
    static nlohmann::json ToJson(const Info& info, References& r) {
        return {{"Fragment", FieldTraits<Fragment*>::ToJson(info.Fragment, r)},
                {"TimeRange", FieldTraits<Vector2>::ToJson(info.TimeRange, r)}};
    }
    // Reads a group strictly: a non-object or an unknown key throws, so a misspelt name is
    // reported. A key that is left out keeps the default of its member, which for Fragment is
    // null, and the brick view skips such groups.
    static Info FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object()) throw std::invalid_argument("expected an object of Fragment and TimeRange");
        Info info;
        for (const auto& item : j.items()) {
            if (item.key() == "Fragment")
                info.Fragment = FieldTraits<Fragment*>::FromJson(item.value(), r);
            else if (item.key() == "TimeRange")
                info.TimeRange = FieldTraits<Vector2>::FromJson(item.value(), r);
            else
                throw std::invalid_argument("unknown field '" + item.key() + "'");
        }
        return info;
    }
    // The fragment pointer goes through its own trait together with the references, while the
    // range is a plain value and is copied as it is.
    static Info Copy(const Info& info, References& r) {
        return {FieldTraits<Fragment*>::Copy(info.Fragment, r), info.TimeRange};
    }
};

} // namespace Host

namespace Assets::Scripts::LevelObjects::Views {

using Nodus::Direction2;

void AerialPlatformView::OnManagedEnable() {
    // Clears the old subscriptions even when Model is now null. The assignments below would be
    // skipped then, and a handler left over would read the null Model.
    OnManagedDisable();
    mMoveIdleCache = Effects::AnimationClipCache(ClipAnimation, MoveIdle);
    mMoveUpCache = Effects::AnimationClipCache(ClipAnimation, MoveUp);
    mMoveDownCache = Effects::AnimationClipCache(ClipAnimation, MoveDown);
    mMoveRightCache = Effects::AnimationClipCache(ClipAnimation, MoveRight);
    mMoveLeftCache = Effects::AnimationClipCache(ClipAnimation, MoveLeft);
    if (Model != nullptr) {
        mStartMoving = Model->OnStartMoving.Subscribe([this] { OnStartMoving(); });
        mStopMoving = Model->OnStopMoving.Subscribe([this] { OnStopMoving(); });
        mChangeDirection = Model->OnChangeMovingDirection.Subscribe([this] { OnChangeMovingDirection(); });
    }
    // The head angle outlives a disable, so a head left tilted turns back to level from where it
    // was. On the first enable it is already at 0, and this call just switches the component off
    // until a turn is needed.
    StartHeadTurn(mIdleHeadAngle);
    Show(mMoveIdleCache);
    ViewParts::PlaySound(WorkSound);
}

void AerialPlatformView::OnManagedDisable() {
    mStartMoving.Reset();
    mStopMoving.Reset();
    mChangeDirection.Reset();
}

// Keeps a pointer to the cache for ShownClip, so the argument has to be one of the view's own
// members. Enabling again assigns new values into the same members, which leaves the pointer
// valid.
void AerialPlatformView::Show(Effects::AnimationClipCache& cache) {
    cache.Play();
    mShown = &cache;
}

void AerialPlatformView::StartHeadTurn(float angle) {
    const float way = std::abs(angle - mCurrentHeadAngle);
    // The negated test also catches a NaN angle. Ending here for a zero distance keeps Update from
    // dividing by a turn time of 0.
    if (!(way > 0.0f)) {
        // Asked for where the head is: a turn toward another angle ends here.
        mNeedToChangeHeadAngle = false;
        SetEnabled(false);
        return;
    }
    // Starts from the present angle and not from the last target, so a turn that is interrupted
    // midway changes course without a jump.
    mStartHeadAngle = mCurrentHeadAngle;
    mDesiredHeadAngle = angle;
    mTimer = 0.0f;
    // The speed is constant, so the time follows from the distance. From 0 to 25 degrees takes 25
    // / 160 = 0.156 seconds, and from -25 to 25 takes twice that.
    mChangingHeadAngleTime = way / mHeadAngleChangingSpeed;
    mNeedToChangeHeadAngle = true;
    SetEnabled(true);
}

// Runs just while a turn is under way: StartHeadTurn enables the component, and the frame that
// reaches the target disables it again.
void AerialPlatformView::Update() {
    if (!mNeedToChangeHeadAngle) {
        SetEnabled(false);
        return;
    }
    mTimer += Host::Engine::Current().time().deltaTime();
    // The clamp keeps a long frame from overshooting. With 0.2 seconds gone of a 0.156 second turn
    // the share is 1, and the head stops exactly at the desired angle.
    const float share = std::clamp(mTimer / mChangingHeadAngleTime, 0.0f, 1.0f);
    mCurrentHeadAngle = mStartHeadAngle + share * (mDesiredHeadAngle - mStartHeadAngle);
    if (share >= 1.0f) {
        mNeedToChangeHeadAngle = false;
        SetEnabled(false);
    }
    // Comes after the end of the turn is handled, so the last frame still puts the final angle on
    // the head. Without a head the angle advances all the same, and HeadAngle() and Turning() stay
    // correct.
    if (Head != nullptr) Head->SetLocalRotation(Host::Quaternion::AngleAxis(mCurrentHeadAngle, {0.0f, 0.0f, 1.0f}));
}

void AerialPlatformView::OnStartMoving() {
    // Setting off needs the same clip and tilt as a change of direction, so both events share one
    // handler.
    OnChangeMovingDirection();
}

void AerialPlatformView::OnStopMoving() {
    StartHeadTurn(mIdleHeadAngle);
    Show(mMoveIdleCache);
}

void AerialPlatformView::OnChangeMovingDirection() {
    // Sideways travel tilts the head, to -25 degrees for right and 25 for left, and vertical
    // travel brings it back to level. A new direction during a turn replaces the target at once.
    switch (Model->GetDirection()) {
    case Direction2::Right:
        StartHeadTurn(-mMaxHeadHorizontalAngle);
        Show(mMoveRightCache);
        break;
    case Direction2::Top:
        StartHeadTurn(mIdleHeadAngle);
        Show(mMoveUpCache);
        break;
    case Direction2::Left:
        StartHeadTurn(mMaxHeadHorizontalAngle);
        Show(mMoveLeftCache);
        break;
    case Direction2::Bottom:
        StartHeadTurn(mIdleHeadAngle);
        Show(mMoveDownCache);
        break;
    }
}

void AerialPlatformView::Declare(ClassTable& table) {
    table.Class<AerialPlatformView>("AerialPlatformView")
        .Field("ClipAnimation", &AerialPlatformView::ClipAnimation)
        .Field("MoveIdle", &AerialPlatformView::MoveIdle)
        .Field("MoveUp", &AerialPlatformView::MoveUp)
        .Field("MoveDown", &AerialPlatformView::MoveDown)
        .Field("MoveRight", &AerialPlatformView::MoveRight)
        .Field("MoveLeft", &AerialPlatformView::MoveLeft)
        .Field("Model", &AerialPlatformView::Model)
        .Field("Head", &AerialPlatformView::Head)
        .Field("WorkSound", &AerialPlatformView::WorkSound);
}

RocketPlatformView::RocketPlatformView() = default;

// The header only forward-declares ISmMachine, so the destructor has to be defined here, where the
// type is complete and the unique_ptr can delete it.
RocketPlatformView::~RocketPlatformView() = default;

void RocketPlatformView::OnManagedEnable() {
    // Disposes of a handle from an earlier enable before a new one is taken, and leaves none if
    // the model or its world is not ready.
    OnManagedDisable();
    if (Model != nullptr && Model->Machine() != nullptr) {
        Core::Gameplay::LevelWorld* world = Model->World();
        if (world != nullptr && world->SmScene() != nullptr) mMachine = world->SmScene()->GetMachine(*this, *Model);
    }
    // Sets the head from the present direction right away, even when no machine handle was
    // obtained.
    ChangeDirectionOnEnter();
}

void RocketPlatformView::OnManagedDisable() {
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

void RocketPlatformView::ChangeDirectionOnEnter() {
    if (Head == nullptr || Model == nullptr) return;
    // The angle stays 0 unless the platform goes sideways, so up and down level the head. Left
    // gives 7 degrees and right -7, applied in one step with no turn over time.
    float angle = 0.0f;
    if (Model->GetDirection() == Direction2::Left) angle = HeadAngle;
    if (Model->GetDirection() == Direction2::Right) angle = -HeadAngle;
    Head->SetLocalRotation(Host::Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f}));
}

void RocketPlatformView::Declare(ClassTable& table) {
    table.Class<RocketPlatformView>("RocketPlatformView")
        .Field("Model", &RocketPlatformView::Model)
        .Field("Head", &RocketPlatformView::Head)
        .Method("ChangeDirectionOnEnter", &RocketPlatformView::ChangeDirectionOnEnter);
}

void InclinedPlatformView::OnManagedEnable() {
    // Reset separately because the assignment below is skipped without a model, which would leave
    // the old subscription in place.
    mStateChanged.Reset();
    mOpenCloseClipCache = Effects::AnimationClipCache(ClipAnimation, OpenCloseClip);
    if (Model != nullptr) mStateChanged = Model->OnStateChanged.Subscribe([this] { OnStateChanged(); });
}

void InclinedPlatformView::OnStateChanged() {
    ViewParts::PlaySound(OpenCloseSound);
    const bool open = Model->IsOpen();
    // One clip serves both ways. Opening runs from time 0 at speed 3, and closing runs from time 1
    // at speed -3. The sign and the start time must agree, or the clip would begin at the end it
    // is heading for.
    mOpenCloseClipCache.SetSpeedScale(open ? AnimationOpenCloseSpeed : -AnimationOpenCloseSpeed);
    ViewParts::PlayAt(mOpenCloseClipCache, open ? 0.0f : 1.0f);
}

void InclinedPlatformView::Declare(ClassTable& table) {
    table.Class<InclinedPlatformView>("InclinedPlatformView")
        .Field("Model", &InclinedPlatformView::Model)
        .Field("ClipAnimation", &InclinedPlatformView::ClipAnimation)
        .Field("OpenCloseClip", &InclinedPlatformView::OpenCloseClip)
        .Field("OpenCloseSound", &InclinedPlatformView::OpenCloseSound);
}

void JumperView::OnManagedEnable() {
    OnManagedDisable();
    // The box read here is the base for the stretching in OnMoveUp.
    if (BodyRenderer != nullptr) mInitialLocalBounds = BodyRenderer->localBounds();
    mMoveUpCache = Effects::AnimationClipCache(ClipAnimation, MoveUp);
    mStayInUpCache = Effects::AnimationClipCache(ClipAnimation, StayInUp);
    mMoveDownCache = Effects::AnimationClipCache(ClipAnimation, MoveDown);
    // Scrubbed by the pad's extension.
    mMoveUpCache.SetSpeedScale(0.0f);
    // At speed 0 the up and down clips hold their pose between events, so their time comes from
    // the pad alone. The stay-up clip is not scrubbed and keeps its own speed.
    mMoveDownCache.SetSpeedScale(0.0f);
    if (Model == nullptr) return;
    mStartMoveUp = Model->OnStartMoveUp.Subscribe([this] { OnStartMoveUp(); });
    mMoveUpChanged = Model->OnMoveUp.Subscribe([this](float extension) { OnMoveUp(extension); });
    mStartStayInUp = Model->OnStartStayInUp.Subscribe([this] { OnStartStayInUp(); });
    mStartMoveDown = Model->OnStartMoveDown.Subscribe([this] { OnStartMoveDown(); });
    mMoveDownChanged = Model->OnMoveDown.Subscribe([this](float extension) { OnMoveDown(extension); });
}

void JumperView::OnManagedDisable() {
    mStartMoveUp.Reset();
    mMoveUpChanged.Reset();
    mStartStayInUp.Reset();
    mStartMoveDown.Reset();
    mMoveDownChanged.Reset();
}

void JumperView::Show(Effects::AnimationClipCache& cache) {
    cache.Play();
    mShown = &cache;
}

void JumperView::OnStartMoveUp() {
    Show(mMoveUpCache);
    ViewParts::PlaySound(UpSound);
}

// The extension serves directly as the clip's normalized time, so 0.25 shows the pose a quarter of
// the way through.
void JumperView::OnMoveUp(float extension) {
    mMoveUpCache.SetNormalizedTime(extension);
    if (BodyRenderer == nullptr) return;
    const Host::Bounds present = BodyRenderer->localBounds();
    Host::Vector3 top = present.max();
    // Measured from the initial top and not the present one, so repeated calls do not add up. With
    // an initial top of 1 and a length of 2 the result is 3 on each call. The other sides keep
    // their present values.
    top.y = mInitialLocalBounds.max().y + Model->Length();
    BodyRenderer->SetLocalBounds(Host::Bounds::FromMinMax(present.min(), top));
}

void JumperView::OnStartStayInUp() {
    Show(mStayInUpCache);
}

void JumperView::OnStartMoveDown() {
    Show(mMoveDownCache);
}

void JumperView::OnMoveDown(float extension) {
    // The down clip starts in the raised pose, so its time runs against the extension: 1 gives
    // time 0, 0.25 gives 0.75, and a fully lowered pad gives 1.
    mMoveDownCache.SetNormalizedTime(1.0f - extension);
}

void JumperView::Declare(ClassTable& table) {
    table.Class<JumperView>("JumperView")
        .Field("Model", &JumperView::Model)
        .Field("BodyRenderer", &JumperView::BodyRenderer)
        .Field("ClipAnimation", &JumperView::ClipAnimation)
        .Field("MoveUp", &JumperView::MoveUp)
        .Field("UpSound", &JumperView::UpSound)
        .Field("StayInUp", &JumperView::StayInUp)
        .Field("MoveDown", &JumperView::MoveDown);
}

void TransporterView::OnManagedEnable() {
    OnManagedDisable();
    // Returning here also keeps the two direct calls below from reading a null Model.
    if (Model == nullptr) return;
    mWorkChanged = Model->OnWorkStateChanged.Subscribe([this] { OnWorkStateChanged(); });
    mSpeedChanged = Model->OnDerivedSpeedChanged.Subscribe([this] { OnDerivedSpeedChanged(); });
    // The belt raised its first speed in its own enable, before any view could follow it.
    OnWorkStateChanged();
    OnDerivedSpeedChanged();
}

void TransporterView::OnManagedDisable() {
    mWorkChanged.Reset();
    mSpeedChanged.Reset();
}

// Called by the event and once from enable, so the sound matches the belt from the start. Playing
// and stopping both pass the 0.3 transition time.
void TransporterView::OnWorkStateChanged() {
    if (WorkingSound == nullptr) return;
    if (Model->IsWorking())
        WorkingSound->Play(0.0f, WorkingSoundTransitionTime);
    else
        WorkingSound->Stop(0.0f, WorkingSoundTransitionTime);
}

// Hands the model's speed to the setter unchanged. The setter is optional, and a belt without one
// still has its sound.
void TransporterView::OnDerivedSpeedChanged() {
    if (SpeedSetter != nullptr) SpeedSetter->SetValue(Model->DerivedSpeed);
}

void TransporterView::Declare(ClassTable& table) {
    table.Class<TransporterView>("TransporterView")
        .Field("Model", &TransporterView::Model)
        .Field("SpeedSetter", &TransporterView::SpeedSetter)
        .Field("WorkingSound", &TransporterView::WorkingSound);
}

void TurnLedgeView::OnManagedEnable() {
    mStateChanged.Reset();
    mCloseClipCache = Effects::AnimationClipCache(ClipAnimation, CloseClip);
    // The state handler only sets the clip's time and speed and never calls Play, so the clip has
    // to be started here.
    mCloseClipCache.Play();
    if (Model != nullptr) mStateChanged = Model->OnStateChanged.Subscribe([this] { OnStateChanged(); });
}

void TurnLedgeView::OnStateChanged() {
    using Models::Static::TurnLedgeState;
    // Time 1 is the closed pose and time 0 the open one. Opening therefore starts at 1 with speed
    // -5, and closing starts at 0 with speed 5. Each turn sets both values, because the last turn
    // left the speed with its own sign.
    switch (Model->State()) {
    case TurnLedgeState::Opening:
        ViewParts::PlaySound(OpenCloseSound);
        mCloseClipCache.SetNormalizedTime(1.0f);
        mCloseClipCache.SetSpeedScale(-TurnSpeed);
        break;
    case TurnLedgeState::Closing:
        ViewParts::PlaySound(OpenCloseSound);
        mCloseClipCache.SetNormalizedTime(0.0f);
        mCloseClipCache.SetSpeedScale(TurnSpeed);
        break;
    // The two settled states pin the clip to the pose its turn was heading for. They play no
    // sound, since the turn has already played it, and leave the speed alone.
    case TurnLedgeState::Closed: mCloseClipCache.SetNormalizedTime(1.0f); break;
    case TurnLedgeState::Opened: mCloseClipCache.SetNormalizedTime(0.0f); break;
    }
}

// The body's colour comes from the ledge's colour group and is written only here. A change of
// group therefore shows after the next Rebuild, not on a state change.
void TurnLedgeView::Rebuild() {
    if (BodyPropertyBlock == nullptr || Model == nullptr) return;
    BodyPropertyBlock->Set("_PaintingColor", Effects::ComponentWithColorGroup::ToColor(Model->GetColorGroup()), true);
}

void TurnLedgeView::Declare(ClassTable& table) {
    table.Class<TurnLedgeView>("TurnLedgeView")
        .Field("Model", &TurnLedgeView::Model)
        .Field("ClipAnimation", &TurnLedgeView::ClipAnimation)
        .Field("CloseClip", &TurnLedgeView::CloseClip)
        .Field("BodyPropertyBlock", &TurnLedgeView::BodyPropertyBlock)
        .Field("OpenCloseSound", &TurnLedgeView::OpenCloseSound);
}

void CrumblingBrickView::OnManagedEnable() {
    mStartDestruction.Reset();
    // The handler takes the cause as a plain integer because the header only forward-declares the
    // model and cannot name its nested enum. The lambda does the cast.
    if (Model != nullptr)
        mStartDestruction = Model->OnStartDestruction.Subscribe(
            [this](Models::Static::CrumblingBrickModel::DestructionCauseType cause) {
                OnStartDestruction(static_cast<std::int32_t>(cause));
            });
}

// Asks each group whether it has started, so groups still waiting for their delay are not counted,
// and neither are entries without a fragment.
int CrumblingBrickView::Flown() const {
    int flown = 0;
    for (const FragmentInfo& group : FragmentsAtDestruction)
        if (group.Fragment != nullptr && group.Fragment->Started()) ++flown;
    return flown;
}

void CrumblingBrickView::OnStartDestruction(std::int32_t cause) {
    using Cause = Models::Static::CrumblingBrickModel::DestructionCauseType;
    // Stored before the branches so that Cause() reports it for both kinds of destruction.
    // Disabling does not set it back to -1.
    mCause = cause;
    // A hit gives each group a delay of 0 and returns before the shake, so the brick bursts at
    // once.
    if (cause == static_cast<std::int32_t>(Cause::Damage)) {
        for (const FragmentInfo& group : FragmentsAtDestruction)
            if (group.Fragment != nullptr) group.Fragment->Activate(0.0f);
        return;
    }
    if (ShakeAtDestruction != nullptr) ShakeAtDestruction->Activate(0.0f);
    const float time = Model->DestructionTime();
    for (const FragmentInfo& group : FragmentsAtDestruction) {
        if (group.Fragment == nullptr) continue;
        // Draws a separate moment for each group within its range. A range of 0.2 to 0.6 with a
        // random value of 0.5 gives a share of 0.4, and with a destruction time of 2 the group
        // flies after 0.8. Equal ends make the moment fixed.
        const float share = group.TimeRange.x + (group.TimeRange.y - group.TimeRange.x) * Utils::RandomValue();
        group.Fragment->Activate(share * time);
    }
}

void CrumblingBrickView::Declare(ClassTable& table) {
    table.Class<CrumblingBrickView>("CrumblingBrickView")
        .Field("Model", &CrumblingBrickView::Model)
        .Field("ShakeAtDestruction", &CrumblingBrickView::ShakeAtDestruction)
        .Field("FragmentsAtDestruction", &CrumblingBrickView::FragmentsAtDestruction);
}

// The ledge's active state is read only here, as enable and disable do nothing in this view. After
// the state changes, the model root follows at the next Rebuild.
void ThroughLedgeView::Rebuild() {
    if (ModelRoot != nullptr && Model != nullptr) ModelRoot->SetActive(Model->GetActive());
}

void ThroughLedgeView::Declare(ClassTable& table) {
    table.Class<ThroughLedgeView>("ThroughLedgeView")
        .Field("Model", &ThroughLedgeView::Model)
        .Field("ModelRoot", &ThroughLedgeView::ModelRoot);
}

// Registration is all this view needs: its overrides are empty, and none of its methods reads
// Model.
void CraneView::Declare(ClassTable& table) {
    table.Class<CraneView>("CraneView").Field("Model", &CraneView::Model);
}

} // namespace Assets::Scripts::LevelObjects::Views
