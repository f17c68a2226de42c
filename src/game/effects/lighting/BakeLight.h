#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/core/Vector4.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "host/render/Texture2D.h"

#include <memory>
#include <vector>

namespace Host {
class SkinnedMeshRenderer;
class Mesh;
}

namespace Assets::Scripts::Effects {

// Renders the scene's lights into a colour map and a direction map over a rectangle of the level, once per
// frame, for materials that are lit without real lights.
class BakeLight : public Host::SceneComponent {
public:
    float unitsPerPixel = 1.0f;
    Host::Transform* pos0 = nullptr;
    Host::Transform* pos1 = nullptr;

    const Host::Texture2D* lightTex() const { return mLightTex.get(); }
    const Host::Texture2D* lightDir() const { return mLightDir.get(); }
    const Host::Vector4& lightST() const { return mLightST; }
    int sizex() const { return mSizeX; }
    int sizey() const { return mSizeY; }
    int lightCount() const { return static_cast<int>(mLights.size()); }
    int bakes() const { return mBakes; }

    void Bake();

    // What one texel at p gets from the lights: colour (alpha 1) and the direction packed into 0..1.
    static void Texel(const Host::Vector3& p, const std::vector<const Host::Light*>& lights, Host::Color& colour,
                      Host::Color& direction);

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Host::Ref<Host::Light>> mLights;
    std::vector<const Host::Light*> mLive;
    std::unique_ptr<Host::Texture2D> mLightTex;
    std::unique_ptr<Host::Texture2D> mLightDir;
    std::vector<Host::Color> mColours;
    std::vector<Host::Color> mDirections;
    Host::Vector4 mLightST;
    Host::Vector3 mOrigin;
    int mSizeX = 0;
    int mSizeY = 0;
    int mBakes = 0;
};

// A one-off tool: bakes the lights' directions over the texture layout of its object's mesh.
class BakeLightDirection : public Host::SceneComponent {
public:
    int texSize = 64;
    Host::SkinnedMeshRenderer* rend = nullptr;
    bool showGizmos = false;

    void Bake();
    // The summed pull of the lights in reach at a world point; w 0.
    Host::Vector4 GetLightParams(const Host::Vector3& point) const;
    static bool InTriangle(float l1, float l2, float l3);

    float sumIntensity() const { return mSumIntensity; }
    const Host::Texture2D* texture() const { return mTexture.get(); }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;

private:
    std::vector<Host::Light*> mLights;
    float mSumIntensity = 0.0f;
    Host::Mesh* mMesh = nullptr;
    std::unique_ptr<Host::Texture2D> mTexture;
};

// A fixed ambient and reflection set-up of the render settings, applied on request.
class LightingSettingsHolder : public Host::SceneComponent {
public:
    Host::Vector3 sunRotation{50.0f, 330.0f, -30.0f};
    Host::Color ambientColor{0.52f, 0.67f, 1.0f, 1.0f};
    Host::Cubemap* reflectCubemap = nullptr;

    void ApplySettings();
    void ResetParams();

    static void Declare(ClassTable& table);
};

// A radial direction-and-falloff picture: red and green the direction from the centre, blue the falloff.
class ConeMap : public Host::SceneComponent {
public:
    int size = 256;

    const Host::Texture2D* tex() const { return mTex.get(); }

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    std::unique_ptr<Host::Texture2D> mTex;
};

} // namespace Assets::Scripts::Effects
