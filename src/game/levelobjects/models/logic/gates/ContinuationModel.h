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

// A gate that remembers one signal: In passes at once while On; while Off it is kept, and any number of them
// leave as a single Out at the next On. Reset forgets it.
class ContinuationModel : public Common::Primary<Common::PositionedModel>,
                          public virtual Common::ILabel,
                          public virtual Common::IInPorts,
                          public virtual Common::IOutPorts,
                          public IInitialState {
public:
    std::string mLabel;
    Common::InPort* mOnPort = nullptr;
    Common::InPort* mOffPort = nullptr;
    Common::InPort* mResetPort = nullptr;
    Common::InPort* mInPort = nullptr;
    Common::OutPort* mOutPort = nullptr;
    State mState = State::On;

    // Out.
    std::vector<Common::OutPort*> GetOutPorts() override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    // On, Off, Reset, In.
    std::vector<Common::InPort*> GetInPorts() override;
    State GetInitialState() const override { return mState; }
    void SetInitialState(State state) override { mState = state; }

    void OnHighOnPort();
    void OnHighOffPort();
    void OnHighResetPort();
    void OnHighInPort();

    static void Declare(ClassTable& table);

private:
    bool mSignal = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Logic
