#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Common {

// What every level object offers the level and the other objects.
class IModel {
public:
    virtual ~IModel() = default;

    virtual Core::Gameplay::Level* Level() const = 0;
    virtual void Register(Core::Gameplay::Level* level) = 0;
    virtual Model* GetModel() = 0;
    // Unique in the run: the type, a hyphen and a counter shared by every object.
    virtual const std::string& GetObjectName() const = 0;
    // The template's name: the scene object's name without "(Clone)".
    virtual const std::string& GetObjectType() const = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
