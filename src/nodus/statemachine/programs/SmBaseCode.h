#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nodus::StateMachine {

// The ordered programs of one action, bound to the machine's storage.
class SmBaseCode {
public:
    SmBaseCode(const SmBaseCode&) = delete;
    SmBaseCode& operator=(const SmBaseCode&) = delete;
    virtual ~SmBaseCode() = default;

    // None once disposed.
    SmStorage* Storage() const { return mStorage; }

    // Compiles and appends; any failure is "error adding expression: " with the
    // failure nested, and nothing is appended.
    virtual void Create(const std::string& expressions) = 0;
    // Compiles the new program before it releases the old one; a failure is
    // "error change expression: " and keeps the old program.
    virtual void Change(std::int32_t index, const std::string& expressions) = 0;
    virtual void Destroy(std::int32_t index) = 0;
    // One place towards the front or the back; nothing for index -1.
    virtual void ChangeIndex(std::int32_t index, std::int32_t delta) = 0;
    virtual void Dispose() = 0;
    // One tree per program holding "Expression"; none for an empty block.
    virtual Variant::Var Save() const = 0;
    virtual std::int32_t Count() const = 0;

protected:
    explicit SmBaseCode(SmStorage& storage) : mStorage(&storage) {}

    // The machine's flat program no longer matches its model.
    void Changed() const;

    bool mDispose = false;
    SmStorage* mStorage;
};

// The shared body of the two code blocks over their kind of program.
template <class Program> class SmCodeBlock : public SmBaseCode {
public:
    const std::vector<std::unique_ptr<Program>>& Programs() const { return mPrograms; }
    std::int32_t Count() const override { return static_cast<std::int32_t>(mPrograms.size()); }

    void Create(const std::string& expressions) override {
        std::unique_ptr<Program> program;
        try {
            program = Compile(expressions);
        } catch (...) {
            std::throw_with_nested(SmException("error adding expression: " + expressions));
        }
        mPrograms.push_back(std::move(program));
        Changed();
    }

    void Change(std::int32_t index, const std::string& expressions) override {
        std::unique_ptr<Program>& slot = At(index);
        std::unique_ptr<Program> program;
        try {
            program = Compile(expressions);
        } catch (...) {
            std::throw_with_nested(SmException("error change expression: " + expressions));
        }
        slot->Dispose();
        slot = std::move(program);
        Changed();
    }

    void Destroy(std::int32_t index) override {
        At(index)->Dispose();
        mPrograms.erase(mPrograms.begin() + index);
        Changed();
    }

    void ChangeIndex(std::int32_t index, std::int32_t delta) override {
        if (index == -1 || delta == 0 || mPrograms.size() < 2) return;
        const auto at = static_cast<std::size_t>(index);
        At(index);
        if (delta < 0 && at > 0) std::swap(mPrograms[at], mPrograms[at - 1]);
        if (delta > 0 && at + 1 < mPrograms.size()) std::swap(mPrograms[at], mPrograms[at + 1]);
        Changed();
    }

    void Dispose() override {
        if (mDispose) return;
        mDispose = true;
        for (const auto& program : mPrograms) program->Dispose();
        mPrograms.clear();
        Changed();
        mStorage = nullptr;
    }

    Variant::Var Save() const override {
        if (mPrograms.empty()) return nullptr;
        Variant::Var list = Variant::Var::CreateList();
        for (const auto& program : mPrograms)
            list.Add(Variant::Var::CreateTree({{"Expression", Variant::Var(program->Expression())}}));
        return list;
    }

protected:
    using SmBaseCode::SmBaseCode;

    virtual std::unique_ptr<Program> Compile(const std::string& expressions) = 0;

    std::vector<std::unique_ptr<Program>> mPrograms;

private:
    std::unique_ptr<Program>& At(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= mPrograms.size()) {
            throw ArgumentOutOfRangeException("index");
        }
        return mPrograms[static_cast<std::size_t>(index)];
    }
};

} // namespace Nodus::StateMachine
