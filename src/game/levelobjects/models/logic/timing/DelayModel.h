#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"
#include "game/levelobjects/models/logic/BlockPorts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// A one-shot timer on the level's steps: started, it counts its remaining seconds down by 1/64 per working
// step and raises Signal once they are no longer above 0, then rests with the full delay again. A Start
// carrying a 32-bit integer runs that many seconds instead; Stop keeps the remaining time for the next Start.
class DelayModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::ILabel,
                   public virtual Common::IInPorts,
                   public virtual Common::IOutPorts,
                   public IDelay {
public:
    std::string mLabel;
    // Seconds.
    float mDelay = 10.0f;
    Common::InPort* StartPort = nullptr;
    Common::InPort* RestartPort = nullptr;
    Common::InPort* ResetPort = nullptr;
    Common::InPort* StopPort = nullptr;
    Common::InPort* CancelInPort = nullptr;
    Common::OutPort* SignalPort = nullptr;
    Common::OutPort* CancelOutPort = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    // Signal, CancelOut.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Start, Restart, Reset, Stop, CancelIn.
    std::vector<Common::InPort*> GetInPorts() override;
    float GetDelay() const override { return mDelay; }
    // At least one step.
    void SetDelay(float delay) override;

    void OnHighStartPort(const PortArgument& argument);
    void OnHighRestartPort();
    void OnHighResetPort();
    void OnHighStopPort();
    void OnHighCancelInPort();

    // Seconds left.
    float CurrentTime() const { return mCurrentTime; }

    static void Declare(ClassTable& table);

private:
    float mCurrentTime = 0.0f;
    // The step of the last Start or Restart.
    std::int32_t mCurrentFrame = 0;
    CodeHandler mStartHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
