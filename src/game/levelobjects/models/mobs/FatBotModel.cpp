/*
 * Moves and animates the robot by splitting each action between model and view: a routine raises
 * an event for the view, waits the time the action takes, and then changes the model's own state.
 * Since the world can change during a wait, routines that touch a passed object afterwards hold it
 * in a Ref and test it again. Position, depth and facing changes end in UpdatePose, which keeps
 * the head trigger and the talk point in step with the robot. The machine and the handles on its
 * variables exist only between OnManagedEnable and OnManagedDisable.
 */
#include "game/levelobjects/models/mobs/FatBotModel.h"

#include "game/common/FrameworkFieldTraits.h"
#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/IDialogLayer.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/collected/QuestItemCD.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/FatBotView.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <fmt/format.h>

#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

namespace FatBotModelParts {

using HeroMisc::HeroInteraction;

// None in a level without an interface.
Core::Gameplay::IDialogLayer* FindDialogs(const Common::Model& model) {
    const Core::Gameplay::ILevelInterface* part =
        model.Level() != nullptr ? model.Level()->InterfacePart() : nullptr;
    return part != nullptr ? part->Dialogs() : nullptr;
}

// For callers that cannot go on without dialogs. OnHeadContact asks FindDialogs instead, so that
// it can stay silent.
Core::Gameplay::IDialogLayer& DialogsOf(const Common::Model& model) {
    Core::Gameplay::IDialogLayer* dialogs = FindDialogs(model);
    if (dialogs == nullptr) throw Nodus::NullReferenceException();
    return *dialogs;
}

// Set while a head-bump monolog shows, cleared however its routine ends, so that a stopped one does not
// silence the robot for good.
class ShowingMonolog {
public:
    // Holds a reference to the model's flag, so the routine that owns this guard must not outlive
    // the model. Copying is ruled out because the first copy to go would clear the flag early.
    explicit ShowingMonolog(bool& flag) : mFlag(flag) { mFlag = true; }
    ShowingMonolog(const ShowingMonolog&) = delete;
    ShowingMonolog& operator=(const ShowingMonolog&) = delete;
    ~ShowingMonolog() { mFlag = false; }

private:
    bool& mFlag;
};

} // namespace FatBotModelParts

using namespace FatBotModelParts;

const std::string FatBotModel::Label = "FatBot";

FatBotModel::FatBotModel() = default;

// Defined here, where ISmMachine is a complete type, as the unique_ptr needs that to delete the
// machine.
FatBotModel::~FatBotModel() = default;

Nodus::StateMachine::ISmMachine& FatBotModel::Machine() const {
    if (!mMachine) throw Nodus::InvalidOperationException("the robot has no machine");
    return *mMachine;
}

Host::Transform* FatBotModel::GetTransform() {
    return &transform();
}

Host::Transform* FatBotModel::GetSpeechAnchor() {
    return View != nullptr ? View->SpeechAnchor : nullptr;
}

Effects::BubbleSpeakEffect* FatBotModel::GetSpeakEffect() {
    return View != nullptr ? View->SpeakEffect : nullptr;
}

Host::Routine FatBotModel::MakeSomething(Common::SpeechActorActions, const void* sender) {
    return DoSomething(sender);
}

void FatBotModel::SetActive(bool value) {
    sceneObject().SetActive(value);
    if (TalkArea != nullptr) TalkArea->SetActive(value);
}

bool FatBotModel::GetActive() const {
    return sceneObject().activeSelf();
}

// Without a strategy the speed is 0, which DepthMoveTime turns into a move that takes no time.
float FatBotModel::MoveSpeed() const {
    return Strategy() != nullptr ? Strategy()->GetMoveSpeed() : 0.0f;
}

float FatBotModel::DepthMoveTime(const Host::Vector3& from, const Host::Vector3& to, float speed) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // caught as well. Infinity passes the first test and fails the second.
    if (!(speed > 0.0f) || !std::isfinite(speed)) {
        Host::LogWarning(
            fmt::format("The robot moves into the depth at the speed {}: it takes no time.", speed));
        return 0.0f;
    }
    return HeroInteraction::CalculateMovingTime(from, to, speed);
}

