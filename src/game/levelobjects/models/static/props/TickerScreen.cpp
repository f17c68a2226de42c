/*
 * Turns port signals into the text, colour and visibility of a ticker display. Each handler
 * changes one part of the state and calls Push, which sends all of it to the display and to the
 * level's script observer. On, Off, Red and Green are bound through the class table, while the
 * text port is subscribed by hand between enable and disable.
 */
#include "game/levelobjects/models/static/props/TickerScreen.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/IScriptObserver.h"
#include "game/core/gameplay/ITickerDisplay.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void TickerScreen::OnHighOnPort() {
    mShow = true;
    Push();
}

// The text and colour are kept, so a later On signal shows them again.
void TickerScreen::OnHighOffPort() {
    mShow = false;
    Push();
}

void TickerScreen::OnHighRedPort() {
    mColor = TextAccessLockedColor;
    Push();
}

void TickerScreen::OnHighGreenPort() {
    mColor = TextAccessAllowedColor;
    Push();
}

void TickerScreen::OnHighTextPort(const Common::PortArgument& argument) {
    // get_if gives null when the argument holds another type; such a signal is dropped without a
    // push.
    const std::string* text = std::get_if<std::string>(&argument);
    if (text == nullptr) return;
    mText = *text;
    Push();
}

// The two receivers are independent, and either may be missing. After Off and then Green, both get
// the green colour with mShow still false, so a colour signal does not turn the text on.
void TickerScreen::Push() {
    if (TickerDisplay != nullptr) TickerDisplay->SetText(mText, mShow, mColor);
    if (Core::Gameplay::LevelWorld* world = World())
        if (Core::Gameplay::IScriptObserver* observer = world->ScriptObserver())
            observer->OnTicker(GetObjectName(), mShow, mColor, mText);
}

void TickerScreen::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Runs before the subscription, so text from a signal is not overwritten by the display's own.
    if (TickerDisplay != nullptr) mText = TickerDisplay->GetText();
    if (TextPort != nullptr)
        mTextHandler = TextPort->HighLabel.Subscribe(
            [this](const Common::PortArgument& argument) { OnHighTextPort(argument); });
}

void TickerScreen::OnManagedDisable() {
    mTextHandler.Reset();
    Primary::OnManagedDisable();
}

void TickerScreen::Declare(ClassTable& table) {
    table.Class<TickerScreen, Common::PositionedModel>("TickerScreen")
        .Field("TickerDisplay", &TickerScreen::TickerDisplay)
        .Field("TextAccessLockedColor", &TickerScreen::TextAccessLockedColor)
        .Field("TextAccessAllowedColor", &TickerScreen::TextAccessAllowedColor)
        .Field("OnPort", &TickerScreen::OnPort)
        .Field("OffPort", &TickerScreen::OffPort)
        .Field("RedPort", &TickerScreen::RedPort)
        .Field("GreenPort", &TickerScreen::GreenPort)
        .Field("TextPort", &TickerScreen::TextPort)
        .Port("OnHighOnPort", &TickerScreen::OnHighOnPort)
        .Port("OnHighOffPort", &TickerScreen::OnHighOffPort)
        .Port("OnHighRedPort", &TickerScreen::OnHighRedPort)
        .Port("OnHighGreenPort", &TickerScreen::OnHighGreenPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
