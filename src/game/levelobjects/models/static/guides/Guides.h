#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/IDirection.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/static/guides/GuideFilters.h"
#include "game/levelobjects/models/static/guides/GuideModel.h"
#include "nodus/base/Subscription.h"
#include "nodus/physics/PxLayer.h"

#include <cstdint>
#include <string>
#include <vector>

// The guide kinds, each written once over the traveller kind T (a moving platform or a saw); the concrete
// guides fix the rail width. Their bodies are made in the level's physics scene, so every body handle is
// empty outside the enabled span.
namespace Assets::Scripts::LevelObjects::Models::Static {

// Two rails along the top and the bottom of the cell; T runs through between them.
template <class T> class StraightGuide : public GuideModel {
protected:
    void CreateRails() override;
    void DestroyRails() override;

    Nodus::Physics::PxBody* mCompensator1 = nullptr;
    Nodus::Physics::PxBody* mCompensator2 = nullptr;
    FilterGuide<T> mFilter;
};

// A corner between the right and the bottom side: T coming in from the right is sent down, T coming up from
// below is sent right.
template <class T> class AngleGuide : public GuideModel {
protected:
    void CreateRails() override;
    void DestroyRails() override;

    Nodus::Physics::PxBody* mCompensator1 = nullptr;
    Nodus::Physics::PxBody* mCompensator2 = nullptr;
    Nodus::Physics::PxBody* mCompensator3 = nullptr;
    Nodus::Physics::PxBody* mCompensator4 = nullptr;
    FilterGuide<T> mFilter;
    FilterDirGuide<T> mToRight;
    FilterDirGuide<T> mToBottom;
};

// An end stop open to the right: T hitting the end wall is sent back right, and the port reports it.
template <class T> class TerminatingGuide : public GuideModel, public virtual Common::IOutPorts {
public:
    TerminatingGuide();

    // Editor-set.
    Common::OutPort* ChangeOfDirectionPort = nullptr;
    std::string mLabel;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {ChangeOfDirectionPort}; }

protected:
    void CreateRails() override;
    void DestroyRails() override;

    Nodus::Physics::PxBody* mCompensator = nullptr;
    Nodus::Physics::PxBody* mCompensator1 = nullptr;
    Nodus::Physics::PxBody* mCompensator2 = nullptr;
    FilterGuide<T> mFilter;
    FilterReflectorGuide<T> mReflector;
};

enum class TrapGuideStatus : std::int32_t { Open = 0, Close = 1 };

// A straight section that can hold T: while closed, T reaching a side other than the one it came in by is
// switched off there until the trap opens again.
template <class T> class TrapGuide : public GuideModel, public virtual Common::IInPorts {
public:
    TrapGuide();

    // Editor-set.
    Common::InPort* ClosePort = nullptr;
    Common::InPort* OpenPort = nullptr;

    TrapGuideStatus Status() const { return mStatus; }
    Common::IDirection* Held() const { return mStop; }

    std::vector<Common::InPort*> GetInPorts() override { return {OpenPort, ClosePort}; }
    void OnHighClosePort() { mStatus = TrapGuideStatus::Close; }
    void OnHighOpenPort();

protected:
    void CreateRails() override;
    void DestroyRails() override;

private:
    bool Side(Nodus::Physics::PxBody* side, Common::IDirection* traveller);
    void Trigger(Nodus::Physics::PxBody* trigger, Nodus::Physics::PxBody* other,
                 Nodus::Physics::PxContact contact);

    Nodus::Physics::PxBody* mCompensator1 = nullptr;
    Nodus::Physics::PxBody* mCompensator2 = nullptr;
    Nodus::Physics::PxBody* mCompensatorL = nullptr;
    Nodus::Physics::PxBody* mCompensatorR = nullptr;
    Nodus::Physics::PxBody* mTrigger = nullptr;
    Common::IDirection* mStop = nullptr;
    TrapGuideStatus mStatus = TrapGuideStatus::Open;
    Nodus::Physics::PxBody* mActiveCompensator = nullptr;
    FilterGuide<T> mFilter;
    FilterTrapGuide<T> mFilterL;
    FilterTrapGuide<T> mFilterR;
    Nodus::Subscription mObjectDestroy;
};

