#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/render/Texture2D.h"
#include "nodus/base/Random.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::Effects {

// A rippling liquid on one material: rings of points run over a 128 × 128 grid of heights, bounce off the
// basin walls a mask describes, are drawn into the grid as closed outlines, and the decayed, blurred grid is
// handed to the material once a frame.
class Waves : public Host::SceneComponent {
public:
    static constexpr int size = 128;
    // Heights by [x][y]: index x × size + y.
    using Grid = std::vector<float>;
    using Normals = std::vector<Host::Vector2>;

    // One expanding ring.
    class Wave {
    public:
        Wave(int vertsCount, const Host::Vector2& position, float boost = 20.0f, float timer = 1.0f,
             float startValue = 1.0f);

        int vertsCount;
        std::vector<Host::Vector2> verts;
        std::vector<Host::Vector2> speed;
        float boost;
        float timer;
        float time;
        float value = 0.0f;
        float startValue;
        bool isDead = false;

        void Step(const Normals& bounds, float deltaTime);
    };

    int vertsCount = 16;
    float boost = 1.0f;
    float lifeTime = 5.0f;
    float damping = 5.0f;
    float valueFactor = 1.0f;
    Host::Material* mat = nullptr;
    Host::Texture2D* texMask = nullptr;

    void AddWave();
    void AddWave(const Host::Vector2& position);
    // The frame's work over the frame time; nothing at all while no wave lives.
    void Step(float deltaTime);

    static std::unique_ptr<Host::Texture2D> HeightToNormal(const Host::Texture2D& heights);
    static Grid Blur(const Grid& grid);
    void DrawLine(const Host::Vector2& from, const Host::Vector2& to, Grid& grid, float value) const;

    const std::vector<Wave>& waves() const { return mWaves; }
    const Grid& table() const { return mTable; }
    Grid& table() { return mTable; }
    const Normals& bounds() const { return mBounds; }
    const Host::Texture2D* tex() const { return mTex.get(); }
    float peak() const;
    int added() const { return mAdded; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    std::vector<Wave> mWaves;
    Grid mTable;
    Normals mBounds;
    std::unique_ptr<Host::Texture2D> mTex;
    std::vector<Host::Color> mTexLine;
    std::unique_ptr<Host::Texture2D> mTexBounds;
    int mAdded = 0;
    // A generator of its own: the level art's draws leave the game's shared sequence as it was.
    Nodus::Random mRandom{1};
};

} // namespace Assets::Scripts::Effects
