#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// A periodic timer on the level's steps: while running it raises Signal whenever its remaining time is no
// longer above 0 and adds the interval, carrying the part below 0, so periods round to whole steps and
// average the interval. Started from rest it signals in the next step.
class GeneratorModel : public Common::Primary<Common::PositionedModel>,
                       public virtual Common::ILabel,
                       public virtual Common::IInPorts,
                       public virtual Common::IOutPorts,
                       public IInterval {
public:
    std::string mLabel;
    // Seconds.
    float mInterval = 10.0f;
    Common::InPort* StartPort = nullptr;
    Common::InPort* ResetPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::OutPort* SignalPort = nullptr;

    void OnManagedEnable() override;
    void ManagedFixedUpdate() override;

    // Signal.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Start, Reset, Stop.
    std::vector<Common::InPort*> GetInPorts() override;
    float GetInterval() const override { return mInterval; }
    // At least one step.
    void SetInterval(float interval) override;

    void OnHighStartPort();
    void OnHighResetPort();
    void OnHighStopPort();
    void OnLowStartPort() {}
    void OnLowResetPort() {}
    void OnLowStopPort() {}

    static void Declare(ClassTable& table);

private:
    float mCurrentTime = 0.0f;
    // The step of the last Start.
    std::int32_t mCurrentFrame = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
