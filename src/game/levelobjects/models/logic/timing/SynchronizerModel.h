#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockAccessors.h"

#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Logic {

// Lets at most one Start through per interval: a Start passes at once as Signal and blocks the Starts after
// it until the interval has run down on the level's steps. Reset blocks for a whole interval without passing.
class SynchronizerModel : public Common::Primary<Common::PositionedModel>,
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
    Common::OutPort* SignalPort = nullptr;

    void OnManagedEnable() override;
    void ManagedFixedUpdate() override;

    // Signal.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // Start, Reset.
    std::vector<Common::InPort*> GetInPorts() override;
    float GetInterval() const override { return mInterval; }
    // At least one step.
    void SetInterval(float interval) override;

    void OnHighStartPort();
    void OnHighResetPort();

    static void Declare(ClassTable& table);

private:
    float mCurrentTime = 0.0f;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
