#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class SpringModel;
} // namespace Assets::Scripts::LevelObjects::Models::Mobs

namespace Assets::Scripts::LevelObjects::Views {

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

} // namespace Assets::Scripts::LevelObjects::Views