// Manual walking is switched on before the walk starts and off after it stops. Place and strategy
// are fetched again each frame, so a destination that disappears ends the walk just as an arrival
// does.
Host::Routine FatBotModel::MoveTo(Common::PositionedModel* destination, Nodus::Vector2f offset,
                                  float tolerance) {
    const Host::Ref<Common::PositionedModel> target(destination);
    Strategies::ManagedObjectBehaviorStrategyFlip* strategy = Strategy();
    if (strategy == nullptr || destination == nullptr) co_return;
    strategy->SetManualMove(true);
    strategy->StartMoving();
    for (;;) {
        const Common::PositionedModel* place = target.get();
        if (place == nullptr || Strategy() == nullptr) break;
        // The offset is added to the place's current position, so a moving destination is
        // followed. With a place at (5, 0), an offset of (1, 0) and a tolerance of 0.1, the walk
        // ends less than 0.1 from (6, 0). The tolerance must be above 0, as no distance is less
        // than 0.
        if ((Strategy()->Position() - (place->Position() + offset)).Length() < tolerance) break;
        co_await Host::NextFrame{};
    }
    if (Strategy() == nullptr) co_return;
    Strategy()->StopMoving();
    Strategy()->SetManualMove(false);
}

Host::Routine FatBotModel::RotateTo(const Host::Transform* target) {
    if (target == nullptr) co_return;
    // The position is read once; a target that moves during the turn is not followed.
    co_await RotateTo(target->position());
}

Host::Routine FatBotModel::RotateTo(Host::Vector3 point) {
    const float time = HeroInteraction::CalculateRotationTime(transform(), point);
    OnStartRotate.Raise(point);
    co_await Host::WaitForSeconds{time};
}

// The model keeps its old facing during the wait, and with it the talk point's side. Only the flip
// is replaced at the end; the rotation is taken over as it is then.
Host::Routine FatBotModel::Flip(Host::Vector3 point, Nodus::Flip2 flip) {
    const float time = HeroInteraction::CalculateRotationTime(transform(), point);
    OnStartFlip.Raise(point);
    co_await Host::WaitForSeconds{time};
    SetOrientation(Nodus::Orientation2(Orientation().Rotation, flip));
    OnEndFlip.Raise(point);
}

// The view needs a point to turn to, so one a unit to the right or left stands for the facing.
// Unlike SetReversal this plays the whole flip even when the robot faces that way already.
Host::Routine FatBotModel::RotateTo(Nodus::Flip2 flip) {
    const Host::Vector3 side =
        flip == Nodus::Flip2::No ? Host::Vector3::right() : Host::Vector3(-1.0f, 0.0f, 0.0f);
    return Flip(transform().position() + side, flip);
}

Host::Routine FatBotModel::SetReversal(Nodus::Flip2 flip) {
    if (Orientation().Flip == flip) co_return;
    // Half a turn about the up axis takes right to left, so this is the same point as in RotateTo,
    // up to rounding.
    const Host::Vector3 side =
        flip == Nodus::Flip2::No
            ? Host::Vector3::right()
            : Host::Quaternion::AngleAxis(180.0f, Host::Vector3::up()) * Host::Vector3::right();
    co_await Flip(transform().position() + side, flip);
}

// Acts half-way through the use, then turns back to the robot's own right.
Host::Routine FatBotModel::Use(float useTime, Common::InPort* port, Common::PortArgument argument) {
    // The port can vanish during the first wait. Then nothing is executed, but the remaining wait
    // and the turn back still run, so the routine keeps its length. With a use time of 1 the port
    // is executed after 0.5 seconds.
    const Host::Ref<Common::InPort> target(port);
    co_await Host::WaitForSeconds{useTime / 2.0f};
    if (Common::InPort* in = target.get()) in->Execute(std::move(argument));
    co_await Host::WaitForSeconds{useTime / 2.0f};
    const Host::Vector3 position = transform().position();
    const float back = HeroInteraction::CalculateRotationTime(
        transform(), position + transform().InverseTransformDirection(Host::Vector3::right()));
    OnStartRotate.Raise(position + transform().right());
    co_await Host::WaitForSeconds{back};
}

// The button is tested again after the turn, because the raw pointer may no longer be valid by
// then. The robot's label travels as the port argument, whereas InsertKey sends an empty one.
Host::Routine FatBotModel::PushButton(Static::Interactive::ButtonModel* button) {
    if (button == nullptr) co_return;
    const Host::Ref<Static::Interactive::ButtonModel> pressed(button);
    if (button->InteractionAnchor != nullptr) co_await RotateTo(button->InteractionAnchor->position());
    if (pressed.get() == nullptr) co_return;
    OnPushTheButton.Raise(button);
    co_await Use(PushTheButtonTime, button->PressPort, Common::PortArgument(Label));
}

