#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class CleanerModel;
class EyesModel;
class MagnetModel;
class SpringModel;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Models::Bullets {
class LaserRayModel;
} // namespace Assets::Scripts::LevelObjects::Models::Bullets

namespace Assets::Scripts::LevelObjects::Views {

// The views whose updates their models run themselves. They show nothing yet: each is the slot its model
// drives, with the model it belongs to.

// Its cleaner runs its per-frame update.
class CleanerView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::CleanerModel* Model = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}
    void ManagedUpdate() {}

    static void Declare(ClassTable& table);
};

// Its magnet runs its per-frame update.
class MagnetView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Mobs::MagnetModel* Model = nullptr;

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
