#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/ui/BoxCollider.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::UI {

// A button in the world: the pointer released over the object's collider after pressing on it clicks it.
class LevelInfoButton : public Host::SceneComponent, public Host::IColliderPointerHandler {
public:
    Nodus::Event<LevelInfoButton*> OnClick;

    void OnMouseUpAsButton() override { OnClick.Raise(this); }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
