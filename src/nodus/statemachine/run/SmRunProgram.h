#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/run/SmExecute.h"
#include "nodus/statemachine/run/SmInstruction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Nodus::StateMachine {

// The flat, immutable form of one machine's definition that the fixed step
// runs: each layer's whole step as one range of code, the layers one after
// the other, in which the layer step rules are branches and jumps by the
// current state, and every action and condition is its programs' code in
// line (or called, when it is long and runs from several places). It refers
// to the machine only by block slots, method indices and state keys, so
// every machine made from one definition shares one program; a machine whose
// model is edited compiles a program of its own.
class SmRunProgram {
public:
    // Compiles the machine's model as it stands.
    explicit SmRunProgram(const SmMachine& machine);

    // Whether the machine's block and layers have the layout this program was
    // compiled for, so that it can run the machine.
    bool Fits(const SmMachine& machine) const;

    // One fixed step of every layer in order, or of one layer; the machine
    // tells its block and its count of watching viewers.
    void Step(SmMachine& machine, SmBlock& block, bool watched) const {
        if (watched) {
            Execute::Run<true>(mCode.data(), block, &machine);
        } else {
            Execute::RunCode<false>(mThreaded.data(), block, &machine);
        }
    }
    void StepLayer(SmMachine& machine, std::size_t layer) const;

    std::size_t CodeSize() const { return mCode.size(); }

private:
    struct Layer {
        // Current state key, branch key (-1 for none), pending entry, first step made.
        std::uint16_t Record;
        std::uint32_t StateCount;
        // Where the layer's step begins in the code of all layers, and in
        // the code of the layers each alone.
        std::uint32_t Entry;
        std::uint32_t Alone;
    };

    std::vector<SmInstruction> mCode;
    std::vector<SmInstruction> mLayerCode;
    // The same code threaded, for the steps that report nothing.
    std::vector<SmThreadedInstruction> mThreaded;
    std::vector<SmThreadedInstruction> mLayerThreaded;
    std::vector<Layer> mLayers;
    std::size_t mBlockSize = 0;
    std::size_t mMethodCount = 0;
};

} // namespace Nodus::StateMachine
