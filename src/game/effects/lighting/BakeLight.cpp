/*
 * Works out on the processor what scene lights give to points of a level and stores the results in
 * textures. BakeLight prepares two maps and hands them to the renderers in Start, then refills
 * their pixels in each Update through Bake and Texel. BakeLightDirection runs only when its Bake
 * is called, using the mesh found in Awake and walking that mesh's texture layout. The remaining
 * two classes write the ambient, sun and reflection settings and paint a radial picture once.
 */
#include "game/effects/lighting/BakeLight.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/scenes/SceneManager.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/MaterialPropertyBlock.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/RenderSettings.h"
#include "host/render/Renderer.h"
#include "host/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Effects {

namespace BakeLightParts {

// An object outside any scene gives an empty list, so callers can loop over the result without a
// check.
std::vector<Host::Light*> SceneLights(const Host::SceneObject& object) {
    const Host::Scene* scene = object.scene();
    return scene != nullptr ? scene->FindComponents<Host::Light>() : std::vector<Host::Light*>();
}

// The number of whole texels over a span; 0 for what gives none.
int Texels(float span, float unitsPerPixel) {
    const float texels = span / unitsPerPixel;
    // The unit is tested on its own because two negatives would pass as a size: -10 / -0.5 is 20.
    // The upper limit also keeps the cast below within the range of int. A span of 10 at 0.3 units
    // gives 33.3 and so 33 texels.
    if (!std::isfinite(texels) || !(unitsPerPixel > 0.0f) || texels < 1.0f ||
        texels > static_cast<float>(Host::Texture2D::MaxSize))
        return 0;
    return static_cast<int>(texels);
}

} // namespace BakeLightParts

// Lists the lights once, so a light made later takes no part. Each early return leaves mSizeX at
// 0, which is how Bake knows that there are no textures to fill. The second corner must lie right
// of and above the first, as a negative span gives no texels.
void BakeLight::Start() {
    for (Host::Light* light : BakeLightParts::SceneLights(sceneObject())) mLights.emplace_back(light);
    if (pos0 == nullptr || pos1 == nullptr) {
        Host::LogError("BakeLight: the rectangle's corners are not set; nothing is baked.");
        return;
    }
    const Host::Vector3 a = pos0->position();
    const Host::Vector3 b = pos1->position();
    mSizeX = BakeLightParts::Texels(b.x - a.x, unitsPerPixel);
    mSizeY = BakeLightParts::Texels(b.y - a.y, unitsPerPixel);
    if (mSizeX == 0 || mSizeY == 0) {
        // Bake tests the width alone, so a good width beside a bad height must be cleared too.
        mSizeX = mSizeY = 0;
        Host::LogError(fmt::format("BakeLight: a rectangle of {} x {} at {} units a texel gives no texel; nothing "
                                   "is baked.",
                                   b.x - a.x, b.y - a.y, unitsPerPixel));
        return;
    }
    mOrigin = a;
    for (auto* map : {&mLightTex, &mLightDir}) {
        *map = std::make_unique<Host::Texture2D>(mSizeX, mSizeY, Host::TextureFormat::RGB24, false);
        (*map)->wrapMode = Host::TextureWrapMode::Clamp;
    }
    const std::size_t texels = static_cast<std::size_t>(mSizeX) * static_cast<std::size_t>(mSizeY);
    mColours.assign(texels, Host::Color());
    mDirections.assign(texels, Host::Color());
    // The live list can't outgrow mLights, so refilling it each frame needs no new memory.
    mLive.reserve(mLights.size());
    // Holds the reciprocal spans, then the world position of the first corner: corners (-5, 2) and
    // (15, 12) give {0.05, 0.1, -5, 2}.
    mLightST = {1.0f / (b.x - a.x), 1.0f / (b.y - a.y), a.x, a.y};

    mLightTex->SetName("lightTex");
    mLightDir->SetName("lightDir");
    // Added to each renderer's own block, so values other components keep there stay.
    Host::MaterialPropertyBlock block;
    // Once is enough for these renderers, since later bakes rewrite the pixels of the same two
    // textures. A renderer added after Start doesn't get them from here.
    if (const Host::Scene* scene = sceneObject().scene()) {
        for (Host::Renderer* renderer : scene->FindComponents<Host::Renderer>(true)) {
            renderer->GetPropertyBlock(block);
            block.SetVector("_LightTex_ST", mLightST);
            block.SetTexture("_LightTex", mLightTex.get());
            block.SetTexture("_LightDir", mLightDir.get());
            renderer->SetPropertyBlock(block);
        }
    }
}

