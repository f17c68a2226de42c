#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/hazards/HazardModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Radioactive steam: it collects the takers of steam and deals them radiation substance, 0.25 per second.
class RadiationSteamModel : public HazardModel<Common::IRadiationSteamDamageTaker>,
                            public virtual Common::IRadiationSteamDamageSource,
                            public virtual Common::IRadiationDamageSource {
public:
    static void Declare(ClassTable& table);

protected:
    void Hit() override;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