Host::Routine FatBotModel::InsertKey(Static::Interactive::KeyholeModel* keyhole) {
    if (keyhole == nullptr) co_return;
    const Host::Ref<Static::Interactive::KeyholeModel> used(keyhole);
    if (keyhole->InteractionAnchor != nullptr) co_await RotateTo(keyhole->InteractionAnchor->position());
    if (used.get() == nullptr) co_return;
    OnInsertKey.Raise(keyhole);
    co_await Use(InsertKeyTime, keyhole->InsertPort, Common::PortArgument());
}

// Only the walk into the depth; a door without an anchor ends it at once in MoveToDepth.
Host::Routine FatBotModel::EnterTheDoor(Portals::DoorModelEx* door) {
    if (door == nullptr) co_return;
    co_await MoveToDepth(door->InteractionAnchor);
}

// The body goes before the wait, so the robot collides with nothing on the way. The model's depth
// changes only at the end, and of the destination only z is taken over; x and y count for the time
// and the event.
Host::Routine FatBotModel::MoveToDepth(const Host::Transform* destination) {
    if (destination == nullptr) co_return;
    const Host::Vector3 to = destination->position();
    SetManualControl(true);
    ManualDestroyBody();
    const float time = DepthMoveTime(transform().position(), to, MoveSpeed());
    OnMoveToDepth.Raise(to, time);
    co_await Host::WaitForSeconds{time};
    SetDepth(to.z);
}

Host::Routine FatBotModel::MoveFromDepth() {
    SetManualControl(true);
    ManualDestroyBody();
    const Host::Vector3 from = transform().position();
    const Host::Vector3 to(from.x, from.y, 0.0f);
    const float time = DepthMoveTime(from, to, MoveSpeed());
    OnMoveFromDepth.Raise(to, time);
    co_await Host::WaitForSeconds{time};
    // Depth 0 is within the threshold, so this already reaches CreateBody in a level. The trigger
    // test there keeps a repeated call from making a second head trigger.
    SetDepth(0.0f);
    SetManualControl(false);
    ManualCreateBody();
}

Host::Routine FatBotModel::DoSomething(const void* argument) {
    OnDoSomething.Raise(argument);
    co_await Host::WaitForSeconds{DoSomethingTime / 2.0f};
    co_await Host::WaitForSeconds{DoSomethingTime / 2.0f};
}

// The item appears half-way through the throw, at the position the robot has at that moment.
// Without a template or a world nothing is created, but the throw takes its full time all the
// same.
Host::Routine FatBotModel::ThrowItem(Collected::QuestItemMapItemModel* itemTemplate) {
    const Host::Ref<Collected::QuestItemMapItemModel> thrown(itemTemplate);
    OnThrowItem.Raise();
    co_await Host::WaitForSeconds{ThrowItemTime / 2.0f};
    Core::Gameplay::LevelWorld* world = World();
    if (thrown.get() != nullptr && world != nullptr) {
        auto data = std::make_unique<Collected::QuestItemCD>();
        data->SetLevel(Level());
        data->SetPosition(Position());
        data->LocalSpeed = ThrowItemSpeed;
        world->CreateObject(&thrown.get()->sceneObject(), std::move(data));
    }
    co_await Host::WaitForSeconds{ThrowItemTime / 2.0f};
}

Host::Routine FatBotModel::Idle() {
    OnIdle.Raise();
    // One frame's wait, so that a script repeating this in a loop gives way to the rest of the
    // game.
    co_await Host::NextFrame{};
}

// The dialog layer is looked up before the bubble is activated, so in a level without an interface
// the call throws with nothing shown. The speaker need not be the robot: colour, anchor and bubble
// come from whoever is passed.
Core::Gameplay::IDialogWindow* FatBotModel::ShowMonolog(Common::ISpeechActor* speaker,
                                                        const Nodus::GuidEx& textId) {
    if (speaker == nullptr) throw Nodus::ArgumentNullException("speaker");
    Core::Gameplay::IDialogLayer& dialogs = DialogsOf(*this);
    if (Effects::BubbleSpeakEffect* bubble = speaker->GetSpeakEffect())
        bubble->Activate(Game().Texts().GetText(textId));
    return dialogs.ShowMonolog(textId, speaker->GetColor(), speaker->GetSpeechAnchor());
}

