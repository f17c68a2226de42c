#include "nodus/statemachine/run/SmRunProgram.h"

#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/run/SmExecute.h"
#include "nodus/statemachine/run/SmOpcodeForms.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace Nodus::StateMachine {

void Execute::CurrentStateChanged(SmMachine& machine, std::size_t layer) {
    machine.CurrentStateChanged(layer);
}

namespace {

constexpr bool FinishingAreThoseThatClamp() {
    for (std::size_t op = 0; op <= static_cast<std::size_t>(SmOpcode::Return); ++op) {
        const auto opcode = static_cast<SmOpcode>(op);
        const auto* end = std::end(Execute::kFinishing);
        const bool listed = std::find(std::begin(Execute::kFinishing), end, opcode) != end;
        if (listed != OpcodeForms::ClampsItsResult(opcode)) return false;
    }
    return true;
}
static_assert(FinishingAreThoseThatClamp(), "every float operation that may clamp has its threaded forms");

// The handler that runs the instruction in threaded code: a float operation
// that leaves its result, only clamps it or only truncates it takes the form
// that does just that.
const void* ThreadedHandler(const Execute::Handlers& handlers, const SmInstruction& in) {
    const auto* finishing = std::find(std::begin(Execute::kFinishing), std::end(Execute::kFinishing), in.Op);
    if (finishing != std::end(Execute::kFinishing)) {
        const auto at = static_cast<std::size_t>(finishing - std::begin(Execute::kFinishing));
        if (in.Truncate == 0) return in.Post == SmClampNone ? handlers.Plain[at] : handlers.Clamped[at];
        if (in.Post == SmClampNone) return handlers.Truncated[at];
    }
    return handlers.ByOpcode[static_cast<std::size_t>(in.Op)];
}

} // namespace

void Execute::Thread(const std::vector<SmInstruction>& code, std::vector<SmThreadedInstruction>& threaded) {
    const std::int32_t none = 0;
    SmBlock unused(none);
    Handlers handlers;
    RunCode<false, SmThreadedInstruction>(nullptr, unused, nullptr, &handlers);
    threaded.clear();
    threaded.reserve(code.size());
    for (const SmInstruction& in : code) threaded.push_back({ThreadedHandler(handlers, in), in});
}

namespace {

using O = SmOpcode;

// Plots longer than this are called from where they run instead of copied
// there, which bounds the code of states with many outputs.
constexpr std::size_t kInlineLimit = 6;

// Writes one layer's step as code, following the layer step rules: the first
// step, the pause, the update of "Any", the unions, the pending entry, the
// interrupts of "Any" with the branch, and the current state's update and
// outputs. Every value is read from the block where the rules read it, since
// actions run in between.
class LayerCompiler {
public:
    LayerCompiler(std::vector<SmInstruction>& code, const SmBlock& block, SmLayer& layer, std::size_t index)
        : mCode(code), mBlock(block), mLayer(layer), mIndex(static_cast<std::uint16_t>(index)),
          mCurrent(layer.RecordSlot()), mBranch(static_cast<std::uint16_t>(mCurrent + 1)),
          mEnter(static_cast<std::uint16_t>(mCurrent + 2)), mFirst(static_cast<std::uint16_t>(mCurrent + 3)) {}

