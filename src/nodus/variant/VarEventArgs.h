#pragma once

#include "nodus/variant/Var.h"

#include <string>
#include <utility>

namespace Nodus::Variant {

// The record of a change of a named variant value, for whoever reports such
// changes.
class VarEventArgs {
public:
    VarEventArgs(std::string sender, std::string name, Var newValue, Var oldValue)
        : mName(std::move(name)), mNewValue(std::move(newValue)), mOldValue(std::move(oldValue)),
          mSender(std::move(sender)) {}

    const std::string& Name() const { return mName; }
    const Var& NewValue() const { return mNewValue; }
    const Var& OldValue() const { return mOldValue; }
    const std::string& Sender() const { return mSender; }

    const std::string& ToString() const { return mName; }

private:
    std::string mName;
    Var mNewValue;
    Var mOldValue;
    std::string mSender;
};

} // namespace Nodus::Variant
