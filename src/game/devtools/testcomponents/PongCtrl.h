#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <vector>

namespace Host {
class Sprite;
class SpriteRenderer;
}

namespace Assets::Scripts::Effects {
class RotateEffect;
}

namespace Assets::Scripts::DevTools {

// A ball bouncing in the y-z box between two corners; at each bounce it shows the next picture and spins at
// 100 degrees per second per picture index.
class PongCtrl : public Host::SceneComponent {
public:
    Host::Vector3 corner0;
    Host::Vector3 corner1;
    float speed = 0.0f;
    std::vector<Host::Sprite*> steps;
    Host::SpriteRenderer* spriteRenderer = nullptr;
    Effects::RotateEffect* rotateEffect = nullptr;

    Host::Vector3 _speed;
    Host::Vector3 _pos;
    int _stepID = 0;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    void Step();
};

} // namespace Assets::Scripts::DevTools
