#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class BallLightingModel;
class CoilModel;
class GarbageBriquetteModel;
class SpringModel;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Models::Bullets {
class AcidBulletModel;
class GaussBulletModel;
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

// Its coil runs its per-step update, after the coil's walk.
class CoilView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::CoilModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedFixedUpdate() {}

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

// Its ball runs its per-frame update.
class BallLightingView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::BallLightingModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedUpdate() {}

    static void Declare(ClassTable& table);
};

// Follows its spring's machine through a handle of its own, held while the view is enabled.
class SpringView : public Host::SceneComponent, public Nodus::Object, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::SpringModel* Model = nullptr;

    SpringView();
    ~SpringView() override;

    // None while disabled or without a spring whose machine is made.
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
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

} // namespace Assets::Scripts::LevelObjects::Views
