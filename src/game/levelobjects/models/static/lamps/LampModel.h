#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static {

enum class LampColorState : std::int32_t { Red = 0, Green = 1 };

// A signal lamp: ports switch it on and off and set it red or green; every signal raises its event, changed
// or not, so that its view replays the switch.
class LampModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Nodus::Event<> OnStateChanged;
    Nodus::Event<> OnColorChanged;

    bool mOnState = false;
    LampColorState mColorState = LampColorState::Red;
    std::string mLabel;
    Common::InPort* PortOn = nullptr;
    Common::InPort* PortOff = nullptr;
    Common::InPort* PortRed = nullptr;
    Common::InPort* PortGreen = nullptr;

    bool IsOn() const { return mOnState; }
    LampColorState ColorState() const { return mColorState; }
    const std::string& GetLabel() const { return mLabel; }
    void SetLabel(const std::string& label) { mLabel = label; }
    // On, Off, Red, Green.
    std::vector<Common::InPort*> GetInPorts() override { return {PortOn, PortOff, PortRed, PortGreen}; }

    void OnHighOnPort();
    void OnHighOffPort();
    void OnHighRedPort();
    void OnHighGreenPort();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
