#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <array>
#include <cstdint>

namespace Host {
class Animation;
class Transform;
}

namespace Assets::Scripts::DevTools {

class SpringTrigger;

// A spring creature hopping round the edges of a block: it jumps while its probes ahead are free, flies on
// over the edge, and lands turned over onto the next face, moving its parent along the four directions in
// turn. Its clips call back into it (StartMove, Action, StopMove, LandOverL).
class SpringMove : public Host::SceneComponent {
public:
    float speed = 0.0f;
    SpringTrigger* ty = nullptr;
    SpringTrigger* tz = nullptr;
    SpringTrigger* tJump = nullptr;
    SpringTrigger* tLandY = nullptr;
    SpringTrigger* tLandZ = nullptr;

    Host::Transform* _root = nullptr;
    Host::Vector3 _speed;
    Host::Animation* anim = nullptr;
    std::uint32_t dirID = 0;
    bool _inAir = false;
    std::int32_t _delay = 0;
    std::array<Host::Vector3, 4> _speeds{};

    void Action();
    void StartMove();
    void StopMove();
    void LandOverL();
    void StepHalfOver();
    void StepFullOver();

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Play(const char* clip);
    void StopClip();
};

} // namespace Assets::Scripts::DevTools
