#pragma once

#include "game/levelobjects/models/common/IModel.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Object.h"
#include "nodus/containers/LnkList.h"

#include <cstdint>
#include <functional>
#include <string>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::LevelObjects::Models::Common {

// Base of every level object: the link to its level, its name and type, and its places in the level's
// per-step and per-frame lists. The level drives it; the host's own hooks are not used.
//
// Level objects that the level brings up derive from Primary<one of the bases>, which declares IPrimary.
class Model : public Host::SceneComponent, public Nodus::Object, public virtual IModel {
public:
    using Callback = std::function<void()>;
    using CallbackNode = Nodus::Containers::LnkListNode<Callback>;

    Core::Gameplay::Level* Level() const final { return mLevel; }
    // The per-step machinery of the object's level: what an object that only steps, signals, makes and
    // destroys needs of it. None before the object is registered.
    Core::Gameplay::LevelWorld* World() const;
    // The game the object's level plays in; NullReferenceException before the object is registered.
    Core::GameContext& Game() const;
    void Register(Core::Gameplay::Level* level) override;
    Model* GetModel() final { return this; }
    const std::string& GetObjectName() const final;
    const std::string& GetObjectType() const final;

    virtual void OnManagedEnable();
    virtual void Binding();
    // Leaves both lists.
    virtual void OnManagedDisable();
    virtual void ManagedFixedUpdate();
    virtual void ManagedUpdate();

    // Joins the level's per-step list once; a second call while joined does nothing.
    void AddFixedUpdateToList();
    void RemoveFixedUpdateFromList();
    void AddUpdateToList();
    void RemoveUpdateFromList();
    bool InFixedUpdateList() const { return mFixedUpdate != nullptr; }
    bool InUpdateList() const { return mUpdate != nullptr; }

    // Rebuild on every secondary component of this scene object (not of its children), in component order.
    void RebuildDependencies();

    std::string ToString() const override { return GetObjectName(); }


    static void Declare(ClassTable& table);

private:
    friend class Core::Gameplay::LevelWorld;

    std::int32_t& NameCounter() const;

    Core::Gameplay::Level* mLevel = nullptr;
    mutable std::string mName;
    mutable std::string mType;
    CallbackNode* mFixedUpdate = nullptr;
    CallbackNode* mUpdate = nullptr;
    // Set when the level has disabled the object and handed it to the host's destruction.
    bool mReleased = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
