#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Rect.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"

namespace Host {
class RawImage;
}

namespace Assets::Scripts::Core::UI {

// Scrolls the texture of a raw image (a panel's backdrop) by moving the part of it shown, on game time.
class UIRawImageScrollEffect : public Host::SceneComponent {
public:
    // Template-set.
    Host::RawImage* Target = nullptr;
    // Texture units per second.
    Host::Vector2 Speed{0.03f, 0.03f};

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Vector2 mPosition;
    Host::Rect mInitialRect;
};

} // namespace Assets::Scripts::Core::UI
