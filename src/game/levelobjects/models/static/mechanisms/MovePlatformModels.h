#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/IDirection.h"
#include "game/levelobjects/models/common/IExternalLabels.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/IMoveSpeed.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "game/levelobjects/models/strategies/ICustomVelocityAffector.h"
#include "host/core/Fwd.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Event.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

// A one-cell solid body travelling at a constant speed in one of four directions along a track of rail guides,
// which stop, turn and hold it. It carries what stands on it, reports hits from each side and the contact of
// labelled objects on its top, and is started, stopped and steered by its ports.
class MovePlatformModel : public Common::Primary<Common::PositionedModel>,
                          public Strategies::ICustomVelocityAffector,
                          public virtual Mobs::IMetal,
                          public Mobs::IStatic,
                          public virtual Common::IDirection,
                          public virtual Common::IMoveSpeed,
                          public virtual Common::IOutPorts,
                          public virtual Common::ILabel,
                          public virtual Common::IInPorts,
                          public virtual Common::IExternalLabels,
                          public virtual Common::ICellLockForPlacing {
public:
    // Fits between the two rails of a platform guide.
    static constexpr float Size = 0.9996f;
    // Exactly 6711 x 2^-25, the platform guide's width.
    static constexpr float HitDepth = 6711.0f / 33554432.0f;
    // A labelled object starts its contact within the deeper strip and ends it beyond the shallow one.
    static constexpr float PressStartDepth = 0.09375f;
    static constexpr float PressKeepDepth = 1.0f / 64.0f;

    Nodus::Event<> OnStartMoving;
    Nodus::Event<> OnStopMoving;
    Nodus::Event<> OnChangeMovingDirection;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Nodus::Direction2 mDirection = Nodus::Direction2::Right;
    float mMoveSpeed = 1.5f;
    Common::InPort* StartPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::InPort* RightPort = nullptr;
    Common::InPort* LeftPort = nullptr;
    Common::InPort* UpPort = nullptr;
    Common::InPort* DownPort = nullptr;
    Common::OutPort* StartOfContactPort = nullptr;
    Common::OutPort* EndOfContactPort = nullptr;
    Common::OutPort* HitFromLeftPort = nullptr;
    Common::OutPort* HitFromRightPort = nullptr;
    Common::OutPort* HitFromTopPort = nullptr;
    Common::OutPort* HitFromBottomPort = nullptr;
    Common::OutPort* ChangeOfDirectionPort = nullptr;
    std::string mLabel;
    std::vector<std::string> mLabels;

    bool Moving() const { return mMove; }
    bool Pressing() const { return mPressing; }
    std::int32_t SkipFrames() const { return mSkipFrames; }
    Nodus::Physics::PxBody* Body() const { return mBody; }
    // None until the platform is enabled.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    Strategies::BehaviourType BehaviourType() const override { return Strategies::BehaviourType::Elevator; }
    Nodus::Direction2 GetDirection() const override { return mDirection; }
    // A guide's or gate's turn: the platform holds still for two steps and says so on its port.
    void SetDirection(Nodus::Direction2 direction) override;
    void TurnOn() override;
    void TurnOff() override;
    float GetMoveSpeed() const override { return mMoveSpeed; }
    void SetMoveSpeed(float speed) override { mMoveSpeed = speed; }
    std::vector<Common::OutPort*> GetOutPorts() override {
        return {StartOfContactPort, EndOfContactPort, HitFromLeftPort, HitFromTopPort,
                HitFromRightPort,   HitFromBottomPort, ChangeOfDirectionPort};
    }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::InPort*> GetInPorts() override {
        return {StartPort, StopPort, RightPort, LeftPort, UpPort, DownPort};
    }
    const std::vector<std::string>& GetExternalLabels() const override { return mLabels; }
    void SetExternalLabels(std::vector<std::string> labels) override { mLabels = std::move(labels); }
    bool PlacingLocked() const override { return true; }

    // The body's position while it exists; setting it moves body and model.
    Nodus::Vector2f Position() const override;
    void SetPosition(const Nodus::Vector2f& position) override;

    // The same as SetDirection without the port.
    void ChangeDirection(Nodus::Direction2 direction);
    void OnHighStartPort() { TurnOn(); }
    void OnHighStopPort() { TurnOff(); }
    void OnHighRightPort() { ChangeDirection(Nodus::Direction2::Right); }
    void OnHighLeftPort() { ChangeDirection(Nodus::Direction2::Left); }
    void OnHighUpPort() { ChangeDirection(Nodus::Direction2::Top); }
    void OnHighDownPort() { ChangeDirection(Nodus::Direction2::Bottom); }

    // Machine callbacks.
    void StartOfContactOnEnter();
    void EndOfContactOnEnter();

    void ManagedFixedUpdate() override;
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void CheckPressing();
    void ReportHits();

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::Physics::PxBody* mBody = nullptr;
    bool mMove = false;
    bool mPressing = false;
    std::int32_t mSkipFrames = 0;
    std::vector<Common::ILabel*> mExternalLabels;
};

// The kinds differ only in their templates and views.
class AerialPlatformModel : public MovePlatformModel {
public:
    static void Declare(ClassTable& table);
};

class RailsPlatformModel : public MovePlatformModel {
public:
    static void Declare(ClassTable& table);
};

class RocketPlatformModel : public MovePlatformModel {
public:
    static void Declare(ClassTable& table);
};

// A fixed ledge whose view tilts open or closed on signals; its body stays as it is.
class InclinedPlatformModel : public Common::Primary<Common::PositionedModel>,
                              public virtual Common::IInPorts,
                              public virtual Mobs::IMetal {
public:
    Nodus::Event<> OnStateChanged;

    // Editor-set.
    Common::InPort* OpenPort = nullptr;
    Common::InPort* ClosePort = nullptr;

    bool IsOpen() const { return mIsOpen; }
    Nodus::Physics::PxBody* Ledge() const { return mLedge; }

    std::vector<Common::InPort*> GetInPorts() override { return {OpenPort, ClosePort}; }
    void OnHighOpenPort();
    void OnHighClosePort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::Physics::PxBody* mLedge = nullptr;
    bool mIsOpen = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
