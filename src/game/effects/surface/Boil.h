#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Random.h"

#include <array>

namespace Assets::Scripts::Effects {

// Four bubbling points on its renderer's material: each rests at value 1 for 3 to 8 s, then dips along a
// cosine to 0 and back over a phase of the same kind of length, jumping to a new place at the bottom.
class Boil : public Host::SceneComponent {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        float timer = 0.0f;
        float time = 0.0f;
        float value = 0.0f;
        bool isOne = false;
    };

    const std::array<Point, 4>& points() const { return mPoints; }
    // The frame's step of every point by the frame time.
    void Step(float deltaTime);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<Point, 4> mPoints{};
    Host::Renderer* mRend = nullptr;
    Host::Material* mMat = nullptr;
    // A generator of its own: the level art's draws leave the game's shared sequence as it was.
    Nodus::Random mRandom{1};
};

} // namespace Assets::Scripts::Effects
