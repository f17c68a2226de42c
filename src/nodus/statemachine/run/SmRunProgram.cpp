#include "nodus/statemachine/run/SmRunProgram.h"

#include "nodus/statemachine/model/SmCondition.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmPlot.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/run/SmExecute.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <unordered_map>

namespace Nodus::StateMachine {

namespace {

constexpr SmInstruction Return{SmOpcode::Return, 0, 0, 0};

} // namespace

SmRunProgram::SmRunProgram(const SmMachine& machine) {
    const SmBlock& block = machine.Storage().Block();
    mBlockSize = block.Size();
    mMethodCount = block.MethodCount();
    for (const auto& owned : machine.Layers()) {
        SmLayer& layer = *owned;
        Layer entry{};
        entry.Record = layer.RecordSlot();
        entry.States = static_cast<std::uint32_t>(mStates.size());

        std::unordered_map<const SmTransition*, std::uint32_t> indices;
        for (const auto& transition : layer.Transitions()) {
            indices.emplace(transition.get(), static_cast<std::uint32_t>(mTransitions.size()));
            mTransitions.push_back(Transition{Condition(transition->Condition()), transition->WhereTo().Key(),
                                              Plot(transition->OnEnable()), Plot(transition->OnDisable()),
                                              Plot(transition->OnExecute()), Plot(transition->OnFinally())});
        }

        const std::vector<SmState*>& states = layer.StatesByKey();
        entry.StateCount = static_cast<std::uint32_t>(states.size());
        for (SmState* state : states) {
            State compiled{None, None, None, None, None, 0, 0};
            if (state != nullptr) {
                compiled.OnEnter = Plot(state->OnEnter());
                compiled.OnUpdate = Plot(state->OnUpdate());
                if (!state->IsAny()) {
                    compiled.OnExit = Plot(state->OnExit());
                    compiled.OnAbort = Plot(state->OnAbort());
                    compiled.OnFinally = Plot(state->OnFinally());
                }
                compiled.OutputsBegin = static_cast<std::uint32_t>(mOutputs.size());
                for (const SmTransition* output : state->OutputTransitions())
                    mOutputs.push_back(indices.at(output));
                compiled.OutputsEnd = static_cast<std::uint32_t>(mOutputs.size());
            }
            mStates.push_back(compiled);
        }

        entry.Pause = Condition(layer.AnyState().Pause());

        entry.UnionsBegin = static_cast<std::uint32_t>(mUnions.size());
        for (const auto& region : layer.Unions()) {
            mUnions.push_back(Union{Condition(region->Condition()), Plot(region->OnEnter()),
                                    Plot(region->OnUpdate()), Plot(region->OnExit())});
        }
        entry.UnionsEnd = static_cast<std::uint32_t>(mUnions.size());
        mLayers.push_back(entry);
    }
}

std::uint32_t SmRunProgram::Plot(const SmPlot& plot) {
    const auto& programs = plot.CodeBlock().Programs();
    if (programs.empty()) return None;
    const auto begin = static_cast<std::uint32_t>(mCode.size());
    for (const auto& program : programs) {
        const std::vector<SmInstruction>& code = program->Compiled().Code;
        mCode.insert(mCode.end(), code.begin(), code.end() - 1);
    }
    mCode.push_back(Return);
    return begin;
}

// The OR of the programs, each ending the run as soon as it yields true; a
// single program that only passes a value is read without running.
SmRunProgram::Check SmRunProgram::Condition(const SmCondition& condition) {
    const auto& programs = condition.CodeBlock().Programs();
    Check check{None, 0, condition.ResultSlot()};
    if (programs.empty()) return check;
    if (programs.size() == 1 && programs.front()->Compiled().Code.size() == 1) {
        check.Code = Direct;
        check.Value = programs.front()->Compiled().Result;
        return check;
    }
    check.Code = static_cast<std::uint32_t>(mCode.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const SmCompiledProgram& compiled = programs[i]->Compiled();
        mCode.insert(mCode.end(), compiled.Code.begin(), compiled.Code.end() - 1);
        const bool last = i + 1 == programs.size();
        mCode.push_back({last ? SmOpcode::ReturnValue : SmOpcode::ReturnIfTrue, 0, compiled.Result, 0});
    }
    return check;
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

void SmRunProgram::Step(SmMachine& machine) const {
    const bool report = machine.Ref() != 0;
    const std::size_t count = mLayers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (report) {
            Run<true>(machine, i);
        } else {
            Run<false>(machine, i);
        }
    }
}

void SmRunProgram::StepLayer(SmMachine& machine, std::size_t layer) const {
    if (layer >= mLayers.size()) return;
    if (machine.Ref() != 0) {
        Run<true>(machine, layer);
    } else {
        Run<false>(machine, layer);
    }
}

// The layer step: "Any" first, then the unions, the pending entry, the
// interrupts of "Any" and the current state with its outputs. Every value is
// read from the block when it is needed, since actions run in between.
template <bool Report> void SmRunProgram::Run(SmMachine& machine, std::size_t index) const {
    SmBlock& block = machine.Block();
    const Layer& layer = mLayers[index];
    const std::uint16_t current = layer.Record;
    const auto branch = static_cast<std::uint16_t>(layer.Record + 1);
    const auto enter = static_cast<std::uint16_t>(layer.Record + 2);
    const auto first = static_cast<std::uint16_t>(layer.Record + 3);
    const SmInstruction* code = mCode.data();
    const State* states = mStates.data() + layer.States;

    const auto run = [&](std::uint32_t action) {
        if (action != None) Execute::Run<Report>(code + action, block);
    };
    const auto evaluate = [&](const Check& check) {
        bool yes = false;
        if (check.Code == Direct) {
            yes = block.GetBool(check.Value);
        } else if (check.Code != None) {
            yes = Execute::Run<Report>(code + check.Code, block);
        }
        block.SetBool(check.Result, yes);
        return yes;
    };
    const auto enterState = [&](std::int32_t key) {
        block.SetInt(current, key);
        if (Report || SmPropertyChangedEvent::AnyAttached()) machine.CurrentStateChanged(index);
    };
    const auto fire = [&](const State& source, std::uint32_t chosen) {
        for (std::uint32_t j = source.OutputsBegin; j < source.OutputsEnd; ++j) {
            const Transition& output = mTransitions[mOutputs[j]];
            run(mOutputs[j] == chosen ? output.OnExecute : output.OnDisable);
            run(output.OnFinally);
        }
    };
    const auto enable = [&](const State& state) {
        for (std::uint32_t j = state.OutputsBegin; j < state.OutputsEnd; ++j)
            run(mTransitions[mOutputs[j]].OnEnable);
    };
    const auto updateState = [&] {
        const std::int32_t key = block.GetInt(current);
        if (key == 0) return;
        const State& state = states[key];
        run(state.OnUpdate);
        for (std::uint32_t i = state.OutputsBegin; i < state.OutputsEnd; ++i) {
            const Transition& chosen = mTransitions[mOutputs[i]];
            if (!evaluate(chosen.Condition)) continue;
            fire(state, mOutputs[i]);
            run(state.OnExit);
            run(state.OnFinally);
            enterState(chosen.Target);
            block.SetBool(enter, true);
            return;
        }
    };

    const State& any = states[0];
    if (!block.GetBool(first)) {
        run(any.OnEnter);
        block.SetBool(first, true);
    }
    if (evaluate(layer.Pause)) return;
    run(any.OnUpdate);

    for (std::uint32_t i = layer.UnionsBegin; i < layer.UnionsEnd; ++i) {
        const Union& region = mUnions[i];
        const bool was = block.GetBool(region.Condition.Result);
        const bool now = evaluate(region.Condition);
        if (!was && now) run(region.OnEnter);
        if (was && !now) run(region.OnExit);
        if (now) run(region.OnUpdate);
    }

    if (block.GetBool(enter)) {
        block.SetBool(enter, false);
        const std::int32_t key = block.GetInt(current);
        const State& state = states[key];
        if (key != 0) run(state.OnEnter);
        enable(state);
        if (key == 0) block.SetInt(branch, -1);
    }

    for (std::uint32_t i = any.OutputsBegin; i < any.OutputsEnd; ++i) {
        const Transition& chosen = mTransitions[mOutputs[i]];
        // The branch and every interrupt listed after it cannot fire.
        if (chosen.Target == block.GetInt(branch)) break;
        if (!evaluate(chosen.Condition)) continue;
        fire(any, mOutputs[i]);
        const std::int32_t left = block.GetInt(current);
        if (left != 0) {
            run(states[left].OnAbort);
            run(states[left].OnFinally);
        }
        enterState(chosen.Target);
        block.SetInt(branch, chosen.Target);
        run(states[chosen.Target].OnEnter);
        enable(states[chosen.Target]);
        updateState();
        return;
    }
    updateState();
}

} // namespace Nodus::StateMachine
