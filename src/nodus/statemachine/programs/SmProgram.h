#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/parser/SmProgramTemplate.h"
#include "nodus/statemachine/parser/operations/SmICalculator.h"
#include "nodus/statemachine/run/SmCompiledProgram.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nodus::StateMachine {

// One expression text bound to one machine. Parsing makes a template that is
// cached by text for the whole run; binding compiles it against this
// machine's block, where its constants and results live beside the
// parameters. A program counts the parameter cells and method slots it holds.
class SmProgram : public SmICalculator {
public:
    SmProgram(const SmProgram&) = delete;
    SmProgram& operator=(const SmProgram&) = delete;
    ~SmProgram() override = default;

    const std::string& Expression() const { return mExpression; }
    bool IsDisposed() const { return mDispose; }

    virtual std::string ToString() const { return mExpression; }
    // Runs the code over the block without lookups or allocations.
    void Calculate() override;
    // Releases the counts and slots once; a disposed program is never run again.
    virtual void Dispose();

    // The compiled form, which a machine's flat program copies.
    const SmCompiledProgram& Compiled() const { return mCompiled; }
    // The operators that computed in the last run; for the conditional
    // forms the condition is read again after the run.
    std::int32_t LastOperators() const;

    // A new bound program for the text.
    static std::unique_ptr<SmProgram> Create(const std::string& expression, SmStorage& storage);
    // The cached template of the text, parsed on first use. A text that fails
    // to parse is not cached.
    static const SmProgramTemplate& Parsing(const std::string& expression);
    // The cached template, or none before the text was first parsed.
    static const SmProgramTemplate* FindTemplate(const std::string& expression);
    // Forgets the cached templates; bound programs do not refer to them.
    static void ResetTemplates();

protected:
    // Counts the references of the compiled code.
    SmProgram(std::string expression, SmCompiledProgram compiled, SmBlock& block);

    const std::string mExpression;
    bool mDispose = false;
    SmCompiledProgram mCompiled;
    SmBlock* mBlock;
};

} // namespace Nodus::StateMachine
