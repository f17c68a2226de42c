#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <memory>

namespace Host {
class Mesh;
class MeshFilter;
class Renderer;
} // namespace Host

namespace Assets::Scripts::Effects {

// A beam from an emitter point to a cube around the effect that waves in and turns opaque once, then
// removes its object.
class ObjectCreationEffect : public Host::SceneComponent {
public:
    ObjectCreationEffect();
    ~ObjectCreationEffect() override;

    float mTimer = 0.0f;
    // Template-set.
    Host::MeshFilter* Filter = nullptr;
    Host::Renderer* Renderer = nullptr;
    float EffectTime = 0.5f;
    float WaveEffectTime = 0.25f;
    float OpaqueEffectTimeOffset = 0.25f;
    float WaveEnd = 3.0f;
    bool Start = false;
    bool SetInitValues = false;

    // Builds the beam to the world point and starts the effect.
    void Initialize(const Host::Vector3& emitterPosition);
    // The beam mesh around a local emitter point.
    static std::unique_ptr<Host::Mesh> BuildMesh(const Host::Vector3& emitter);

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void SetValues(float wave, float opaque);

    std::unique_ptr<Host::Mesh> mMesh;
};

} // namespace Assets::Scripts::Effects
