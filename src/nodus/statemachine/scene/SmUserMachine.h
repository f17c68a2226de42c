#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/scene/ISmMachine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nodus::StateMachine {

class SmIReference;

// A scene's handle: subscribes its target to the machine when made and
// unsubscribes it when disposed. It counts one reference on every parameter
// whose cell it handed out, so that no edit destroys a parameter a level
// object still reads.
class SmUserMachine final : public ISmMachine {
public:
    // Subscribes the target (AddUser); a second subscription of one object fails.
    SmUserMachine(SmMachine& machine, Object& target);
    SmUserMachine(const SmUserMachine&) = delete;
    SmUserMachine& operator=(const SmUserMachine&) = delete;
    // A handle destroyed undisposed still unsubscribes its target.
    ~SmUserMachine() override;

    SmFloat& GetFloat(const std::string& name) override;
    SmFloat& GetFloat(const std::string& name, float value) override;
    SmInt& GetInt(const std::string& name) override;
    SmInt& GetInt(const std::string& name, std::int32_t value) override;
    SmBool& GetBool(const std::string& name) override;
    SmBool& GetBool(const std::string& name, bool value) override;

    // The parameter's value by name, as the storage's indexer.
    Param operator[](const std::string& name) const;
    void SetValue(const std::string& name, Param value);

    // None once disposed, or once the machine went away.
    SmMachine* Machine() const { return mMachine; }
    Object* Target() const { return mTarget; }
    bool IsDisposed() const { return mDispose; }

    void Dispose() override;
    // The machine is going away: releases the counts and forgets it.
    void Detach();

private:
    SmMachine& Live() const;
    template <class Cell> Cell& Counted(Cell& cell);
    void ReleaseCounts();
    void Release();

    SmMachine* mMachine;
    Object* mTarget;
    bool mDispose = false;
    std::vector<SmIReference*> mCounted;
};

} // namespace Nodus::StateMachine
