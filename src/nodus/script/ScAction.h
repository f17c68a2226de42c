#pragma once

#include "nodus/script/ScTypes.h"

#include <string>
#include <string_view>

namespace Nodus::Script {

class ScAction {
public:
    virtual ~ScAction() = default;

    ScTypeAction type() const { return mType; }
    // True when the action is done.
    virtual bool Execute() = 0;

protected:
    explicit ScAction(ScTypeAction type) : mType(type) {}

private:
    ScTypeAction mType;
};

class ScActionsDebugMessage : public ScAction {
public:
    explicit ScActionsDebugMessage(std::string_view message)
        : ScAction(ScTypeAction::DebugMessage), mMessage(message) {}

    const std::string& message() const { return mMessage; }
    // The message as one line of the process's standard output.
    bool Execute() override;

private:
    std::string mMessage;
};

} // namespace Nodus::Script
