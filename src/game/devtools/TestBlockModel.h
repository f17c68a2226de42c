#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

// A developer block: a still body from its local box on an editor-set layer (walls by default), for floors,
// walls, ledges and crates of test rooms. Labelled, with the ports set in the editor, it also stands for a
// wired mechanism.
class TestBlockModel
    : public LevelObjects::Models::Common::Primary<LevelObjects::Models::Common::PhysicalModel>,
      public virtual LevelObjects::Models::Common::ILabel,
      public virtual LevelObjects::Models::Common::IOutPorts,
      public virtual LevelObjects::Models::Common::IInPorts {
public:
    Nodus::Physics::PxLayer mLayer = Nodus::Physics::PxLayer::Walls;
    std::string mLabel;
    std::vector<LevelObjects::Models::Common::OutPort*> OutPorts;
    std::vector<LevelObjects::Models::Common::InPort*> InPorts;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<LevelObjects::Models::Common::OutPort*> GetOutPorts() override { return OutPorts; }
    std::vector<LevelObjects::Models::Common::InPort*> GetInPorts() override { return InPorts; }

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return mLayer; }
};

} // namespace Assets::Scripts::DevTools
