#pragma once

#include <string_view>

namespace Nodus::Script {

// What a script's triggers declare: the names it waits on.
class ScITrigger {
public:
    virtual ~ScITrigger() = default;
    virtual void ChangeVariable(std::string_view name) = 0;
    virtual void UnitEntersRegion(std::string_view name) = 0;
    virtual void UnitLeavesRegion(std::string_view name) = 0;
};

// What a script's actions may do.
class ScIAction {
public:
    virtual ~ScIAction() = default;
    virtual void DebugMessage(std::string_view message) = 0;
    virtual void SetVariable(std::string_view name, float value) = 0;
};

// What the world tells the script scene.
class ScIOnTrigger {
public:
    virtual ~ScIOnTrigger() = default;
    virtual void OnUnitEntersRegion(std::string_view name) = 0;
    virtual void OnUnitLeavesRegion(std::string_view name) = 0;
};

class ScICondition {
public:
    virtual ~ScICondition() = default;
};

} // namespace Nodus::Script