void BakeLight::Update() {
    Bake();
}

// Each light's weight falls linearly from its intensity at the light to 0 at its range. Colour
// takes the squared weight, direction the plain one. With intensity 1, range 10 and distance 5 the
// weight is 0.5, so a quarter of the light's colour is added and a direction of length 0.5,
// pointing from the light to p.
void BakeLight::Texel(const Host::Vector3& p, const std::vector<const Host::Light*>& lights, Host::Color& colour,
                      Host::Color& direction) {
    Host::Color c(0.0f, 0.0f, 0.0f, 1.0f);
    Host::Vector3 d;
    for (const Host::Light* light : lights) {
        const Host::Vector3 at = light->transform().position();
        const float distance = Host::Vector3::Distance(at, p);
        const float w = light->intensity * (1.0f - std::clamp(distance / light->range, 0.0f, 1.0f));
        c.r += light->color.r * w * w;
        c.g += light->color.g * w * w;
        c.b += light->color.b * w * w;
        c.a += light->color.a * w * w;
        // A light right at the point has no direction and would divide by 0; its colour still
        // counts.
        if (distance > 0.00001f) d = d + (p - at) * (w / distance);
    }
    // A long sum is cut to length 1. A shorter one keeps x and y and gets the z that completes it
    // to length 1, so weak light leans towards +z: (0.6, 0, 0) becomes (0.6, 0, 0.8), and no light
    // at all becomes (0, 0, 1).
    if (d.sqrMagnitude() > 1.0f)
        d = d.normalized();
    else
        d.z = std::sqrt(std::max(0.0f, 1.0f - d.x * d.x - d.y * d.y));
    colour = c;
    // Moves -1..1 into the 0..1 a colour can hold, so 0.5 stands for a component of 0.
    direction = {(d.x + 1.0f) / 2.0f, (d.y + 1.0f) / 2.0f, (d.z + 1.0f) / 2.0f, 1.0f};
}

// Collects the lights that still exist, computes each texel into the two arrays, then moves the
// arrays into the textures. Lights destroyed since Start drop out here, so Texel can use its
// pointers unchecked.
void BakeLight::Bake() {
    if (mSizeX == 0) return;
    mLive.clear();
    for (const auto& light : mLights)
        if (light.get() != nullptr) mLive.push_back(light.get());
    for (int i = 0; i < mSizeY; ++i) {
        for (int j = 0; j < mSizeX; ++j) {
            // Samples lie at the lower left corner of each texel, on the z of the first corner.
            // From origin (-5, 2) at 0.5 units a texel, j = 4 and i = 2 give (-3, 3).
            const Host::Vector3 p = mOrigin + Host::Vector3(unitsPerPixel * static_cast<float>(j),
                                                            unitsPerPixel * static_cast<float>(i), 0.0f);
            // Rows follow one another: in a map 20 wide, j = 3 and i = 2 give index 43.
            const std::size_t at = static_cast<std::size_t>(j + i * mSizeX);
            Texel(p, mLive, mColours[at], mDirections[at]);
        }
    }
    mLightTex->SetPixels(mColours);
    mLightDir->SetPixels(mDirections);
    mLightTex->Apply();
    mLightDir->Apply();
    ++mBakes;
}

void BakeLight::Declare(ClassTable& table) {
    table.Class<BakeLight>("BakeLight")
        .Field("unitsPerPixel", &BakeLight::unitsPerPixel)
        .Field("pos0", &BakeLight::pos0)
        .Field("pos1", &BakeLight::pos1);
}

// Without a mesh filter mMesh stays null, which Bake treats as an empty mesh.
void BakeLightDirection::Awake() {
    if (const auto* filter = sceneObject().GetComponent<Host::MeshFilter>()) mMesh = filter->sharedMesh;
}

// Takes barycentric weights that add up to 1, so l3 can't exceed 1 once the other two are not
// negative. Edges count as inside.
bool BakeLightDirection::InTriangle(float l1, float l2, float l3) {
    return l1 >= 0.0f && l1 <= 1.0f && l2 >= 0.0f && l2 <= 1.0f && l3 >= 0.0f;
}

