#pragma once

#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/DamageTakerPools.h"
#include "game/levelobjects/models/common/IPositioned.h"
#include "nodus/base/Direction2.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// Marks an object that deals damage.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;
};

class IDamageTaker {
public:
    virtual ~IDamageTaker() = default;
    virtual void TakeDamage(const DamageSourceInfo& info) = 0;
};

// An object takes a kind of damage only through that kind's taker contract.
class IPhysicalDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IAcidDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IVirusDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IElectricalDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IFireDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IRadiationDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IRadiationSubstanceDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IPressureDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IOpticalDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IPlasmaDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IRadiationSteamDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class IRustDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};
class ICrestDamageTaker : public virtual IDamageTaker, public virtual IPositioned {};

// A source of a kind whose area sources come and go often: its sources share one pool of taker lists for the
// whole run (DamageTakerPools); Allocator hands out empty lists and takes them back emptied.
template <class Taker> class PooledDamageSource : public virtual IDamageSource, public virtual IPositioned {
public:
    using TakerList = typename DamageTakerPools<Taker>::List;
    static Nodus::Allocator<TakerList>& Allocator() { return DamageTakerPools<Taker>::Lists(); }
};

class IPhysicalDamageSource : public PooledDamageSource<IPhysicalDamageTaker> {};
class IAcidDamageSource : public PooledDamageSource<IAcidDamageTaker> {};
class IElectricalDamageSource : public PooledDamageSource<IElectricalDamageTaker> {};
class IFireDamageSource : public PooledDamageSource<IFireDamageTaker> {};
class IPlasmaDamageSource : public PooledDamageSource<IPlasmaDamageTaker> {};
class IRadiationSteamDamageSource : public PooledDamageSource<IRadiationSteamDamageTaker> {};
class IRadiationSubstanceDamageSource : public PooledDamageSource<IRadiationSubstanceDamageTaker> {};

class IRadiationDamageSource : public virtual IDamageSource, public virtual IPositioned {};
class IVirusDamageSource : public virtual IDamageSource, public virtual IPositioned {};
class IRustDamageSource : public virtual IDamageSource, public virtual IPositioned {};
class IOpticalDamageSource : public virtual IDamageSource, public virtual IPositioned {};

class IPressureDamageSource : public virtual IDamageSource, public virtual IPositioned {
public:
    // The side the pressure pushes towards.
    virtual Nodus::Direction2 PressureDirection() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
