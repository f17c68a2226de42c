/*
 * Moves four points through alternating rest and dip phases and hands them to the renderer's
 * material as vectors of x, y and value. Awake finds the material, and Update feeds the frame time
 * to Step, which ages the points even when there is no material to write to.
 */
#include "game/effects/surface/Boil.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <cmath>

namespace Assets::Scripts::Effects {

namespace BoilParts {

constexpr const char* PointNames[4] = {"_Pnt0", "_Pnt1", "_Pnt2", "_Pnt3"};

float Between(Nodus::Random& random, float from, float to) {
    return from + (to - from) * Utils::RandomValue(random);
}

} // namespace BoilParts

void Boil::Awake() {
    mRend = sceneObject().GetComponent<Host::Renderer>();
    mMat = mRend != nullptr ? mRend->sharedMaterial() : nullptr;
    mPoints = {};
}

void Boil::Update() {
    Step(Host::Engine::Current().time().deltaTime());
}

void Boil::Step(float deltaTime) {
    for (Point& point : mPoints) {
        if (point.timer >= 0.0f) {
            point.timer -= deltaTime;
            // Timers start at 0, so the first step with time in it sends every point into its rest
            // phase.
            if (point.timer < 0.0f) {
                point.isOne = !point.isOne;
                point.timer = point.time = BoilParts::Between(mRandom, 3.0f, 8.0f);
            }
        }
        if (point.isOne) {
            point.value = 1.0f;
        } else {
            // A full timer gives cos(6.28), so 1; half gives cos(3.14), so 0; an empty one gives 1
            // again. The dip thus joins the rest value without a jump.
            point.value = std::cos(point.timer / point.time * 6.28f) * 0.5f + 0.5f;
            if (point.value < 0.001f) {
                point.x = Utils::RandomValue(mRandom);
                point.y = Utils::RandomValue(mRandom);
            }
        }
    }
    if (mMat == nullptr) return;
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        mMat->SetVector(BoilParts::PointNames[i], {mPoints[i].x, mPoints[i].y, mPoints[i].value, 1.0f});
}

void Boil::Declare(ClassTable& table) {
    table.Class<Boil>("Boil");
}

} // namespace Assets::Scripts::Effects
