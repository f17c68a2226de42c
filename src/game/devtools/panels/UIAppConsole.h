#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::DevTools {

// The log console of the interface root: shown over everything while it is open.
class UIAppConsole : public Host::SceneComponent {
public:
    // Starts closed.
    void ManualAwake();
    // Opens or closes the console; its object is active exactly while it is open.
    void ChangeActiveState(bool active);
    bool IsActive() const { return mActive; }
    bool IsAwake() const { return mAwake; }

    static void Declare(ClassTable& table);

private:
    bool mActive = false;
    bool mAwake = false;
};

} // namespace Assets::Scripts::DevTools