// Each light adds a vector pointing away from it, of length (range - distance) * intensity: range
// 10, intensity 2 and distance 4 give 12. The lights come from mLights, which Bake fills, so
// before the first bake the sum is zero.
Host::Vector4 BakeLightDirection::GetLightParams(const Host::Vector3& point) const {
    Host::Vector3 sum;
    for (const Host::Light* light : mLights) {
        const Host::Vector3 at = light->transform().position();
        const float d = Host::Vector3::Distance(at, point);
        if (d > light->range || d <= 0.00001f) continue;
        sum = sum + (point - at) * ((light->range - d) * light->intensity / d);
    }
    return {sum.x, sum.y, sum.z, 0.0f};
}

// Finds for each texel the mesh triangle whose uv area covers it, turns that spot into a world
// point and stores the light vector there. The longest vector is known only after the whole pass,
// so a grid holds the raw values until a second pass scales and packs them.
void BakeLightDirection::Bake() {
    mLights = BakeLightParts::SceneLights(sceneObject());
    mSumIntensity = 0.0f;
    for (const Host::Light* light : mLights) mSumIntensity += light->intensity;
    Host::Log(fmt::format("Sum Intesity = {}", mSumIntensity));
    if (texSize < 1 || texSize > Host::Texture2D::MaxSize) {
        Host::LogError(fmt::format("BakeLightDirection: no texture of {} texels a side.", texSize));
        return;
    }
    mTexture = std::make_unique<Host::Texture2D>(texSize, texSize, Host::TextureFormat::RGBA32, true);
    mTexture->wrapMode = Host::TextureWrapMode::Clamp;
    // Stands in for a missing mesh, so the same path runs and yields an even grey texture.
    static const Host::Mesh none;
    const Host::Mesh& mesh = mMesh != nullptr ? *mMesh : none;
    Host::Log(fmt::format("tris: {}, uv0: {}, verts: {}", mesh.triangles.size(), mesh.uv.size(),
                          mesh.vertices.size()));
    const auto side = static_cast<std::size_t>(texSize);
    std::vector<Host::Vector4> grid(side * side);
    float maxLength = 0.0f;
    // Rounds down to whole triangles: 14 indices are read as 12.
    const std::size_t corners = mesh.triangles.size() / 3 * 3;
    for (int i = 0; i < texSize; ++i) {
        for (int j = 0; j < texSize; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(texSize);
            const float v = static_cast<float>(i) / static_cast<float>(texSize);
            for (std::size_t t = 0; t < corners; t += 3) {
                // A negative index turns into a huge one here, and the bounds test below then
                // skips the triangle.
                const auto a = static_cast<std::size_t>(mesh.triangles[t]);
                const auto b = static_cast<std::size_t>(mesh.triangles[t + 1]);
                const auto c = static_cast<std::size_t>(mesh.triangles[t + 2]);
                if (a >= mesh.uv.size() || b >= mesh.uv.size() || c >= mesh.uv.size() ||
                    a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size())
                    continue;
                const Host::Vector2 p = mesh.uv[a], q = mesh.uv[b], r = mesh.uv[c];
                // Twice the signed area of the triangle in uv space. Its sign cancels out in the
                // divisions below, so either winding works; a triangle without area is skipped as
                // it would divide by 0.
                const float det = (q.y - r.y) * (p.x - r.x) + (r.x - q.x) * (p.y - r.y);
                if (std::abs(det) <= 0.0f) continue;
                const float l1 = ((q.y - r.y) * (u - r.x) + (r.x - q.x) * (v - r.y)) / det;
                const float l2 = ((r.y - p.y) * (u - r.x) + (p.x - r.x) * (v - r.y)) / det;
                const float l3 = 1.0f - l1 - l2;
                if (!InTriangle(l1, l2, l3)) continue;
                const Host::Vector3 local =
                    mesh.vertices[a] * l1 + mesh.vertices[b] * l2 + mesh.vertices[c] * l3;
                // The grid is stored column by column, and the packing loop must read it with the
                // same index. Where triangles overlap in the layout, the later one overwrites the
                // cell.
                Host::Vector4& cell = grid[static_cast<std::size_t>(j) * side + static_cast<std::size_t>(i)];
                cell = GetLightParams(transform().TransformPoint(local));
                maxLength = std::max(maxLength, std::sqrt(cell.x * cell.x + cell.y * cell.y + cell.z * cell.z +
                                                          cell.w * cell.w));
            }
        }
    }
    Host::Log(fmt::format("max length = {}", maxLength));
    // With no light received every texel stays mid-grey rather than dividing by 0.
    const float scale = maxLength > 0.0f ? 1.0f / maxLength : 0.0f;
    for (int i = 0; i < texSize; ++i) {
        for (int j = 0; j < texSize; ++j) {
            // The longest vector is scaled to length 1: with a maximum of 12, a component of -6
            // becomes -0.5 and is stored as 0.25. Texels no triangle covers hold zero and come out
            // as 0.5.
            const Host::Vector4& cell = grid[static_cast<std::size_t>(j) * side + static_cast<std::size_t>(i)];
            mTexture->SetPixel(j, i, {(cell.x * scale + 1.0f) * 0.5f, (cell.y * scale + 1.0f) * 0.5f,
                                      (cell.z * scale + 1.0f) * 0.5f, (cell.w * scale + 1.0f) * 0.5f});
        }
    }
    mTexture->Apply();
    if (auto* renderer = sceneObject().GetComponent<Host::Renderer>())
        if (Host::Material* material = renderer->sharedMaterial()) material->SetTexture("_MainTex", mTexture.get());
}