    // Writes the layer's step at the end of the code; it ends at Return
    // instructions.
    void Compile() {
        SmState& any = mLayer.AnyState();
        const std::vector<SmState*>& states = mLayer.StatesByKey();
        const Label stop = NewLabel();

        if (Empty(any.OnEnter())) {
            Emit({O::SetK, mFirst, 0, 0, 1u});
        } else {
            const Label made = NewLabel();
            Jump(O::JumpIfTrue, made, mFirst);
            Plot(any.OnEnter(), false);
            Emit({O::SetK, mFirst, 0, 0, 1u});
            Bind(made);
        }
        Condition(any.Pause(), true, stop);
        Plot(any.OnUpdate(), false);
        for (const auto& region : mLayer.Unions()) Union(*region);

        // No entry pending and the branch at the first interrupt: straight to
        // the current state's update.
        std::vector<Label> updates;
        for (std::size_t key = 0; key < states.size(); ++key)
            updates.push_back(key == 0 || states[key] == nullptr ? stop : NewLabel());
        const auto& outputs = any.OutputTransitions();
        const Label entry = NewLabel();
        if (outputs.empty() && std::all_of(updates.begin(), updates.end(), [&](Label l) { return l == stop; })) {
            // Nothing to update and nothing to interrupt: only a pending entry.
            Jump(O::JumpIfFalse, stop, mEnter);
            Emit({O::SetK, mEnter, 0, 0, 0u});
            Jump(O::Jump, entry);
        } else {
            mLabels[entry].Uses.push_back(mCode.size());
            SmInstruction dispatch{O::Dispatch, 0, mCurrent, static_cast<std::uint16_t>(states.size())};
            dispatch.When = !outputs.empty();
            if (!outputs.empty()) dispatch.K = static_cast<std::uint32_t>(outputs.front()->WhereTo().Key());
            Emit(dispatch);
            Table(updates, stop);
        }

        const Label interrupts = NewLabel();
        const Label stateStep = NewLabel();
        Bind(interrupts);
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            SmTransition& chosen = *outputs[i];
            const auto target = static_cast<std::uint32_t>(chosen.WhereTo().Key());
            const Label next = NewLabel();
            // The branch and every interrupt listed after it cannot fire.
            Jump(O::JumpIfEqualK, stateStep, mBranch, target);
            const bool mayFail = Condition(chosen.Condition(), false, next);
            Fire(any, i);
            Abort(states);
            Emit({O::EnterBranch, mCurrent, mIndex, 0, target});
            SmState& entered = chosen.WhereTo();
            Plot(entered.OnEnter(), true);
            Enable(entered);
            Jump(O::Jump, stateStep);
            Bind(next);
            if (!mayFail) break;
        }
        Bind(stateStep);
        Switch(updates, stop);

        Bind(entry);
        std::vector<Label> entries;
        for (std::size_t key = 0; key < states.size(); ++key) {
            SmState* state = states[key];
            const bool acts = key == 0 || (state != nullptr && (!Empty(state->OnEnter()) || Enables(*state)));
            entries.push_back(acts ? NewLabel() : interrupts);
        }
        Switch(entries, interrupts);
        for (std::size_t key = 0; key < states.size(); ++key) {
            if (entries[key] == interrupts) continue;
            Bind(entries[key]);
            SmState& state = *states[key];
            if (key != 0) Plot(state.OnEnter(), true);
            Enable(state);
            if (key == 0) Emit({O::SetK, mBranch, 0, 0, 0xFFFFFFFFu});
            Jump(O::Jump, interrupts);
        }

        for (std::size_t key = 1; key < states.size(); ++key) {
            if (updates[key] == stop) continue;
            Bind(updates[key]);
            Update(*states[key]);
        }
        Bind(stop);
        Emit({O::Return});

        for (auto& [plot, label] : mCalled) {
            Bind(label);
            Append(*plot);
            Emit({O::Back});
        }
        for (std::size_t i = 0; i < mLabels.size(); ++i) {
            for (const std::size_t use : mLabels[i].Uses)
                mCode[use].J = static_cast<std::int32_t>(mLabels[i].At) - static_cast<std::int32_t>(use) - 1;
        }
    }

private:
    using Label = std::size_t;
    struct LabelEntry {
        std::size_t At = 0;
        std::vector<std::size_t> Uses;
    };

    Label NewLabel() {
        mLabels.emplace_back();
        return mLabels.size() - 1;
    }
    void Bind(Label label) { mLabels[label].At = mCode.size(); }
    void Emit(const SmInstruction& instruction) { mCode.push_back(instruction); }
    void Jump(SmOpcode op, Label target, std::uint16_t slot = 0, std::uint32_t k = 0) {
        mLabels[target].Uses.push_back(mCode.size());
        Emit({op, 0, slot, 0, k});
    }
    // A jump by the key in the current state's slot: one entry per key and
    // one for any other value.
    void Switch(const std::vector<Label>& targets, Label otherwise) {
        Emit({O::Switch, 0, mCurrent, static_cast<std::uint16_t>(targets.size())});
        Table(targets, otherwise);
    }
    void Table(const std::vector<Label>& targets, Label otherwise) {
        for (const Label target : targets) Jump(O::Jump, target);
        Jump(O::Jump, otherwise);
    }

    static bool Empty(const SmPlot& plot) { return plot.CodeBlock().Programs().empty(); }
    static bool Enables(SmState& state) {
        for (SmTransition* output : state.OutputTransitions()) {
            if (!Empty(output->OnEnable())) return true;
        }
        return false;
    }

