#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/mobs/IDangerous.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"
#include "game/levelobjects/models/static/props/IDecoration.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Marks a pool of radioactive substance.
class IRadiationSubstance {
public:
    virtual ~IRadiationSubstance() = default;
};

// A radioactive pool: 0.5 per second of radiation substance to its takers. As decoration it also keeps the
// girder tool out of its cells.
class RadiationSubstanceModel : public HazardModel<Common::IRadiationSubstanceDamageTaker>,
                                public virtual Common::IRadiationSubstanceDamageSource,
                                public virtual Common::IRadiationDamageSource,
                                public virtual Mobs::IDangerous,
                                public virtual IDecoration,
                                public virtual Common::ICellLockForPlacing,
                                public virtual IRadiationSubstance {
public:
    bool mDecoration = false;
    bool mTransparency = true;

    bool GetDecoration() const override { return mDecoration; }
    void SetDecoration(bool value) override;
    bool GetTransparency() const { return mTransparency; }
    void SetTransparency(bool value);
    bool PlacingLocked() const override { return mDecoration; }

    static void Declare(ClassTable& table);

protected:
    void Hit() override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