void BakeLightDirection::Declare(ClassTable& table) {
    table.Class<BakeLightDirection>("BakeLightDirection")
        .Field("texSize", &BakeLightDirection::texSize)
        .Field("rend", &BakeLightDirection::rend)
        .Field("showGizmos", &BakeLightDirection::showGizmos);
}

// Writes to the current render settings, not to a copy, and turns this object's own transform to
// the sun's angles. The sun is the light on this same object.
void LightingSettingsHolder::ApplySettings() {
    Host::RenderSettings& settings = Host::RenderSettings::Current();
    settings.skybox = Host::Ref<Host::Material>();
    settings.sun = sceneObject().GetComponent<Host::Light>();
    settings.ambientMode = Host::AmbientMode::Flat;
    settings.ambientLight = ambientColor;
    settings.defaultReflectionMode = Host::DefaultReflectionMode::Custom;
    settings.customReflection = reflectCubemap;
    settings.reflectionIntensity = 1.0f;
    transform().SetEulerAngles(sunRotation);
}

// Changes only the fields; the render settings follow at the next ApplySettings.
void LightingSettingsHolder::ResetParams() {
    ambientColor = {0.52f, 0.67f, 1.0f, 1.0f};
    sunRotation = {50.0f, 330.0f, -30.0f};
    reflectCubemap = Host::Engine::Current().resources().Load<Host::Cubemap>("envBlur");
}

void LightingSettingsHolder::Declare(ClassTable& table) {
    table.Class<LightingSettingsHolder>("LightingSettingsHolder")
        .Field("sunRotation", &LightingSettingsHolder::sunRotation)
        .Field("ambientColor", &LightingSettingsHolder::ambientColor)
        .Field("reflectCubemap", &LightingSettingsHolder::reflectCubemap);
}

// With size 256 the centre is 128. Pixel (192, 128) lies 64 to the right, so its direction is (1,
// 0) and its falloff 0.5, stored as red 1, green 0.5 and blue 0.25. The centre pixel has no
// direction and gets 0.5, 0.5 and 1; from a distance of 128 outwards blue is 0.
void ConeMap::Start() {
    if (size < 1 || size > Host::Texture2D::MaxSize) {
        Host::LogError(fmt::format("ConeMap: no texture of {} texels a side.", size));
        return;
    }
    mTex = std::make_unique<Host::Texture2D>(size, size, Host::TextureFormat::RGB24, false);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c;
            const float dy = static_cast<float>(y) - c;
            const float length = std::sqrt(dx * dx + dy * dy);
            const float nx = length > 0.00001f ? dx / length : 0.0f;
            const float ny = length > 0.00001f ? dy / length : 0.0f;
            const float falloff = 1.0f - std::clamp(length / c, 0.0f, 1.0f);
            mTex->SetPixel(x, y, {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, falloff * falloff, 1.0f});
        }
    }
    mTex->Apply();
}

void ConeMap::Declare(ClassTable& table) {
    table.Class<ConeMap>("ConeMap").Field("size", &ConeMap::size);
}

} // namespace Assets::Scripts::Effects
