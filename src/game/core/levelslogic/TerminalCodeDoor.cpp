/*
 * Turns button presses into digits of the player's door code and opens the code door when that
 * code equals the right one. A press finds its digit by the button's place in the button list,
 * steps that digit in the stored progress variable and redraws the displays from progress, so the
 * stored value is the single source for what is shown. Pulling the lever compares the two codes
 * and either starts the opening scene or resets the lever. The digit helpers work in 64 bits, so
 * they can hold values an int cannot.
 */
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/IScriptObserver.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/levelslogic/CodeDisplay.h"
#include "game/core/levelslogic/Terminal.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/portals/SideOpeningDoorModels.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace Assets::Scripts::Core::LevelsLogic {

namespace TerminalCodeDoorDetail {

namespace Progress = CMDefines::Progress;

// Any stored int is a combination: its digits are those of its non-negative remainder by 10^CodeLength, so a
// value the developer editor put out of range still shows and steps "0" to "9".
constexpr std::int64_t CodeModulus() {
    std::int64_t modulus = 1;
    for (std::int32_t i = 0; i < Progress::Part3::CodeDoor::CodeLength; ++i) modulus *= 10;
    return modulus;
}

// Index 0 gives 1, index 2 gives 100. The power stops growing at 10^10, which still fits the
// 64-bit result.
std::int64_t PowerOfTen(std::size_t index) {
    std::int64_t power = 1;
    for (std::size_t i = 0; i < index && i < 10; ++i) power *= 10;
    return power;
}

// Index 0 is the units digit, so 12345 gives 5 at index 0 and 1 at index 4. Adding the modulus
// before the second remainder lifts negative values: with five digits, -1 becomes 99999 and shows
// 9 everywhere.
std::int32_t DigitOf(std::int32_t combination, std::size_t index) {
    const std::int64_t modulus = CodeModulus();
    const std::int64_t rest = ((combination % modulus) + modulus) % modulus;
    return static_cast<std::int32_t>((rest / PowerOfTen(index)) % 10);
}

// The combination with digit i stepped by one, wrapping from 9 to 0; a result past the int range keeps only
// the digits that count.
std::int32_t Stepped(std::int32_t combination, std::size_t index) {
    const std::int32_t digit = DigitOf(combination, index);
    // A wrap is a negative change without carry into the next digit: stepping index 1 of 192 adds
    // -90 and gives 102.
    const std::int64_t change = static_cast<std::int64_t>(((digit + 1) % 10) - digit) * PowerOfTen(index);
    std::int64_t next = static_cast<std::int64_t>(combination) + change;
    if (next > INT32_MAX || next < INT32_MIN) {
        // With five digits, stepping index 1 of 2147483647 would pass the int limit, so the
        // remainder 83647 is used and becomes 83657.
        const std::int64_t modulus = CodeModulus();
        next = ((combination % modulus) + modulus) % modulus + change;
    }
    return static_cast<std::int32_t>(next);
}

} // namespace TerminalCodeDoorDetail

using namespace TerminalCodeDoorDetail;
using LevelObjects::Models::Common::PortListener;

void Terminal::ListenToCodeDoor() {
    for (ButtonModel* button : CodeChangingButtons)
        Listen(button->SignalPort, std::make_unique<PortListener>(PortListener::High(
                                       [this, button] { CodeChangingButton_OnButtonPressed(button); })));
    Listen(TryCodeLever->OnPort,
           std::make_unique<PortListener>(PortListener::High([this] { TryCodeLever_SwithOn(); })));
}

// The button's place in the list is the digit it steps, so reordering the list changes which digit
// each button turns. A button outside the list changes nothing.
void Terminal::CodeChangingButton_OnButtonPressed(const ButtonModel* button) {
    const auto found = std::find(CodeChangingButtons.begin(), CodeChangingButtons.end(), button);
    if (found == CodeChangingButtons.end()) return;
    const auto index = static_cast<std::size_t>(found - CodeChangingButtons.begin());
    ProgressManager& progress = Game().Progress();
    const std::int32_t combination = progress.GetIntVariable(Progress::Part3::CodeDoor::UserCodeCombination);
    progress.SetIntVariable(Progress::Part3::CodeDoor::UserCodeCombination, Stepped(combination, index),
                            ProgressEventType::Normal);
    UpdateCodeLabel();
}

void Terminal::UpdateCodeLabel() {
    const std::int32_t combination = Game().Progress().GetUserCodeCombination();
    // The digits one space apart for the watcher, in a buffer of the usual five.
    std::array<char, 2 * Progress::Part3::CodeDoor::CodeLength> shown{};
    std::size_t length = 0;
    for (std::size_t i = 0; i < CodeDisplays.size(); ++i) {
        const char digit = static_cast<char>('0' + DigitOf(combination, i));
        CodeDisplays[i]->SetText(std::string(1, digit));
        // Each digit after the first takes two characters, so the buffer holds CodeLength digits.
        // Further displays still get their text but are left out of the watcher's string.
        if (length + 2 <= shown.size()) {
            if (length > 0) shown[length++] = ' ';
            shown[length++] = digit;
        }
    }
    if (Gameplay::Level* level = Level())
        if (Gameplay::IScriptObserver* observer = level->World().ScriptObserver())
            observer->OnCodeDisplays(std::string_view(shown.data(), length));
}

// A mismatch leaves the entered code as it is and only runs the lever's turn-off port.
void Terminal::TryCodeLever_SwithOn() {
    ProgressManager& progress = Game().Progress();
    if (progress.GetCodeCombination() == progress.GetUserCodeCombination())
        StartScene("OpenCodeDoor", OpenCodeDoor());
    else
        TryCodeLever->TurnOffPort->Execute();
}

Host::Routine Terminal::OpenCodeDoor() {
    InputOff();
    BeginCustomInteraction(Hero.get());
    TryCodeLever->InteractOffPort->Execute();
    SetViewModeDialog();
    LampAboveTheCodeDoor->PortGreen->Execute();
    co_await Wait(0.5f);

    CodeDoor->ManualOpen(nullptr, false);
    co_await Wait(3.5f);

    SetViewModeGame();
    EndCustomInteraction(Hero.get());
    InputOn();
    // Recorded last, about four seconds after the scene began, so a scene dropped earlier leaves
    // the code unconfirmed. Workshop::CodeDoor_Intro reads this quest to choose its closing lines.
    Game().Progress().CompleteQuest(Progress::Part3::CodeDoor::CodeConfirmed);
}

} // namespace Assets::Scripts::Core::LevelsLogic
