#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/ui/BoxCollider.h"
#include "host/ui/EventSystem.h"

namespace Assets::Scripts::Core::UI {

// Sets the application's frame rate when clicked, by the pointer on the interface or over its collider: 100
// frames per second while FPS60Enable is set, else the platform's default.
class SetFPSBtn : public Host::SceneComponent,
                  public Host::IPointerClickHandler,
                  public Host::IColliderPointerHandler {
public:
    static constexpr int EnabledFrameRate = 100;

    // Template-set.
    bool FPS60Enable = false;

    void OnPointerClick(Host::PointerEventData& data) override;
    void OnMouseUpAsButton() override;

    static void Declare(ClassTable& table);

private:
    void Apply() const;
};

} // namespace Assets::Scripts::Core::UI
