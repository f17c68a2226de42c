#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Random.h"

namespace Host {
class Animator;
}

namespace Assets::Scripts::DevTools {

// Drives an animation state machine from the keyboard: "run" and "seat" follow the axes "Horizontal" and
// "Vertical"; space sets "jump", the left control key "attack" with a random "attackID" of 0 or 1. Nothing
// sets the two flags back.
class ctrl : public Host::SceneComponent {
public:
    Host::Animator* animCtrl = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Nodus::Random mRandom{1};
};

} // namespace Assets::Scripts::DevTools
