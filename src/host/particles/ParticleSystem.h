#pragma once

#include "host/animation/AnimationCurve.h"
#include "host/content/FieldTraits.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Host {

class Mesh;

// A start value: one constant, or drawn uniformly between two.
struct MinMaxCurve {
    enum class Mode : int { Constant = 0, TwoConstants = 3 };

    Mode mode = Mode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
    MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

    // t in [0, 1] picks within the range; a constant ignores it.
    float Evaluate(float t) const {
        return mode == Mode::Constant ? constant : constantMin + (constantMax - constantMin) * t;
    }
    friend bool operator==(const MinMaxCurve&, const MinMaxCurve&) = default;
};

// A start colour: one colour, or blended uniformly between two.
struct MinMaxGradient {
    enum class Mode : int { Color = 0, TwoColors = 2 };

    Mode mode = Mode::Color;
    Host::Color color = Host::Color::white();
    Host::Color colorMin = Host::Color::white();
    Host::Color colorMax = Host::Color::white();

    MinMaxGradient() = default;
    MinMaxGradient(const Host::Color& c) : color(c), colorMin(c), colorMax(c) {}
    MinMaxGradient(const Host::Color& min, const Host::Color& max) : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}

    Host::Color Evaluate(float t) const;
};

// A timed emission entry: count particles at once when the pass reaches time.
struct ParticleBurst {
    float time = 0.0f;
    MinMaxCurve count = MinMaxCurve(30.0f);
};

// What one emission sets of each particle instead of the main module's start values; the position and
// rotation are in the system's own space, the rotation in degrees.
struct ParticleEmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> rotation3D;
    std::optional<float> startLifetime;
};

enum class ParticleSystemShapeType : int {
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Mesh = 6,
    Circle = 10,
    Edge = 12,
    MeshRenderer = 13,
    SkinnedMeshRenderer = 14,
};

// One live particle, in the system's own space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    Vector3 startSize3D = Vector3::one();
    Vector3 rotation3D;
    Host::Color startColor = Host::Color::white();
};

// Emits particles while it plays: at its rate on the scaled frame time, by its timed entries as the pass
// reaches them, and at once by Emit. Each particle starts at the system's origin with the main module's start
// values, moves at its speed along the system's forward and dies when its lifetime has run out; they keep
// ageing after the system stops emitting. Never more than maxParticles live at once. The shape is kept as
// given; headless, every particle leaves from the centre.
class ParticleSystem : public SceneComponent {
public:
    // Stopped and empty, a system has no Update to run.
    ParticleSystem() { SetUpdateIdle(true); }
    // However large a maxParticles content gives, no system holds more live particles than this.
    static constexpr int MostLiveParticles = 100000;

    // Seconds of one pass of its main module; a looping system starts over, another stops at the end.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime = MinMaxCurve(5.0f);
    MinMaxCurve startSpeed = MinMaxCurve(5.0f);
    MinMaxCurve startSize = MinMaxCurve(1.0f);
    MinMaxGradient startColor;
    int maxParticles = 1000;

    // Off: neither the rate nor the timed entries emit; Emit still does.
    bool emissionEnabled = true;
    // Particles per second while playing.
    float emissionRate = 10.0f;
    std::vector<ParticleBurst> bursts;

    bool shapeEnabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float shapeRadius = 1.0f;
    Mesh* shapeMesh = nullptr;
    // The renderers a MeshRenderer or SkinnedMeshRenderer shape emits from.
    MeshRenderer* shapeMeshRenderer = nullptr;
    SkinnedMeshRenderer* shapeSkinnedMeshRenderer = nullptr;

    // Scales each particle's start size by the curve at its age over its lifetime.
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime = AnimationCurve::Linear01();

    bool isPlaying() const { return mPlaying; }
    // Seconds into the current pass.
    float time() const { return mTime; }
    int particleCount() const { return static_cast<int>(mParticles.size()); }
    std::span<const Particle> particles() const { return mParticles; }
    // Copies the live particles into out, as many as fit, and returns how many.
    int GetParticles(std::span<Particle> out) const;
    // The live particles become these (no more than maxParticles; those without lifetime left are dropped).
    void SetParticles(std::span<const Particle> particles);
    // Its start size by the size over lifetime, when that is on.
    Vector3 GetCurrentSize3D(const Particle& particle) const;

