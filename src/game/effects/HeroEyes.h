#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/render/MaterialPropertyBlock.h"

#include <cstdint>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// Blinks the hero's eyes and shifts their texture to glance about, on the application's own time so that
// the eyes live on while the game is paused. A newly enabled component shuts the eyes at once.
class HeroEyes : public Host::SceneComponent {
public:
    Host::Vector2 blinkTime{2.0f, 6.0f};
    Host::Vector2 moveTime{1.0f, 2.0f};
    float closeTime = 0.2f;
    float moveAmount = 0.15f;

    std::int32_t Blinks() const { return mBlinks; }
    std::int32_t Glances() const { return mGlances; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Shut();
    void Glance();

    Host::MaterialPropertyBlock mpb;
    Host::Renderer* rend = nullptr;
    bool mBlinkRunning = false;
    bool mMoveRunning = false;
    bool mClosed = false;
    float mBlinkWait = 0.0f;
    float mOpenTime = 0.0f;
    float mMoveWait = 0.0f;
    std::int32_t mBlinks = 0;
    std::int32_t mGlances = 0;
};

} // namespace Assets::Scripts::Effects