    // The programs' code one after the other, without their ends.
    void Append(const SmPlot& plot) {
        for (const auto& program : plot.CodeBlock().Programs()) {
            const std::vector<SmInstruction>& code = program->Compiled().Code;
            mCode.insert(mCode.end(), code.begin(), code.end() - 1);
        }
    }

    // A plot that runs from one place only is always in line.
    void Plot(const SmPlot& plot, bool shared) {
        std::size_t size = 0;
        for (const auto& program : plot.CodeBlock().Programs()) size += program->Compiled().Code.size() - 1;
        if (size == 0) return;
        if (!shared || size <= kInlineLimit) {
            Append(plot);
            return;
        }
        auto it = mCalled.find(&plot);
        if (it == mCalled.end()) it = mCalled.emplace(&plot, NewLabel()).first;
        Jump(O::Gosub, it->second);
    }

    // Evaluates the condition into its result slot: the OR of its programs,
    // each ending the evaluation as soon as it yields true. Jumps to target
    // when the result equals jumpWhen and falls through otherwise; tells
    // whether the jump can happen at all.
    bool Condition(SmCondition& condition, bool jumpWhen, Label target) {
        const std::uint16_t result = condition.ResultSlot();
        const auto& programs = condition.CodeBlock().Programs();
        const Label done = NewLabel();
        const Label yes = jumpWhen ? target : done;
        const Label no = jumpWhen ? done : target;
        bool jumps = false;
        const auto constant = [&](bool value) {
            Emit({O::SetK, result, 0, 0, value ? 1u : 0u});
            if (value == jumpWhen) {
                Jump(O::Jump, target);
                jumps = true;
            }
        };
        if (programs.empty()) constant(false);
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const SmCompiledProgram& compiled = programs[i]->Compiled();
            const bool last = i + 1 == programs.size();
            if (compiled.ResultConstant) {
                const bool value = mBlock.GetBool(compiled.Result);
                if (value || last) {
                    constant(value);
                    break;
                }
                continue;
            }
            mCode.insert(mCode.end(), compiled.Code.begin(), compiled.Code.end() - 1);
            const auto test = compiled.ResultTemporary ? OpcodeForms::AsTest(mCode.back().Op) : std::nullopt;
            if (test) {
                mCode.back().Op = *test;
                mCode.back().Dst = result;
            } else {
                Emit({O::TestCopy, result, compiled.Result});
            }
            const bool jumpOn = !last || jumpWhen;
            mCode.back().When = jumpOn;
            mLabels[jumpOn ? yes : no].Uses.push_back(mCode.size() - 1);
            jumps = true;
        }
        Bind(done);
        return jumps;
    }

    void Union(SmUnion& region) {
        const bool edges = !Empty(region.OnEnter()) || !Empty(region.OnExit());
        if (edges) Emit({O::Was, 0, region.Condition().ResultSlot()});
        const Label off = NewLabel();
        const Label end = NewLabel();
        Condition(region.Condition(), false, off);
        if (!Empty(region.OnEnter())) {
            const Label held = NewLabel();
            Jump(O::JumpIfWas, held);
            Plot(region.OnEnter(), false);
            Bind(held);
        }
        Plot(region.OnUpdate(), false);
        if (!Empty(region.OnExit())) {
            Jump(O::Jump, end);
            Bind(off);
            Jump(O::JumpIfNotWas, end);
            Plot(region.OnExit(), false);
        } else {
            Bind(off);
        }
        Bind(end);
    }

    void Enable(SmState& state) {
        for (SmTransition* output : state.OutputTransitions()) Plot(output->OnEnable(), true);
    }

    // Every output of the source: the chosen one executes, the others are
    // disabled, and each finishes.
    void Fire(SmState& source, std::size_t chosen) {
        const auto& outputs = source.OutputTransitions();
        for (std::size_t j = 0; j < outputs.size(); ++j) {
            Plot(j == chosen ? outputs[j]->OnExecute() : outputs[j]->OnDisable(), true);
            Plot(outputs[j]->OnFinally(), true);
        }
    }

    // An interrupt aborts and finishes the state it leaves, unless that is "Any".
    void Abort(const std::vector<SmState*>& states) {
        const Label resume = NewLabel();
        std::vector<Label> aborts;
        bool any = false;
        for (std::size_t key = 0; key < states.size(); ++key) {
            SmState* state = states[key];
            const bool acts =
                key != 0 && state != nullptr && (!Empty(state->OnAbort()) || !Empty(state->OnFinally()));
            aborts.push_back(acts ? NewLabel() : resume);
            any = any || acts;
        }
        if (any) {
            Switch(aborts, resume);
            for (std::size_t key = 1; key < states.size(); ++key) {
                if (aborts[key] == resume) continue;
                Bind(aborts[key]);
                Plot(states[key]->OnAbort(), true);
                Plot(states[key]->OnFinally(), true);
                Jump(O::Jump, resume);
            }
        }
        Bind(resume);
    }

    // The state's update and its outputs in priority order; the first that
    // holds fires, and its target's entry waits for the next step.
    void Update(SmState& state) {
        Plot(state.OnUpdate(), false);
        const auto& outputs = state.OutputTransitions();
        for (std::size_t j = 0; j < outputs.size(); ++j) {
            const Label next = NewLabel();
            const bool mayFail = Condition(outputs[j]->Condition(), false, next);
            Fire(state, j);
            Plot(state.OnExit(), true);
            Plot(state.OnFinally(), true);
            Emit({O::EnterState, mCurrent, mIndex, 0, static_cast<std::uint32_t>(outputs[j]->WhereTo().Key())});
            Emit({O::Return});
            Bind(next);
            if (!mayFail) return;
        }
        Emit({O::Return});
    }

    std::vector<SmInstruction>& mCode;
    const SmBlock& mBlock;
    SmLayer& mLayer;
    const std::uint16_t mIndex;
    const std::uint16_t mCurrent;
    const std::uint16_t mBranch;
    const std::uint16_t mEnter;
    const std::uint16_t mFirst;
    std::vector<LabelEntry> mLabels;
    std::unordered_map<const SmPlot*, Label> mCalled;
};