enum class CruciformGuideStatus : std::int32_t {
    DefaultConnection = 0,
    EndFromRight = 1,
    EndFromTop = 2,
    EndFromLeft = 3,
    EndFromBottom = 4,
    RightAndTopConnectionPort = 5,
    TopAndLeftConnectionPort = 6,
    LeftAndBottomConnectionPort = 7,
    BottomAndRightConnectionPort = 8,
};

// A switchable crossing: straight through in every direction, an end stop on one side, or a corner between
// two sides. A switch asked for while T is inside, or while switching is blocked, waits until the crossing is
// empty and unblocked.
template <class T> class CruciformGuide : public GuideModel, public virtual Common::IInPorts {
public:
    // Editor-set.
    Common::InPort* DefaultConnectionPort = nullptr;
    Common::InPort* EndFromRightPort = nullptr;
    Common::InPort* EndFromTopPort = nullptr;
    Common::InPort* EndFromLeftPort = nullptr;
    Common::InPort* EndFromBottomPort = nullptr;
    Common::InPort* RightAndTopConnectionPort = nullptr;
    Common::InPort* TopAndLeftConnectionPort = nullptr;
    Common::InPort* LeftAndBottomConnectionPort = nullptr;
    Common::InPort* BottomAndRightConnectionPort = nullptr;
    Common::InPort* BlockSwitching = nullptr;
    Common::InPort* UnlockSwitching = nullptr;

    CruciformGuideStatus Current() const { return mOld; }
    CruciformGuideStatus Requested() const { return mNew; }
    std::int32_t Counter() const { return mCounter; }
    bool Blocked() const { return mBlock; }

    std::vector<Common::InPort*> GetInPorts() override {
        return {DefaultConnectionPort,
                EndFromRightPort,
                EndFromTopPort,
                EndFromLeftPort,
                EndFromBottomPort,
                RightAndTopConnectionPort,
                TopAndLeftConnectionPort,
                LeftAndBottomConnectionPort,
                BottomAndRightConnectionPort,
                BlockSwitching,
                UnlockSwitching};
    }

    void OnHighDefaultConnectionPort() { Request(CruciformGuideStatus::DefaultConnection); }
    void OnHighEndFromRightPort() { Request(CruciformGuideStatus::EndFromRight); }
    void OnHighEndFromTopPort() { Request(CruciformGuideStatus::EndFromTop); }
    void OnHighEndFromLeftPort() { Request(CruciformGuideStatus::EndFromLeft); }
    void OnHighEndFromBottomPort() { Request(CruciformGuideStatus::EndFromBottom); }
    void OnHighRightAndTopConnectionPort() { Request(CruciformGuideStatus::RightAndTopConnectionPort); }
    void OnHighTopAndLeftConnectionPort() { Request(CruciformGuideStatus::TopAndLeftConnectionPort); }
    void OnHighLeftAndBottomConnectionPort() { Request(CruciformGuideStatus::LeftAndBottomConnectionPort); }
    void OnHighBottomAndRightConnectionPort() { Request(CruciformGuideStatus::BottomAndRightConnectionPort); }
    void OnHighBlockSwitchingPort();
    void OnHighUnlockSwitchingPort();

    void ManagedFixedUpdate() override { TrySwitch(); }

protected:
    void CreateRails() override;
    void DestroyRails() override;

private:
    void Request(CruciformGuideStatus status);
    void TrySwitch();
    void DestroyShape();
    void BuildShape(CruciformGuideStatus status, const Nodus::Orientation2& orientation);
    void Trigger(Nodus::Physics::PxBody* trigger, Nodus::Physics::PxBody* other,
                 Nodus::Physics::PxContact contact);

    Nodus::Physics::PxBody* mCompensator1 = nullptr;
    Nodus::Physics::PxBody* mCompensator2 = nullptr;
    Nodus::Physics::PxBody* mCompensator3 = nullptr;
    Nodus::Physics::PxBody* mCompensator4 = nullptr;
    Nodus::Physics::PxBody* mTrigger = nullptr;
    std::int32_t mCounter = 0;
    CruciformGuideStatus mNew = CruciformGuideStatus::DefaultConnection;
    CruciformGuideStatus mOld = CruciformGuideStatus::DefaultConnection;
    bool mBlock = false;
    FilterGuide<T> mFilter;
    FilterDirGuide<T> mDirection1;
    FilterDirGuide<T> mDirection2;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
