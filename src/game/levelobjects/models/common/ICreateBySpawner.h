#pragma once

namespace Assets::Scripts::LevelObjects::Models::Common {

// An object a conveyor spawner makes: told when the tape's end hands it control of itself.
class ICreateBySpawner {
public:
    virtual ~ICreateBySpawner() = default;
    virtual void OnCreationComplete() = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