    // With children: the systems of the subtree as well. A stopped system starts its pass over.
    void Play(bool withChildren = true);
    // Stops emitting; the particles made stay and go on ageing.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Count particles at once, each with what the parameters set; a start lifetime of 0 or less emits none.
    void Emit(const ParticleEmitParams& params, int count);
    // Advances by t seconds at once (from the start, emptied, with restart), as if it had played that long.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Fn> void ForEach(bool withChildren, Fn&& fn);
    // maxParticles within the host's bounds.
    int Capacity() const;
    void Advance(float seconds);
    void Age(float seconds);
    // Idle while it neither plays nor holds particles; called after every change of either.
    void NoteWork() { SetUpdateIdle(!mPlaying && mParticles.empty()); }
    void EmitBursts(float from, float to);
    void EmitRate(float seconds, float ageOffset);
    void EmitOne(float age, const ParticleEmitParams* params = nullptr);
    float Draw();

    bool mPlaying = false;
    float mTime = 0.0f;
    std::vector<Particle> mParticles;
    // Particles due from the rate but not yet whole.
    double mPending = 0.0;
    std::uint32_t mDraws = 0x2545F491u;
};

template <> struct FieldTraits<MinMaxCurve> {
    static std::string TypeName() { return "MinMaxCurve"; }
    // A number is a constant, [min, max] a range.
    static nlohmann::json ToJson(const MinMaxCurve& v, References&) {
        if (v.mode == MinMaxCurve::Mode::Constant) return v.constant;
        return {v.constantMin, v.constantMax};
    }
    static MinMaxCurve FromJson(const nlohmann::json& j, References&) {
        if (j.is_number()) return MinMaxCurve(detail::ToFloat(j));
        detail::NumberArray(j, 2, 2, "a number or [min, max]");
        return MinMaxCurve(detail::ToFloat(j[0]), detail::ToFloat(j[1]));
    }
    static MinMaxCurve Copy(const MinMaxCurve& v, References&) { return v; }
};

template <> struct FieldTraits<MinMaxGradient> {
    static std::string TypeName() { return "MinMaxGradient"; }
    // A colour, or {"min": colour, "max": colour}.
    static nlohmann::json ToJson(const MinMaxGradient& v, References& r) {
        if (v.mode == MinMaxGradient::Mode::Color) return FieldTraits<Color>::ToJson(v.color, r);
        return {{"min", FieldTraits<Color>::ToJson(v.colorMin, r)}, {"max", FieldTraits<Color>::ToJson(v.colorMax, r)}};
    }
    static MinMaxGradient FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object()) return MinMaxGradient(FieldTraits<Color>::FromJson(j, r));
        if (!j.contains("min") || !j.contains("max")) throw std::invalid_argument("expected a colour or {min, max}");
        return MinMaxGradient(FieldTraits<Color>::FromJson(j.at("min"), r), FieldTraits<Color>::FromJson(j.at("max"), r));
    }
    static MinMaxGradient Copy(const MinMaxGradient& v, References&) { return v; }
};

template <> struct FieldTraits<ParticleBurst> {
    static std::string TypeName() { return "ParticleBurst"; }
    // [time, count], the count a number or [min, max].
    static nlohmann::json ToJson(const ParticleBurst& v, References& r) {
        return {v.time, FieldTraits<MinMaxCurve>::ToJson(v.count, r)};
    }
    static ParticleBurst FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_array() || j.size() != 2) throw std::invalid_argument("expected [time, count]");
        ParticleBurst burst;
        burst.time = detail::ToFloat(j[0]);
        burst.count = FieldTraits<MinMaxCurve>::FromJson(j[1], r);
        return burst;
    }
    static ParticleBurst Copy(const ParticleBurst& v, References&) { return v; }
};

} // namespace Host