bool Jumps(SmOpcode op) {
    switch (op) {
    case O::Jump:
    case O::JumpIfTrue:
    case O::JumpIfFalse:
    case O::JumpIfEqualK:
    case O::JumpIfWas:
    case O::JumpIfNotWas:
    case O::Dispatch:
    case O::Gosub:
    case O::Call:
        return true;
    default:
        return OpcodeForms::IsTest(op);
    }
}

// The constant an integer step adds to its slot in place, as the bits of an
// int32 (a subtraction adds the negated constant, with the same wrap).
std::optional<std::int32_t> StepInPlace(const SmInstruction& in) {
    if (in.Dst != in.A) return std::nullopt;
    if (in.Op == O::AddIntK) return static_cast<std::int32_t>(in.K);
    if (in.Op == O::SubtractIntK) return static_cast<std::int32_t>(0u - in.K);
    return std::nullopt;
}

// Threads jumps through jumps, turns a jump to a Return into the Return and a
// jump on false to a Return into a Return on false, drops jumps to the next
// instruction, and puts two constant writes, or two integer steps in place,
// in a row into one instruction when nothing jumps to the second. Tables keep
// their entries. Tells where each instruction went; a dropped one stands for
// the one after it.
std::vector<std::size_t> Optimize(std::vector<SmInstruction>& code) {
    const std::size_t end = code.size();
    std::vector<bool> table(end, false);
    for (std::size_t i = 0; i < end; ++i) {
        if (code[i].Op != O::Switch && code[i].Op != O::Dispatch) continue;
        for (std::size_t e = i + 1; e <= i + 1 + code[i].B && e < end; ++e) table[e] = true;
    }
    const auto target = [&](std::size_t i) {
        return static_cast<std::size_t>(static_cast<std::int64_t>(i) + 1 + code[i].J);
    };
    const auto retarget = [&](std::size_t i, std::size_t to) {
        code[i].J = static_cast<std::int32_t>(to) - static_cast<std::int32_t>(i) - 1;
    };
    for (std::size_t i = 0; i < end; ++i) {
        if (!Jumps(code[i].Op) && !table[i]) continue;
        std::size_t to = target(i);
        // A chain of jumps is short; the bound only guards against a loop.
        for (int hop = 0; hop < 16 && to < end && code[to].Op == O::Jump && to != i; ++hop) to = target(to);
        retarget(i, to);
        if (table[i] || to >= end || code[to].Op != O::Return) continue;
        if (code[i].Op == O::Jump) code[i] = {O::Return};
        if (code[i].Op == O::JumpIfFalse) code[i] = {O::ReturnIfFalse, 0, code[i].A};
    }
    std::vector<bool> jumpedTo(end + 1, false);
    for (std::size_t i = 0; i < end; ++i) {
        if (Jumps(code[i].Op) || table[i]) jumpedTo[target(i)] = true;
    }
    std::vector<bool> drop(end, false);
    for (std::size_t i = 0; i < end; ++i) {
        if (code[i].Op == O::Jump && !table[i] && code[i].J == 0) drop[i] = true;
    }
    for (std::size_t i = 0; i + 1 < end; ++i) {
        SmInstruction& first = code[i];
        const SmInstruction& second = code[i + 1];
        if (jumpedTo[i + 1] || drop[i]) continue;
        if (first.Op == O::SetK && second.Op == O::SetK && second.K <= 0xFFFFu) {
            first = {O::SetK2, first.Dst, second.Dst, static_cast<std::uint16_t>(second.K), first.K};
            drop[i + 1] = true;
            ++i;
            continue;
        }
        const auto step = StepInPlace(first);
        const auto next = StepInPlace(second);
        if (step && next && static_cast<std::int16_t>(*next) == static_cast<std::int32_t>(*next)) {
            first = {O::AddIntK2, first.Dst, second.Dst, static_cast<std::uint16_t>(*next),
                     static_cast<std::uint32_t>(*step)};
            drop[i + 1] = true;
            ++i;
        }
    }
    std::vector<std::size_t> place(end + 1, 0);
    std::size_t at = 0;
    for (std::size_t i = 0; i < end; ++i) {
        place[i] = at;
        if (!drop[i]) ++at;
    }
    place[end] = at;
    for (std::size_t i = 0; i < end; ++i) {
        if (drop[i] || (!Jumps(code[i].Op) && !table[i])) continue;
        code[i].J = static_cast<std::int32_t>(place[target(i)]) - static_cast<std::int32_t>(place[i]) - 1;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (!drop[i]) code[out++] = code[i];
    }
    code.resize(out);
    return place;
}

} // namespace

