/*
 * Moves a ball by its velocity once a frame and sends it back at the limits of a box in y and z.
 * Start takes the position from the transform; after that _pos holds it and Update writes it out,
 * so a move made on the transform elsewhere is overwritten. A bounce goes through Step, which
 * changes picture and spin together.
 */
#include "game/devtools/testcomponents/PongCtrl.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/effects/RotateEffect.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/time/Time.h"

namespace Assets::Scripts::DevTools {

void PongCtrl::Start() {
    _speed = {0.0f, speed, speed};
    _pos = transform().position();
}

void PongCtrl::Update() {
    _pos = _pos + _speed * Host::Engine::Current().time().deltaTime();
    // The sign is set, not flipped: a ball still past the limit on the next frame goes on inward.
    if (_pos.z > corner1.z) {
        _speed.z = -speed;
        Step();
    }
    if (_pos.z < corner0.z) {
        _speed.z = speed;
        Step();
    }
    if (_pos.y > corner1.y) {
        _speed.y = -speed;
        Step();
    }
    if (_pos.y < corner0.y) {
        _speed.y = speed;
        Step();
    }
    transform().SetPosition(_pos);
}

void PongCtrl::Step() {
    // Without pictures the ball keeps the one it shows and stops spinning.
    if (!steps.empty()) {
        // With three pictures the index runs 0, 1, 2, 0.
        _stepID = (_stepID + 1) % static_cast<int>(steps.size());
        if (spriteRenderer != nullptr) spriteRenderer->sprite = steps[static_cast<std::size_t>(_stepID)];
    }
    if (rotateEffect != nullptr) rotateEffect->speed = static_cast<float>(_stepID) * 100.0f;
}

void PongCtrl::Declare(ClassTable& table) {
    table.Class<PongCtrl>("PongCtrl")
        .Field("corner0", &PongCtrl::corner0)
        .Field("corner1", &PongCtrl::corner1)
        .Field("speed", &PongCtrl::speed)
        .Field("steps", &PongCtrl::steps)
        .Field("spriteRenderer", &PongCtrl::spriteRenderer)
        .Field("rotateEffect", &PongCtrl::rotateEffect);
}

} // namespace Assets::Scripts::DevTools
