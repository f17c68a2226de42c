#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/SceneComponent.h"

#include <cstdint>

namespace Host {
class Animation;
class AnimationState;
}

namespace Assets::Scripts::DevTools {

// A walk-and-turn test of a clip-animated figure on the axis "Arrows": it runs along the world's right axis
// and, when the axis changes sign against its value two frames back, plays a turn over turnTime seconds on
// clip layer 1 while it swings round.
class ctrlHero : public Host::SceneComponent {
public:
    enum class HeroState : std::int32_t { run = 0, turn = 1 };

    HeroState state = HeroState::run;
    float speed = 0.0f;
    float turnTime = 1.0f;
    Host::AnimationCurve turnAnimationWeight;

    float axis = 0.0f;
    float _axis1 = 0.0f;
    float _axis2 = 0.0f;
    Host::Animation* _anim = nullptr;
    Host::AnimationState* turnState = nullptr;
    Host::AnimationState* turnRightState = nullptr;
    Host::AnimationState* turnLeftState = nullptr;
    float _timer = 0.0f;
    bool turnToLeft = false;

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    void Run(float deltaTime);
    void Turn(float deltaTime);
};

} // namespace Assets::Scripts::DevTools
