#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

namespace Host {

class Animator;

// A behaviour content places on a state of an AnimatorController: the Animator playing the machine tells it
// when it enters and leaves that state. One behaviour serves every Animator on the machine, so it keeps what
// it needs of each in that Animator's parameters.
class StateMachineBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    static void Declare(ClassTable& table);

protected:
    StateMachineBehaviour() = default;
};

} // namespace Host
