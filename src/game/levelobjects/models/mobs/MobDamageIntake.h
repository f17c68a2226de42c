#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "nodus/statemachine/SmFwd.h"

#include <array>
#include <optional>
#include <string>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// A mob that keeps the last hit it took, which its destruction event hands to its view.
class ILastTakenDamage {
public:
    virtual ~ILastTakenDamage() = default;
    // None before the first hit.
    virtual const Common::DamageSourceInfo* LastTakenDamage() const = 0;
};

// The damage intake of a mob: a hit writes max(current value, hit value) into the machine float of its kind,
// so repeated hits never add up and the strongest so far counts; the machine decides from these floats. A mob
// that records keeps the whole last hit as well.
class MobDamageIntake {
public:
    explicit MobDamageIntake(bool records) : mRecords(records) {}

    // The float that takes every kind without a float of its own; "parameter not found: " and the name when
    // the definition lacks it.
    void Bind(Nodus::StateMachine::ISmMachine& machine, const std::string& name = "PhysicalDamage");
    // The float that takes one kind.
    void Route(Nodus::StateMachine::ISmMachine& machine, Common::DamageType kind, const std::string& name);
    // With the machine handle: later hits are only recorded.
    void Release();

    // Written however the mob fares meanwhile, its body gone or not.
    void Take(const Common::DamageSourceInfo& info);

    // The float a kind goes to; none while unbound.
    Nodus::StateMachine::SmFloat* FloatOf(Common::DamageType kind) const;
    const Common::DamageSourceInfo* LastTakenDamage() const {
        return mLastTakenDamage ? &*mLastTakenDamage : nullptr;
    }

private:
    static constexpr std::size_t KindCount = 13;

    Nodus::StateMachine::SmFloat* mDefault = nullptr;
    std::array<Nodus::StateMachine::SmFloat*, KindCount> mByKind{};
    bool mRecords;
    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
