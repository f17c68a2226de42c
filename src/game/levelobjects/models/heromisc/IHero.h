#pragma once

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/IActive.h"
#include "game/levelobjects/models/common/IAnchor.h"
#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/common/ICreator.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IWeinIn.h"
#include "game/levelobjects/models/mobs/IDefaultAttacked.h"
#include "game/levelobjects/models/mobs/IMetal.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// Everything the hero is to the other objects of a level: it takes every kind of damage, deals physical
// damage, presses sensors, is attacked and attracted as metal, is found by its label, is pulled in by doors
// and is nudged by whatever moves it.
class IHero : public virtual Common::ILabel,
              public virtual Common::IInPorts,
              public virtual Common::IPositioned,
              public virtual Strategies::ISpeedControl,
              public virtual Mobs::IDefaultAttacked,
              public virtual Mobs::IMetal,
              public virtual Common::IPhysicalDamageTaker,
              public virtual Common::IFireDamageTaker,
              public virtual Common::IPlasmaDamageTaker,
              public virtual Common::IVirusDamageTaker,
              public virtual Common::IAcidDamageTaker,
              public virtual Common::IElectricalDamageTaker,
              public virtual Common::IOpticalDamageTaker,
              public virtual Common::IRadiationSubstanceDamageTaker,
              public virtual Common::IRadiationDamageTaker,
              public virtual Common::IPressureDamageTaker,
              public virtual Common::IRustDamageTaker,
              public virtual Common::IPhysicalDamageSource,
              public virtual Common::IAnchor,
              public virtual Common::IActive,
              public virtual Common::ICreateSurfacePressure,
              public virtual Common::ICreator,
              public virtual IWeinIn {};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
