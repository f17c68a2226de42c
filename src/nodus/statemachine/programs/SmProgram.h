#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/parser/SmProgramTemplate.h"
#include "nodus/statemachine/parser/operations/Operator.h"
#include "nodus/statemachine/parser/operations/SmICalculator.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Nodus::StateMachine {

// One operator list bound to a machine's storage, with the constant cells of
// its literals. It runs front to back without lookups or allocations.
struct SmBoundList {
    std::vector<std::unique_ptr<Operator>> Operators;
    std::vector<std::unique_ptr<IData>> Constants;

    bool Empty() const { return Operators.empty(); }
    // The last operator, which gives the list's value; none for an empty list.
    IData* Last() const { return Operators.empty() ? nullptr : Operators.back().get(); }
    void Clear() {
        Operators.clear();
        Constants.clear();
    }
};

// One expression text bound to one machine. Parsing makes a template that is
// cached by text for the whole run; binding turns it into this machine's own
// operators. A program counts the parameter cells and method slots it holds.
class SmProgram : public SmICalculator {
public:
    SmProgram(const SmProgram&) = delete;
    SmProgram& operator=(const SmProgram&) = delete;

    const std::string& Expression() const { return mExpression; }
    bool IsDisposed() const { return mDispose; }

    virtual std::string ToString() const { return mExpression; }
    void Calculate() override = 0;
    // Releases the counts once; a disposed program is never run again.
    virtual void Dispose() = 0;

    // A new bound program for the text.
    static std::unique_ptr<SmProgram> Create(const std::string& expression, SmStorage& storage);
    // The cached template of the text, parsed on first use. A text that fails
    // to parse is not cached.
    static const SmProgramTemplate& Parsing(const std::string& expression);
    // The cached template, or none before the text was first parsed.
    static const SmProgramTemplate* FindTemplate(const std::string& expression);
    // Forgets the cached templates; bound programs do not refer to them.
    static void ResetTemplates();

    // Binds one template list; names become the storage's cells and slots.
    static SmBoundList Clone(const SmOpList& list, SmStorage& storage);
    static void Calculate(const SmBoundList& list) {
        const std::size_t count = list.Operators.size();
        for (std::size_t i = 0; i < count; ++i) list.Operators[i]->Calculate();
    }
    // Adds (status true) or removes one count per referencing operand.
    static void Binding(const SmBoundList& list, bool status);

protected:
    explicit SmProgram(std::string expression) : mExpression(std::move(expression)) {}

    const std::string mExpression;
    bool mDispose = false;
};

} // namespace Nodus::StateMachine
