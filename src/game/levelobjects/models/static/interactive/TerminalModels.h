#pragma once

#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/mobs/IStatic.h"
#include "host/core/Color.h"
#include "host/core/Routine.h"
#include "nodus/base/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

class TerminalSpeakerModel;

// A talking computer terminal of the story levels: scripts turn it on with a timed routine and its ports
// switch its screen; it speaks through its own bubble or its speaker's. It does nothing on request.
class TerminalModel : public Common::Primary<Common::PositionedModel>,
                      public Mobs::IStatic,
                      public virtual Common::ISpeechActor,
                      public virtual Common::IInPorts {
public:
    static constexpr float TurnOnTime = 5.0f;
    static constexpr Host::Color DialogBorderColor{230.0f / 255.0f, 184.0f / 255.0f, 175.0f / 255.0f, 1.0f};

    Nodus::Event<> OnStartTurnOn;
    Nodus::Event<bool> OnWorkStateChanged;

    // Editor-set.
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;
    TerminalSpeakerModel* Speaker = nullptr;
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;

    // OnStartTurnOn, then the turn-on time; scripts wait for it.
    Host::Routine TurnOn();

    void OnHighOnPort() { OnWorkStateChanged.Raise(true); }
    void OnHighOffPort() { OnWorkStateChanged.Raise(false); }

    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return SpeakEffect; }
    Host::Color GetColor() const override { return DialogBorderColor; }
    // NotImplementedException for every action.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }

    static void Declare(ClassTable& table);
};

// Where a terminal's speech is shown when it stands apart from the terminal; in the terminal's colour.
class TerminalSpeakerModel : public Common::Primary<Common::PositionedModel>,
                             public virtual Common::ISpeechActor,
                             public virtual Common::ILabel {
public:
    // Editor-set.
    std::string mLabel;
    Host::Transform* SpeechAnchor = nullptr;
    Effects::BubbleSpeakEffect* SpeakEffect = nullptr;

    Host::Transform* GetSpeechAnchor() override { return SpeechAnchor; }
    Effects::BubbleSpeakEffect* GetSpeakEffect() override { return SpeakEffect; }
    Host::Color GetColor() const override { return TerminalModel::DialogBorderColor; }
    // NotImplementedException for every action.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    static void Declare(ClassTable& table);
};

enum class ProgrammingState : std::int32_t { None = 0, Execute = 1, Stop = 2 };

// A programming machine whose view follows the states its script sets.
class ProgrammerModel : public Common::Primary<Common::PositionedModel>, public Mobs::IStatic {
public:
    Nodus::Event<ProgrammingState> OnWorkStateChanged;

    void StartProgramming() { OnWorkStateChanged.Raise(ProgrammingState::Execute); }
    void StopProgramming() { OnWorkStateChanged.Raise(ProgrammingState::Stop); }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
