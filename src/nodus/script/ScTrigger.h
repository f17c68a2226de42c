/*
 * Describes what a script can wait for, as small objects tagged with their kind. The kind is
 * passed up by each derived constructor and cannot be changed afterwards, so type() tells which
 * derived class is present without a cast.
 */
#pragma once

#include "nodus/script/ScTypes.h"

#include <string>
#include <string_view>

namespace Nodus::Script {

class ScTrigger {
public:
    explicit ScTrigger(ScTypeTrigger type) : mType(type) {}
    // Virtual, so that a derived trigger's region name is freed when it is deleted through this
    // base.
    virtual ~ScTrigger() = default;

    ScTypeTrigger type() const { return mType; }

private:
    ScTypeTrigger mType;
};

// The variable's name is not kept: nothing looks at it yet.
class ScEventChangeVariable : public ScTrigger {
public:
    explicit ScEventChangeVariable(std::string_view) : ScTrigger(ScTypeTrigger::ChangeVariable) {}
};

class ScTriggerUnitEntersRegion : public ScTrigger {
public:
    explicit ScTriggerUnitEntersRegion(std::string_view regionName)
        : ScTrigger(ScTypeTrigger::UnitEntersRegion), mRegionName(regionName) {}
    const std::string& regionName() const { return mRegionName; }

private:
    // An own copy, so the view given to the constructor need not outlive it.
    std::string mRegionName;
};

class ScTriggerUnitLeavesRegion : public ScTrigger {
public:
    explicit ScTriggerUnitLeavesRegion(std::string_view regionName)
        : ScTrigger(ScTypeTrigger::UnitLeavesRegion), mRegionName(regionName) {}
    const std::string& regionName() const { return mRegionName; }

private:
    std::string mRegionName;
};

} // namespace Nodus::Script
