/*
 * Puts a terminal, a speaker and a programmer into one level, drives them by direct calls and
 * checks what their events report. Each listener is added after Start() and just before the calls
 * it watches, so the recorded lists hold only what those calls raise. Only the turn-on needs
 * frames to run; the other checks follow their calls at once.
 */
#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "nodus/base/Exceptions.h"

#include <vector>

namespace TerminalTests {

using namespace InteractionTests;
using Models::Common::SpeechActorActions;
using Models::Static::Interactive::ProgrammerModel;
using Models::Static::Interactive::ProgrammingState;
using Models::Static::Interactive::TerminalModel;
using Models::Static::Interactive::TerminalSpeakerModel;

using TerminalTest = InteractionTest;

// The terminal's turn-on takes its five seconds from the event that starts it; its ports switch the screen;
// terminal and speaker speak in the terminal's colour and refuse every action; the programmer reports its states.
TEST_F(TerminalTest, TheStoryDevicesSignalWhatTheirScriptsAsk) {
    Load();
    auto& terminal = Place<TerminalModel>("interactive/TerminalModel", "Terminal", 6.0f);
    auto& speaker = Place<TerminalSpeakerModel>("interactive/TerminalSpeakerModel", "Speaker", 8.0f);
    auto& programmer = Place<ProgrammerModel>("interactive/ProgrammerModel", "Programmer", 10.0f);
    Start();
    std::vector<bool> screen;
    terminal.OnWorkStateChanged.Add([&](bool on) { screen.push_back(on); });
    terminal.OnHighOnPort();
    terminal.OnHighOffPort();
    EXPECT_EQ(screen, (std::vector<bool>{true, false}));

    float started = -1.0f;
    terminal.OnStartTurnOn.Add([&] { started = Now(); });
    const Host::RoutineHandle turnOn = terminal.StartRoutine(terminal.TurnOn());
    // No frame has run since the routine was started, so a value still at -1 means the event was
    // not raised within StartRoutine itself.
    EXPECT_GE(started, 0.0f);
    while (terminal.IsRoutineRunning(turnOn) && Now() - started < 6.0f) Frames(1);
    // The loop also gives up after six seconds, so this tells a finished routine from one that ran
    // into the limit.
    EXPECT_FALSE(terminal.IsRoutineRunning(turnOn));
    // The end is noticed only between frames, hence the tolerance of two steps.
    EXPECT_NEAR(Now() - started, TerminalModel::TurnOnTime, 2 * Nodus::Step::DeltaTime);

    EXPECT_EQ(speaker.GetColor(), TerminalModel::DialogBorderColor);
    EXPECT_EQ(terminal.GetColor(), TerminalModel::DialogBorderColor);
    EXPECT_NE(terminal.GetSpeechAnchor(), nullptr);
    EXPECT_THROW(terminal.MakeSomething(SpeechActorActions::Take, this), Nodus::NotImplementedException);
    EXPECT_THROW(speaker.MakeSomething(SpeechActorActions::Take, this), Nodus::NotImplementedException);

    std::vector<ProgrammingState> states;
    programmer.OnWorkStateChanged.Add([&](ProgrammingState state) { states.push_back(state); });
    programmer.StartProgramming();
    programmer.StopProgramming();
    EXPECT_EQ(states, (std::vector<ProgrammingState>{ProgrammingState::Execute, ProgrammingState::Stop}));
}

} // namespace TerminalTests
