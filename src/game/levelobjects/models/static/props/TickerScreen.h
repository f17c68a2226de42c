#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "host/core/Color.h"
#include "nodus/base/Subscription.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class ITickerDisplay;
}

namespace Assets::Scripts::LevelObjects::Models::Static {

// A news-ticker screen of the scenery: ports switch its text on and off, colour it red (access locked) or
// green (access allowed) and give it a new text. Every signal pushes the whole state, so the text scrolls in
// again from the right edge; nothing is pushed before the first signal.
class TickerScreen : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    // Content-set.
    Core::Gameplay::ITickerDisplay* TickerDisplay = nullptr;
    Host::Color TextAccessLockedColor{1.0f, 0.0f, 0.0f, 1.0f};
    Host::Color TextAccessAllowedColor{0.0f, 1.0f, 0.0f, 1.0f};
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    Common::InPort* RedPort = nullptr;
    Common::InPort* GreenPort = nullptr;
    Common::InPort* TextPort = nullptr;

    const std::string& Text() const { return mText; }
    const Host::Color& Color() const { return mColor; }
    bool Shown() const { return mShow; }

    // On, Off, Red, Green, Text.
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort, RedPort, GreenPort, TextPort}; }

    void OnHighOnPort();
    void OnHighOffPort();
    void OnHighRedPort();
    void OnHighGreenPort();
    // Only a text is taken, an empty one too.
    void OnHighTextPort(const Common::PortArgument& argument);

    // Takes the display's own text, so that a colour or on/off signal before any text keeps it.
    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void Push();

    std::string mText;
    Host::Color mColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool mShow = true;
    Nodus::Subscription mTextHandler;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