void FatBotModel::HideMonolog(Core::Gameplay::IDialogWindow* monolog) {
    DialogsOf(*this).HideWindow(monolog);
}

// The text id is taken by value because the caller's copy is a local that is gone once the routine
// has been suspended.
Host::Routine FatBotModel::HeadBumpMonolog(Nodus::GuidEx textId) {
    const ShowingMonolog showing(Monolog);
    // The window may be closed by others during the wait, so it is hidden only if it still exists.
    const Host::Ref<Core::Gameplay::IDialogWindow> window(ShowMonolog(this, textId));
    co_await Host::WaitForSeconds{HeadBumpMonologTime};
    if (Core::Gameplay::IDialogWindow* shown = window.get()) HideMonolog(shown);
}

// Only the first touch counts, and only for bodies whose object has speed control; others may stay
// on the head.
void FatBotModel::OnHeadContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
    if (contact != Nodus::Physics::PxContact::Enter || other == nullptr) return;
    auto* pushed = dynamic_cast<Strategies::ISpeedControl*>(other->Object);
    if (pushed == nullptr) return;
    // A body centred exactly over the robot fails the strict comparison and is pushed to the left.
    const float side =
        Bounds().Center().X < other->GlobalBounds.Center().X ? HeadBumpSideSpeed : -HeadBumpSideSpeed;
    // Subtracting the present vertical speed makes the bounce the same however hard the landing: a
    // body falling at -3 is given 7.2 and leaves at 4.2. The sideways push adds to the speed it
    // has.
    pushed->AddSpeed(Nodus::Vector2f(side, HeadBumpUpSpeed - pushed->Speed().Y));
    // Nobody hears the robot in a level without an interface.
    if (Monolog || FindDialogs(*this) == nullptr) return;
    const Nodus::GuidEx textId = Core::CMDefines::GetOff[static_cast<std::size_t>(MonologIndex)];
    // Steps through the texts and wraps round: with three of them the index runs 0, 1, 2, 0. A
    // bump during a monolog returns earlier and skips no text. The list must not be empty, as its
    // size is the divisor.
    MonologIndex = (MonologIndex + 1) % static_cast<std::int32_t>(Core::CMDefines::GetOff.size());
    StartRoutine(HeadBumpMonolog(textId));
}

// Needs a world. The trigger is a thin strip on top of the body's box: with a local top of 0.9 it
// reaches from 0.9 to 0.91. An existing trigger is kept, so repeated calls add none.
void FatBotModel::CreateBody() {
    StrategyFlipModel::CreateBody();
    if (mTrigger != nullptr) return;
    const Nodus::Bounds2f box = LocalBounds();
    mTrigger = World()->PxScene()->CreateTrigger(
        Nodus::Bounds2f(box.MinX, box.MaxY, box.MaxX, box.MaxY + HeadTriggerHeight), Position(),
        Orientation(),
        [this](Nodus::Physics::PxBody*, Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact) {
            // The callback holds a bare pointer to the robot, so the trigger must not outlive it;
            // DestroyBody, called at disable, sees to that.
            OnHeadContact(other, contact);
        },
        this);
}

void FatBotModel::DestroyBody() {
    if (mTrigger != nullptr) {
        Core::Gameplay::LevelWorld* world = World();
        if (world != nullptr && world->PxScene() != nullptr) world->PxScene()->DestroyBody(mTrigger);
        // Cleared even when the scene is gone already, so that the next CreateBody makes a new
        // trigger.
        mTrigger = nullptr;
    }
    StrategyFlipModel::DestroyBody();
}

// The talk point follows the walking robot too.
void FatBotModel::UpdatePosition() {
    if (mTrigger != nullptr) mTrigger->SetPosition(Position());
    StrategyFlipModel::UpdatePosition();
    UpdatePose();
}

// The base goes first, here and in the other setters, because UpdatePose reads the new values back
// from the model.
void FatBotModel::SetPosition(const Nodus::Vector2f& position) {
    StrategyFlipModel::SetPosition(position);
    UpdatePose();
}

void FatBotModel::SetDepth(float depth) {
    StrategyFlipModel::SetDepth(depth);
    // The threshold itself still has a body: 0.5 keeps it, 0.6 and -0.6 lose it. Without a world
    // no body is made.
    if (std::fabs(depth) > PhysicalBodyDepthThreshold)
        DestroyBody();
    else if (World() != nullptr)
        CreateBody();
    UpdatePose();
}

