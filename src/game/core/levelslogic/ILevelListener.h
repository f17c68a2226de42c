#pragma once

namespace Assets::Scripts::Core::LevelsLogic {

// How level scripts are told that their level has started (at the end of its start-up) and that it ends
// (first in its teardown).
class ILevelListener {
public:
    virtual ~ILevelListener() = default;

    virtual void OnManagedEnable() = 0;
    virtual void OnManagedDisable() = 0;
};

} // namespace Assets::Scripts::Core::LevelsLogic
