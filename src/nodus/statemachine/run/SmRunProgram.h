#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/run/SmInstruction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nodus::StateMachine {

// The flat, immutable form of one machine's definition that the fixed step
// runs: per layer a table of states by key, their output transitions in
// priority order and the unions, and the code of every action in one array.
// It refers to the machine only by block slots, method indices and state
// keys, so every machine made from one definition shares one program; a
// machine whose model is edited compiles a program of its own.
class SmRunProgram {
public:
    // Compiles the machine's model as it stands.
    explicit SmRunProgram(const SmMachine& machine);

    // Whether the machine's block and layers have the layout this program was
    // compiled for, so that it can run the machine.
    bool Fits(const SmMachine& machine) const;

    // One fixed step of every layer in order, or of one layer.
    void Step(SmMachine& machine) const;
    void StepLayer(SmMachine& machine, std::size_t layer) const;

    std::size_t CodeSize() const { return mCode.size(); }

private:
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    // A condition that is one value already in a slot: read, not run.
    static constexpr std::uint32_t Direct = 0xFFFFFFFEu;

    struct Check {
        std::uint32_t Code;
        // The value's slot for a Direct check.
        std::uint16_t Value;
        std::uint16_t Result;
    };

    struct Layer {
        // Current state key, branch key (-1 for none), pending entry, first step made.
        std::uint16_t Record;
        std::uint32_t States;
        std::uint32_t StateCount;
        Check Pause;
        std::uint32_t UnionsBegin;
        std::uint32_t UnionsEnd;
    };
    struct State {
        std::uint32_t OnEnter, OnUpdate, OnExit, OnAbort, OnFinally;
        std::uint32_t OutputsBegin, OutputsEnd;
    };
    struct Transition {
        Check Condition;
        std::int32_t Target;
        std::uint32_t OnEnable, OnDisable, OnExecute, OnFinally;
    };
    struct Union {
        Check Condition;
        std::uint32_t OnEnter, OnUpdate, OnExit;
    };

    template <bool Report> void Run(SmMachine& machine, std::size_t index) const;
    std::uint32_t Plot(const SmPlot& plot);
    Check Condition(const SmCondition& condition);

    std::vector<SmInstruction> mCode;
    std::vector<Layer> mLayers;
    std::vector<State> mStates;
    std::vector<Transition> mTransitions;
    std::vector<std::uint32_t> mOutputs;
    std::vector<Union> mUnions;
    std::size_t mBlockSize = 0;
    std::size_t mMethodCount = 0;
};

} // namespace Nodus::StateMachine