void FatBotModel::SetOrientation(const Nodus::Orientation2& orientation) {
    StrategyFlipModel::SetOrientation(orientation);
    UpdatePose();
}

// The hero talks to the robot from the side it faces, or from the front while it stands in the depth.
void FatBotModel::UpdatePose() {
    const Nodus::Vector2f position = Position();
    const Nodus::Orientation2 orientation = Orientation();
    if (mTrigger != nullptr) {
        mTrigger->SetPosition(position);
        mTrigger->SetOrientation(orientation);
    }
    if (TalkArea == nullptr) return;
    Nodus::Vector2f offset(0.0f, 0.0f);
    Host::Vector3 anchor(0.0f, 0.0f, 1.0f);
    if (!(Depth() > PhysicalBodyDepthThreshold)) {
        const bool flipped = orientation.Flip == Nodus::Flip2::Yes;
        // The anchor undoes the offset. An unflipped robot at (4, 0) puts the talk point at (5, 0)
        // with the anchor 1 to its left, back at the robot if the talk point is neither turned nor
        // scaled.
        offset = Nodus::Vector2f(flipped ? -1.0f : 1.0f, 0.0f);
        anchor = Host::Vector3(flipped ? 1.0f : -1.0f, 0.0f, 0.0f);
    }
    TalkArea->SetPosition(position + offset);
    if (TalkArea->InteractionAnchor != nullptr) TalkArea->InteractionAnchor->SetLocalPosition(anchor);
}

// The order matters: the handles come from the new machine, and the facing is written to
// CurrentFlip, 1 when flipped and 0 when not, before the strategy is enabled. A strategy must
// exist by now.
void FatBotModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mMachine = CreateObjectMachine(*this, StateMachine);
    CurrentFlip = &mMachine->GetInt("CurrentFlip");
    HeroInAreaSight = &mMachine->GetBool("HeroInAreaSight");
    HeroInAreaAttack = &mMachine->GetBool("HeroInAreaAttack");
    HeroInAreaHit = &mMachine->GetBool("HeroInAreaHit");
    CheckDistance = &mMachine->GetFloat("CheckDistance");
    AttackDistance = &mMachine->GetFloat("AttackDistance");
    PhysicalDamage = &mMachine->GetFloat("PhysicalDamage");
    ElectricalDamage = &mMachine->GetFloat("ElectricalDamage");
    CurrentFlip->Set(Orientation().Flip == Nodus::Flip2::Yes ? 1 : 0);
    Strategy()->OnManagedEnable();
    AddFixedUpdateToList();
    UpdatePose();
}

void FatBotModel::OnManagedDisable() {
    // Routines stop first, so that none wakes up in a robot without machine or body. Ending a
    // head-bump routine also clears Monolog through its guard.
    StopAllRoutines();
    Primary::OnManagedDisable();
    DestroyBody();
    CurrentFlip = nullptr;
    HeroInAreaSight = HeroInAreaAttack = HeroInAreaHit = nullptr;
    CheckDistance = AttackDistance = PhysicalDamage = ElectricalDamage = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
}

// The strategy gets its fixed steps only through here, once OnManagedEnable has put the robot on
// the update list.
void FatBotModel::ManagedFixedUpdate() {
    if (Strategy() != nullptr) Strategy()->ManagedFixedUpdate();
}

void FatBotModel::Declare(ClassTable& table) {
    // The table names StrategyFlipModel as the base, not the Primary wrapper the class derives
    // from in C++. State that lives only while enabled, such as the machine handles, is left out.
    table.Class<FatBotModel, Common::StrategyFlipModel>("FatBotModel")
        .Field("StateMachine", &FatBotModel::StateMachine)
        .Field("View", &FatBotModel::View)
        .Field("ThrowItemTime", &FatBotModel::ThrowItemTime)
        .Field("PushTheButtonTime", &FatBotModel::PushTheButtonTime)
        .Field("DoSomethingTime", &FatBotModel::DoSomethingTime)
        .Field("InsertKeyTime", &FatBotModel::InsertKeyTime)
        .Field("Sprite", &FatBotModel::Sprite)
        .Field("TalkArea", &FatBotModel::TalkArea)
        .Mark(MobMark);
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
