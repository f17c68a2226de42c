#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

// One icon of an edit field.
class UIEditFieldIcon : public Host::SceneComponent {
public:
    Host::Image* Icon = nullptr;

    static void Declare(ClassTable& table);
};

// Lights its icons one after another for good, each fading in and out in about a second.
class UIEditFieldIconController : public Host::SceneComponent {
public:
    int mActiveIndex = -1;
    Host::RoutineHandle mActiveAnimation;
    std::vector<UIEditFieldIcon*> Items;

    void OnAnimationComplete() { ActivateNext(); }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    void ActivateNext();
    Host::Routine AnimateIcon(UIEditFieldIcon* icon);
};

} // namespace Assets::Scripts::Core::UI
