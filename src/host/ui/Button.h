#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/input/CallbackList.h"
#include "host/ui/EventSystem.h"

namespace Host {

// The toolkit's standard button: a pointer click on it raises onClick while it is interactable.
class Button : public SceneComponent, public IPointerClickHandler {
public:
    bool interactable = true;

    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& data) override;

    static void Declare(ClassTable& table);
};

} // namespace Host
