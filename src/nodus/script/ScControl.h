#pragma once

#include <memory>
#include <vector>

namespace Nodus::Script {

class ScAction;
class ScCondition;
class ScTrigger;

// The base of a script: its actions, in the order they were added.
class ScControl {
public:
    virtual ~ScControl();
    ScControl(const ScControl&) = delete;
    ScControl& operator=(const ScControl&) = delete;

    void AddAction(std::unique_ptr<ScAction> action);
    const std::vector<std::unique_ptr<ScAction>>& actions() const { return mActions; }

protected:
    ScControl();

private:
    // Where a script will hear its trigger, condition and action; nothing is wired to them yet.
    void OnTrigger(ScTrigger&) {}
    void OnCondition(ScCondition&) {}
    void OnAction(ScAction&) {}

    std::vector<std::unique_ptr<ScAction>> mActions;
};

} // namespace Nodus::Script
