#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// A pass-through gate with a start pulse: Start opens it and raises Out once, In passes while it is open,
// Stop and CancelIn close it.
class CycleModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::ILabel,
                   public virtual Common::IInPorts,
                   public virtual Common::IOutPorts {
public:
    std::string mLabel;
    Common::InPort* InPort = nullptr;
    Common::InPort* StartPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::InPort* CancelInPort = nullptr;
    Common::OutPort* OutPort = nullptr;
    Common::OutPort* CancelOutPort = nullptr;

    // Out, CancelOut.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // In, Start, Stop, CancelIn.
    std::vector<Common::InPort*> GetInPorts() override;

    void OnHighInPort();
    void OnHighStartPort();
    void OnHighStopPort();
    void OnHighCancelInPort();

    static void Declare(ClassTable& table);

private:
    bool mWork = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
