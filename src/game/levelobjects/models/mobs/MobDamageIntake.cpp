/*
 * Turns hits into writes to a state machine's float cells: a mob binds its machine, passes each
 * hit to Take, and releases the cells when the machine goes.
 */
#include "game/levelobjects/models/mobs/MobDamageIntake.h"

#include "nodus/base/Math.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {

void MobDamageIntake::Bind(Nodus::StateMachine::ISmMachine& machine, const std::string& name) {
    mDefault = &machine.GetFloat(name);
}

void MobDamageIntake::Route(Nodus::StateMachine::ISmMachine& machine, Common::DamageType kind,
                            const std::string& name) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind numbered 13 or above gets no cell of its own, so its hits go to the default one.
    if (index < KindCount) mByKind[index] = &machine.GetFloat(name);
}

void MobDamageIntake::Release() {
    mDefault = nullptr;
    mByKind.fill(nullptr);
}

Nodus::StateMachine::SmFloat* MobDamageIntake::FloatOf(Common::DamageType kind) const {
    const auto index = static_cast<std::size_t>(kind);
    Nodus::StateMachine::SmFloat* own = index < KindCount ? mByKind[index] : nullptr;
    return own != nullptr ? own : mDefault;
}

void MobDamageIntake::Take(const Common::DamageSourceInfo& info) {
    if (Nodus::StateMachine::SmFloat* target = FloatOf(info.DamageType))
        target->Set(Nodus::Math::Max(target->Get(), info.Value));
    if (mRecords) mLastTakenDamage = info;
}

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
