#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class EyesModel;
class GarbageBriquetteModel;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Models::Bullets {
class AcidBulletModel;
class GaussBulletModel;
class LaserRayModel;
} // namespace Assets::Scripts::LevelObjects::Models::Bullets

namespace Assets::Scripts::LevelObjects::Views {

// The views whose updates their models run themselves. They show nothing yet: each is the slot its model
// drives, with the model it belongs to.

// Its briquette runs its per-frame update.
class GarbageBriquetteView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::GarbageBriquetteModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedUpdate() {}

    static void Declare(ClassTable& table);
};

// Its bullet runs its per-frame update.
class GaussBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Bullets::GaussBulletModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedUpdate() {}

    static void Declare(ClassTable& table);
};

// Its drop runs its per-frame update.
class AcidBulletView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Bullets::AcidBulletModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedUpdate() {}

    static void Declare(ClassTable& table);
};

// Its ray enables and disables it with itself; the level does not.
class LaserRayView : public Host::SceneComponent {
public:
    // Editor-set.
    Models::Bullets::LaserRayModel* Model = nullptr;

    void OnManagedEnable() {}
    void OnManagedDisable() {}

    static void Declare(ClassTable& table);
};

// Its eyes enable and disable it with themselves; the level does not.
class EyesView : public Host::SceneComponent {
public:
    // Editor-set.
    Models::Mobs::EyesModel* Model = nullptr;

    void OnManagedEnable() {}
    void OnManagedDisable() {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