SmRunProgram::SmRunProgram(const SmMachine& machine) {
    const SmBlock& block = machine.Storage().Block();
    mBlockSize = block.Size();
    mMethodCount = block.MethodCount();
    // Each layer alone, for stepping one layer; then all of them one after
    // the other, each layer's ends going on to the next layer's step.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < machine.Layers().size(); ++i) {
        SmLayer& layer = *machine.Layers()[i];
        std::vector<SmInstruction> code;
        LayerCompiler(code, block, layer, i).Compile();
        mLayers.push_back(Layer{layer.RecordSlot(), static_cast<std::uint32_t>(layer.StatesByKey().size()),
                                static_cast<std::uint32_t>(mCode.size()),
                                static_cast<std::uint32_t>(mLayerCode.size())});
        mCode.insert(mCode.end(), code.begin(), code.end());
        ends.push_back(mCode.size());
        Optimize(code);
        mLayerCode.insert(mLayerCode.end(), code.begin(), code.end());
    }
    mCode.push_back({O::Return});
    std::size_t layer = 0;
    for (std::size_t i = 0; i + 1 < mCode.size(); ++i) {
        while (i >= ends[layer]) ++layer;
        if (mCode[i].Op != O::Return) continue;
        const std::size_t next = layer + 1 < mLayers.size() ? mLayers[layer + 1].Entry : mCode.size() - 1;
        mCode[i] = {O::Jump};
        mCode[i].J = static_cast<std::int32_t>(next) - static_cast<std::int32_t>(i) - 1;
    }
    const std::vector<std::size_t> place = Optimize(mCode);
    for (Layer& entry : mLayers) entry.Entry = static_cast<std::uint32_t>(place[entry.Entry]);
    Execute::Thread(mCode, mThreaded);
    Execute::Thread(mLayerCode, mLayerThreaded);
}

bool SmRunProgram::Fits(const SmMachine& machine) const {
    const SmBlock& block = machine.Storage().Block();
    if (block.Size() != mBlockSize || block.MethodCount() != mMethodCount) return false;
    const auto& layers = machine.Layers();
    if (layers.size() != mLayers.size()) return false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i]->RecordSlot() != mLayers[i].Record) return false;
        if (layers[i]->StatesByKey().size() != mLayers[i].StateCount) return false;
    }
    return true;
}

void SmRunProgram::StepLayer(SmMachine& machine, std::size_t layer) const {
    if (layer >= mLayers.size()) return;
    const std::size_t entry = mLayers[layer].Alone;
    if (machine.Ref() != 0) {
        Execute::Run<true>(mLayerCode.data() + entry, machine.Block(), &machine);
    } else {
        Execute::RunCode<false>(mLayerThreaded.data() + entry, machine.Block(), &machine);
    }
}

} // namespace Nodus::StateMachine
