#pragma once

#include "game/levelobjects/models/common/IPrimary.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// Declares IPrimary on a level-object base whose own operations supply it, so that a class the level brings
// up reads `class DoorModel : public Primary<PositionedModel>` and overrides what it needs as usual.
template <class Base> class Primary : public Base, public virtual IPrimary {
public:
    void Initialization(InitializationData& data) override { Base::Initialization(data); }
    void Register(Core::Gameplay::Level* level) override { Base::Register(level); }
    void OnManagedEnable() override { Base::OnManagedEnable(); }
    void OnManagedDisable() override { Base::OnManagedDisable(); }
    void Binding() override { Base::Binding(); }
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
