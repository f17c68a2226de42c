/*
 * Sets a trap up from creation data, shapes its body and carries out its attack. The pushing flag
 * read in Initialization later decides the width BodyBox returns.
 */
#include "game/levelobjects/models/static/traps/TrapModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/bullets/ProjectileSettings.h"
#include "game/levelobjects/models/static/traps/TrapData.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "host/content/ClassTableFields.h"
#include "nodus/statemachine/scene/ISmMachine.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

Nodus::Bounds2f TrapModel::BodyBox() const {
    const Nodus::Bounds2f box = LocalBounds();
    // Half the width: pushing gives a body 1 unit across, otherwise 0.25. Both are centred on x =
    // 0 and 0.125 high from the box's bottom. The flag is read when the body is created, so a
    // later SetPushing does not reshape a standing body.
    const float half = mPushing ? 0.5f : 0.125f;
    return {-half, box.MinY, half, box.MinY + 0.125f};
}

void TrapModel::Initialization(Common::InitializationData& data) {
    SnareModel::Initialization(data);
    // Data that lacks one of these interfaces leaves the matching field at its present value.
    if (const auto* label = dynamic_cast<const Bullets::IInitLabel*>(&data)) mLabel = label->GetLabel();
    if (const auto* pushing = dynamic_cast<const Bullets::IInitPushing*>(&data)) mPushing = pushing->GetPushing();
}

void TrapModel::OnManagedEnable() {
    SnareModel::OnManagedEnable();
    AttackTime = &Machine().GetFloat("AttackTime");
}

void TrapModel::OnManagedDisable() {
    AttackTime = nullptr;
    SnareModel::OnManagedDisable();
}

void TrapModel::Attack() {
    StrikeUp();
    // Raised after the strike, so listeners run once the damage has been dealt.
    OnAttack.Raise();
}

void TrapModel::Declare(ClassTable& table) {
    table.Class<TrapModel, SnareModel>("TrapModel")
        .Mark(Common::KillerMarks::Trap)
        .Field("mLabel", &TrapModel::mLabel)
        .Field("mPushing", &TrapModel::mPushing)
        .Method("IdleOnEnter", &TrapModel::IdleOnEnter)
        .Method("StartAttackOnEnter", &TrapModel::StartAttackOnEnter)
        .Method("Attack", &TrapModel::Attack);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
