#pragma once

#include "game/common/SpriteReference.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/IAnchor.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IDeviceActions.h"
#include "game/levelobjects/models/common/IMoveTo.h"
#include "game/levelobjects/models/common/IReversal.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "game/levelobjects/models/mobs/IExternalContact.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "host/core/Color.h"
#include "host/core/Vector3.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Assets::Scripts::Core::Gameplay {
class IDialogWindow;
}

namespace Assets::Scripts::LevelObjects::Views {
class FatBotView;
}

namespace Assets::Scripts::LevelObjects::Models::Collected {
class QuestItemMapItemModel;
}

namespace Assets::Scripts::LevelObjects::Models::Portals {
class DoorModel;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class TalkWithNpcModel;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// The heavy robot companion of the story levels, label "FatBot". It walks under its machine on the flip walk
// controller; level scripts steer it through routines that switch the controller's manual walking, wait
// computed times and tell the view what to animate. It fights nobody: it deals and takes no damage, and
// throws off whatever lands on its head, grumbling in a monolog.
class FatBotModel : public Common::Primary<Common::StrategyFlipModel>,
                    public virtual INpc,
                    public virtual IExternalContact,
                    public virtual Common::IAnchor,
                    public virtual Common::ISpeechActor,
                    public virtual Common::IActive,
                    public virtual Common::IMoveTo,
                    public virtual Common::IRotateTo,
                    public virtual Common::IPushButton,
                    public virtual Common::IInsertKey,
                    public virtual Common::IEnterTheDoor,
                    public virtual Common::IReversal,
                    public virtual IMetal,
                    public Strategies::ICustomVelocityAffector,
                    public virtual Common::ICellLockForPlacing {
public:
    static const std::string Label;
    static constexpr Host::Color DialogBorderColor{1.0f, 0.8627451f, 0.46666667f, 1.0f};
    // Farther into the scene than this, the robot has no body.
    static constexpr float PhysicalBodyDepthThreshold = 0.5f;
    static constexpr float HeadTriggerHeight = 0.01f;
    // What a body landing on the head is given: sideways away from the centre, and up.
    static constexpr float HeadBumpSideSpeed = 2.0f;
    static constexpr float HeadBumpUpSpeed = 4.2f;
    static constexpr float HeadBumpMonologTime = 2.0f;
    // The local speed a thrown item leaves with.
    static constexpr Nodus::Vector2f ThrowItemSpeed{4.0f, 4.0f};

    FatBotModel();
    ~FatBotModel() override;

    // The point turned to, or moved to with the time it takes.
    Nodus::Event<Host::Vector3> OnStartRotate;
    Nodus::Event<Host::Vector3> OnInstantRotate;
    Nodus::Event<Host::Vector3> OnStartFlip;
    Nodus::Event<Host::Vector3> OnEndFlip;
    Nodus::Event<Static::Interactive::ButtonModel*> OnPushTheButton;
    Nodus::Event<const void*> OnDoSomething;
    Nodus::Event<Static::Interactive::KeyholeModel*> OnInsertKey;
    // For views that animate a door walk; the routines do not raise it.
    Nodus::Event<Portals::DoorModel*, float> OnEnterTheDoor;
    Nodus::Event<Host::Vector3, float> OnMoveToDepth;
    Nodus::Event<Host::Vector3, float> OnMoveFromDepth;
    Nodus::Event<> OnIdle;
    Nodus::Event<> OnThrowItem;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Views::FatBotView* View = nullptr;
    float ThrowItemTime = 1.0f;
    float PushTheButtonTime = 1.0f;
    float DoSomethingTime = 1.0f;
    float InsertKeyTime = 1.0f;
    Scripts::Common::SpriteReference Sprite;
    // The talk point that follows the robot; optional.
    Static::Interactive::TalkWithNpcModel* TalkArea = nullptr;

    // Handles on the machine's variables, taken at enable; the robot writes only CurrentFlip.
    Nodus::StateMachine::SmInt* CurrentFlip = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaSight = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaAttack = nullptr;
    Nodus::StateMachine::SmBool* HeroInAreaHit = nullptr;
    Nodus::StateMachine::SmFloat* CheckDistance = nullptr;
    Nodus::StateMachine::SmFloat* AttackDistance = nullptr;
    Nodus::StateMachine::SmFloat* PhysicalDamage = nullptr;
    Nodus::StateMachine::SmFloat* ElectricalDamage = nullptr;

    // A head-bump monolog shows; the next head-bump text.
    bool Monolog = false;
    std::int32_t MonologIndex = 0;

    Nodus::Physics::PxBody* HeadTrigger() const { return mTrigger; }
    // The robot's machine; InvalidOperationException while it has none.
    Nodus::StateMachine::ISmMachine& Machine() const;

    void ExternalContact(Common::IModel&) override {}
    Host::Transform* GetTransform() override;
    const Scripts::Common::SpriteReference& GetSprite() const override { return Sprite; }
    const std::string& GetLabel() const override { return Label; }
    void SetLabel(const std::string&) override {}
    // The view's speech anchor and bubble; none without a view.
    Host::Transform* GetSpeechAnchor() override;
    Effects::BubbleSpeakEffect* GetSpeakEffect() override;
    // DoSomething with the sender; the action is not used.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    Host::Color GetColor() const override { return DialogBorderColor; }
    // The robot's object and its talk point together.
    void SetActive(bool value) override;
    bool GetActive() const override;
    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Catapult; }
    bool PlacingLocked() const override { return true; }

