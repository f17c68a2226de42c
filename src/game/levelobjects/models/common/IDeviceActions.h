#pragma once

#include "host/core/Routine.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class ButtonModel;
class KeyholeModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Models::Portals {
class DoorModelEx;
}

namespace Assets::Scripts::LevelObjects::Models::Common {

// Actors a script has use devices; each returns a routine the caller runs.

// Turns to the button, presses it (its press port executed half-way through the press) and turns back.
class IPushButton {
public:
    virtual ~IPushButton() = default;

    virtual Host::Routine PushButton(Static::Interactive::ButtonModel* button) = 0;
};

// Turns to the keyhole, inserts a key (its insert port executed half-way through) and turns back.
class IInsertKey {
public:
    virtual ~IInsertKey() = default;

    virtual Host::Routine InsertKey(Static::Interactive::KeyholeModel* keyhole) = 0;
};

// Moves into the depth of the door's interaction anchor; ends once inside.
class IEnterTheDoor {
public:
    virtual ~IEnterTheDoor() = default;

    virtual Host::Routine EnterTheDoor(Portals::DoorModelEx* door) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
