#pragma once

#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyDirection.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Mobs {

// What the walking mobs share around their machine, on the strategy model they walk on. Enable: the base (the
// body unless delayed, the walk controller made), the machine from StateMachine, the walker's own binding,
// then the walk controller and the eyes enabled, and the per-step list joined. A failure once the machine
// exists disposes it at once, so it never calls back into a walker that is not up, and passes on. Disable:
// the eyes, the machine handle, then the base. Each step: the walk.
template <class Base> class WalkerModel : public Common::Primary<Base>, public virtual IEyesOwner {
public:
    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    EyesModel* Eyes = nullptr;

    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }

    void OnManagedEnable() override {
        Common::Primary<Base>::OnManagedEnable();
        mMachine = CreateObjectMachine(*this, StateMachine);
        try {
            BindMachine(*mMachine);
            this->Strategy()->OnManagedEnable();
            if (Eyes != nullptr) Eyes->OnManagedEnable(*this);
        } catch (...) {
            ReleaseMachine();
            throw;
        }
        this->AddFixedUpdateToList();
    }
    void OnManagedDisable() override {
        if (Eyes != nullptr) Eyes->OnManagedDisable();
        ReleaseMachine();
        Common::Primary<Base>::OnManagedDisable();
    }
    void ManagedFixedUpdate() override {
        if (this->Strategy() != nullptr) this->Strategy()->ManagedFixedUpdate();
    }

protected:
    // Takes the walker's handles in its own order; a name the definition lacks fails with "parameter not
    // found: " and the name.
    virtual void BindMachine(Nodus::StateMachine::ISmMachine& machine) = 0;
    // Forgets them, as the machine handle goes.
    virtual void UnbindMachine() = 0;
    void ReleaseMachine() {
        UnbindMachine();
        Mobs::ReleaseMachine(mMachine);
    }

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