    // Routines for level scripts; the caller runs each to its end, and all waits are game time.
    // Walks under the machine ("ManualMove") until within tolerance of the place; the robot is not turned.
    Host::Routine MoveTo(Common::PositionedModel* destination, Nodus::Vector2f offset,
                         float tolerance) override;
    Host::Routine RotateTo(const Host::Transform* target) override;
    // The view turns; the facing stays.
    Host::Routine RotateTo(Host::Vector3 point) override;
    void InstantRotateTo(Host::Vector3 point) { OnInstantRotate.Raise(point); }
    // The flip events around the turn's wait, the facing taken before the end event.
    Host::Routine RotateTo(Nodus::Flip2 flip) override;
    // Nothing when facing that way already.
    Host::Routine SetReversal(Nodus::Flip2 flip) override;
    Host::Routine PushButton(Static::Interactive::ButtonModel* button) override;
    Host::Routine InsertKey(Static::Interactive::KeyholeModel* keyhole) override;
    Host::Routine EnterTheDoor(Portals::DoorModelEx* door) override;
    // Into the depth of the place, without a body; the robot stays under manual control until MoveFromDepth.
    Host::Routine MoveToDepth(const Host::Transform* destination);
    Host::Routine MoveFromDepth();
    Host::Routine DoSomething(const void* argument);
    Host::Routine ThrowItem(Collected::QuestItemMapItemModel* itemTemplate);
    Host::Routine Idle();
    // The text in the speaker's bubble, if it has one, and a monolog window at once.
    Core::Gameplay::IDialogWindow* ShowMonolog(Common::ISpeechActor* speaker, const Nodus::GuidEx& textId);
    void HideMonolog(Core::Gameplay::IDialogWindow* monolog);

    // A move into the depth waits this long; no time, with a warning, for a speed that never gets there.
    static float DepthMoveTime(const Host::Vector3& from, const Host::Vector3& to, float speed);

    void SetPosition(const Nodus::Vector2f& position) override;
    // Beyond the threshold the body goes, within it the body is made again.
    void SetDepth(float depth) override;
    void SetOrientation(const Nodus::Orientation2& orientation) override;
    void UpdatePosition() override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }
    void CreateBody() override;
    void DestroyBody() override;

private:
    void OnHeadContact(Nodus::Physics::PxBody* other, Nodus::Physics::PxContact contact);
    Host::Routine HeadBumpMonolog(Nodus::GuidEx textId);
    Host::Routine Flip(Host::Vector3 point, Nodus::Flip2 flip);
    Host::Routine Use(float useTime, Common::InPort* port, Common::PortArgument argument);
    void UpdatePose();
    float MoveSpeed() const;

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mTrigger = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
