#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {
class DissolveDestructionEffect;
class HeatingEffect;
class MeltingDestructionEffect;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class InventoryItem;
}

namespace Assets::Scripts::LevelObjects::Views {

class HeroView;

// What shows a worn item or an active ability on the hero's view; it never changes its item.
class ViewItem : public Host::SceneComponent {
public:
    Models::HeroMisc::InventoryItem* mItem = nullptr;
    // Template-set.
    std::vector<Host::Renderer*> Renderers;
    Effects::DissolveDestructionEffect* AcidDestructionEffect = nullptr;
    Effects::DissolveDestructionEffect* RustDestruction = nullptr;
    Effects::DissolveDestructionEffect* RadiationDestruction = nullptr;
    Effects::HeatingEffect* HeatingEffect = nullptr;
    Effects::MeltingDestructionEffect* MeltingDestructionEffect = nullptr;
    Host::SceneObject* DefaultDestructionEffectTemplate = nullptr;
    // Already part of the hero: shown and hidden instead of made and destroyed.
    bool ItInstance = false;

    virtual void ManualAwake(Models::HeroMisc::InventoryItem* item);
    virtual void ManualDestroy() {}
    // By the hit's kind: a dissolve or melting from the point of the source nearest the hero, nothing for
    // virus, electrical and pressure, otherwise the renderers go off and fragments fly.
    virtual void StartDestruction(HeroView& owner, const Models::Common::DamageSourceInfo& damageSource);
    virtual void ManualUpdate(HeroView& owner);

    // The fragments made by the last default destruction; none before one.
    Host::SceneObject* Fragments() const { return mFragments; }
    // The point of the source's box nearest the centre of the hero's box; that centre for a source without
    // a place.
    static Nodus::Vector2f EffectPoint(const HeroView& owner, const Models::Common::DamageSourceInfo& damageSource);

    static void Declare(ClassTable& table);

private:
    Host::SceneObject* mFragments = nullptr;
};

class CrestViewItem : public ViewItem {
public:
    static void Declare(ClassTable& table);
};

class HairViewItem : public ViewItem {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
