#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core {
class LevelsDefines;
}

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Portals {

class IDestination {
public:
    virtual ~IDestination() = default;
    virtual Nodus::GuidEx GetDestination() const = 0;
    virtual void SetDestination(const Nodus::GuidEx& destination) = 0;
};

// Ends the level by the completion route back to the hub.
class HomeLevelModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* ExecutePort = nullptr;

    void OnHighExecutePort();
    std::vector<Common::InPort*> GetInPorts() override { return {ExecutePort}; }

    static void Declare(ClassTable& table);
};

// Holds a place in the level content; its port does nothing.
class ReloadLevelModel : public Common::Primary<Common::PositionedModel>,
                         public virtual Common::IInPorts,
                         public virtual Common::ILabel {
public:
    Common::InPort* ExecutePort = nullptr;

    void OnHighExecutePort() {}
    std::vector<Common::InPort*> GetInPorts() override { return {ExecutePort}; }
    const std::string& GetLabel() const override {
        static const std::string label = "ReloadLevelModel";
        return label;
    }
    void SetLabel(const std::string&) override {}

    static void Declare(ClassTable& table);
};

// Ends the level by the completion route to the level that holds the destination door, or to the
// destination level itself.
class TransitionLevelModel : public Common::Primary<Common::PositionedModel>,
                             public virtual Common::IInPorts,
                             public IDestination {
public:
    Common::InPort* SetPort = nullptr;
    Common::InPort* ExecutePort = nullptr;
    Nodus::GuidEx mDestination;

    Nodus::GuidEx GetDestination() const override { return mDestination; }
    void SetDestination(const Nodus::GuidEx& destination) override { mDestination = destination; }
    std::vector<Common::InPort*> GetInPorts() override { return {ExecutePort, SetPort}; }

    // Only an id is taken.
    void OnHighSetPort(const Common::PortArgument& argument);
    void OnHighExecutePort() { Move(mDestination); }
    void Move(const Nodus::GuidEx& id);

    // The first catalogue level listing the door, else empty.
    static Nodus::GuidEx FindDoor(const Core::LevelsDefines& levels, const Nodus::GuidEx& door);
    // The id when the catalogue holds that level, else empty.
    static Nodus::GuidEx FindLevel(const Core::LevelsDefines& levels, const Nodus::GuidEx& level);

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    Logic::CodeHandler mSetHandler;
};

// Starts the level: opens the entrance door at once and walks the hero out of it while the screen comes out
// of the dark, then signals Light.
class StartLevelModel : public Common::Primary<Common::PositionedModel>,
                        public virtual IDoorId,
                        public virtual Common::IInPorts {
public:
    static constexpr float TimeOfProcess = 1.0f;

    // The entrance when no route stored one this level has.
    Nodus::GuidEx mDoorId;
    Common::InPort* DoorPort = nullptr;
    Common::InPort* NonePort = nullptr;
    Common::OutPort* LightPort = nullptr;

    const Nodus::GuidEx& GetDoorId() const override { return mDoorId; }
    void SetDoorId(const Nodus::GuidEx& id) override { mDoorId = id; }
    std::vector<Common::InPort*> GetInPorts() override { return {DoorPort, NonePort}; }

    // The stored next door when a door has it, else the own id, else none; the first of equal ids.
    DoorModelEx* FindEntrance() const;
    void OnHighDoorPort();
    void OnHighNonePort(const Common::PortArgument& argument);
    bool Started() const { return mBlock; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

private:
    void StartFade();

    bool mBlock = false;
    float mTimer = 0.0f;
    Nodus::GuidEx mNextDoorId;
    Logic::CodeHandler mNoneHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
