/*
 * Simulates rings of moving points on a square grid and turns their trails into a texture for the
 * material. AddWave starts a ring; each Step fades the grid, moves the rings, draws them as closed
 * lines into mTable, blurs it and uploads the result. Walls come from the mask, which Awake
 * converts once into a direction per cell that bounces the points. Awake must run first, as it
 * sizes the grids that Step and the rings index.
 */
#include "game/effects/surface/Waves.h"

#include "game/common/classes/ClassTable.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Rect.h"
#include "host/debug/DebugGui.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Effects {

namespace WavesParts {

constexpr std::size_t Cells = static_cast<std::size_t>(Waves::size) * Waves::size;

// Cells with the same x lie next to each other, unlike the texture's pixel order of y * size + x.
// Nothing is checked here, so callers must keep both within 0 to size - 1.
std::size_t At(int x, int y) {
    return static_cast<std::size_t>(x) * Waves::size + static_cast<std::size_t>(y);
}

Host::Vector2 Normalized(const Host::Vector2& v) {
    const float length = v.magnitude();
    return length > 0.00001f ? Host::Vector2(v.x / length, v.y / length) : Host::Vector2();
}

} // namespace WavesParts

Waves::Wave::Wave(int vertsCount_, const Host::Vector2& position, float boost_, float timer_, float startValue_)
    : vertsCount(std::max(vertsCount_, 0)), boost(boost_), timer(timer_), time(timer_), startValue(startValue_) {
    // All points start at one place and spread because their velocities differ: 4 points head off
    // at angles 0, 1.57, 3.14 and 4.71, each at speed boost. A negative count gives a ring without
    // points.
    verts.assign(static_cast<std::size_t>(vertsCount), position);
    speed.reserve(static_cast<std::size_t>(vertsCount));
    for (int i = 0; i < vertsCount; ++i) {
        const float angle = 6.28f / static_cast<float>(vertsCount) * static_cast<float>(i);
        speed.emplace_back(std::cos(angle) * boost, std::sin(angle) * boost);
    }
}

void Waves::Wave::Step(const Normals& bounds, float deltaTime) {
    if (isDead) return;
    timer -= deltaTime;
    if (timer < 0.0f) {
        timer = 0.0f;
        isDead = true;
        return;
    }
    // Strength falls in a straight line with the time left: 1 of 4 seconds left gives a quarter of
    // startValue.
    value = timer / time * startValue;
    for (std::size_t i = 0; i < verts.size(); ++i) {
        Host::Vector2& velocity = speed[i];
        Host::Vector2 p(verts[i].x + velocity.x * deltaTime, verts[i].y + velocity.y * deltaTime);
        if (p.x >= 0.0f && p.x < size && p.y >= 0.0f && p.y < size) {
            const Host::Vector2 n = bounds[WavesParts::At(static_cast<int>(p.x), static_cast<int>(p.y))];
            if (n.x != 0.0f || n.y != 0.0f) {
                const Host::Vector2 u = WavesParts::Normalized(velocity);
                const float length = n.magnitude();
                const Host::Vector2 m(n.x / length, -n.y / length);
                // Mirrors the unit direction u about the wall direction m and sets the speed back
                // to boost. With u (-1, 0) and m (1, 0), h is 2 and the new direction is (1, 0).
                // The extra move below then takes a head-on point back to where the step began.
                const float h = -2.0f * (u.x * m.x + u.y * m.y);
                velocity = {boost * (u.x + m.x * h), boost * (u.y + m.y * h)};
                p = {p.x + velocity.x * deltaTime, p.y + velocity.y * deltaTime};
            }
        } else {
            // Past the border the outward component turns round and the point moves again: from x
            // 0.5 at speed -10 over 0.1 s it reaches -0.5, then returns to 0.5.
            if (p.x > size || p.x < 0.0f) velocity.x = -velocity.x;
            if (p.y > size || p.y < 0.0f) velocity.y = -velocity.y;
            p = {p.x + velocity.x * deltaTime, p.y + velocity.y * deltaTime};
        }
        verts[i] = p;
    }
}

void Waves::Awake() {
    mTex = std::make_unique<Host::Texture2D>(size, size, Host::TextureFormat::RGB24, false);
    mTexLine.assign(WavesParts::Cells, Host::Color());
    mTable.assign(WavesParts::Cells, 0.0f);
    mBounds.assign(WavesParts::Cells, Host::Vector2());
    if (mat != nullptr) mat->SetTexture("_Mask", texMask);
    // Walls are read from a mask of the grid's own size only.
    if (texMask == nullptr || texMask->width() != size || texMask->height() != size) {
        Host::LogError(texMask == nullptr
                           ? std::string("Waves: no mask; the basin has no walls.")
                           : fmt::format("Waves: a mask of {} x {} is not {} x {}; the basin has no walls.",
                                         texMask->width(), texMask->height(), size, size));
    } else {
        mTexBounds = HeightToNormal(*texMask);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Host::Color c = mTexBounds->GetPixel(x, y);
                // Red holds the cell's own height, green that of the x + 1 neighbour and blue that
                // of the y + 1 neighbour, so the differences are the two slopes. This needs a grey
                // mask, since different channels are compared. Flat cells give a zero vector,
                // which Wave::Step takes as no wall.
                mBounds[WavesParts::At(x, y)] = WavesParts::Normalized({c.g - c.r, c.b - c.r});
            }
        }
    }
    mWaves.clear();
}

std::unique_ptr<Host::Texture2D> Waves::HeightToNormal(const Host::Texture2D& heights) {
    const int w = heights.width();
    const int h = heights.height();
    auto result = std::make_unique<Host::Texture2D>(w, h, Host::TextureFormat::RGB24, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float red = heights.GetPixel(x, y).r;
            // On the last column and row the neighbour index is held at the edge, so the texel is
            // compared with itself.
            const float green = heights.GetPixel(std::min(x + 1, w - 1), y).g;
            const float blue = heights.GetPixel(x, std::min(y + 1, h - 1)).b;
            result->SetPixel(x, y, {red, green, blue, 1.0f});
        }
    }
    result->Apply();
    return result;
}

// Weights of 1, 2 and 4 add up to 16, hence the factor 0.0625: a lone cell of 1 leaves 0.25 in
// place, 0.125 beside it and 0.0625 diagonally. Cells outside the loops stay 0, so each blur also
// clears the rim.
Waves::Grid Waves::Blur(const Grid& grid) {
    Grid result(WavesParts::Cells, 0.0f);
    for (int x = 1; x <= size - 3; ++x) {
        for (int y = 1; y <= size - 3; ++y) {
            const float sum = grid[WavesParts::At(x - 1, y - 1)] + 2.0f * grid[WavesParts::At(x, y - 1)] +
                              grid[WavesParts::At(x + 1, y - 1)] + 2.0f * grid[WavesParts::At(x - 1, y)] +
                              4.0f * grid[WavesParts::At(x, y)] + 2.0f * grid[WavesParts::At(x + 1, y)] +
                              grid[WavesParts::At(x - 1, y + 1)] + 2.0f * grid[WavesParts::At(x, y + 1)] +
                              grid[WavesParts::At(x + 1, y + 1)];
            result[WavesParts::At(x, y)] = sum * 0.0625f;
        }
    }
    return result;
}

void Waves::DrawLine(const Host::Vector2& from, const Host::Vector2& to, Grid& grid, float value) const {
    float x0 = from.x, y0 = from.y, x1 = to.x, y1 = to.y;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const float dx = x1 - x0;
    // Ends before the division when both points coincide, and keeps a NaN or infinite length out
    // of the loop below.
    if (!(dx > 0.0f) || !std::isfinite(dx)) return;
    const float gradient = (y1 - y0) / dx;
    const float start = std::trunc(x0);
    for (int k = 0; static_cast<float>(k) < dx; ++k) {
        const float xi = start + static_cast<float>(k);
        const float y = y0 + gradient * static_cast<float>(k);
        const float yi = std::nearbyint(y);
        const float f = y - yi;
        const float first = std::clamp(steep ? yi : xi, 0.0f, static_cast<float>(size - 1));
        // The lower limit is 1, not 0, because the cell at s - 1 is written too.
        const float second = std::clamp(steep ? xi : yi, 1.0f, static_cast<float>(size - 1));
        const int a = static_cast<int>(first);
        const int s = static_cast<int>(second);
        grid[WavesParts::At(a, s)] += f * valueFactor * value;
        grid[WavesParts::At(a, s - 1)] += (1.0f - f) * valueFactor * value;
    }
}

void Waves::AddWave() {
    // The draw includes 1; the range it stands for does not include 63.
    const auto draw = [this] { return std::min(Utils::RandomValue(mRandom) * 63.0f, std::nextafter(63.0f, 0.0f)); };
    const float x = draw();
    AddWave({x, draw()});
}

void Waves::AddWave(const Host::Vector2& position) {
    mWaves.emplace_back(vertsCount, position, boost, lifeTime, 1.0f);
    ++mAdded;
    Host::SceneObservers::TellActivated(*this);
}

void Waves::Update() {
    Step(Host::Engine::Current().time().deltaTime());
}

void Waves::Step(float deltaTime) {
    // Without waves the whole step is skipped, and table and texture stay as the last step left
    // them.
    if (mWaves.empty() || mTable.empty()) return;
    for (float& cell : mTable) cell = std::max(0.0f, cell - deltaTime * damping);
    // Runs backwards so that an erase shifts only waves already handled and none is skipped.
    for (std::size_t i = mWaves.size(); i-- > 0;) {
        Wave& wave = mWaves[i];
        wave.Step(mBounds, deltaTime);
        if (wave.isDead) {
            mWaves.erase(mWaves.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The remainder closes the ring: with 8 points, number 7 is joined to number 0. A ring
        // without points never reaches it.
        for (int p = 0; p < wave.vertsCount; ++p)
            DrawLine(wave.verts[static_cast<std::size_t>(p)],
                     wave.verts[static_cast<std::size_t>((p + 1) % wave.vertsCount)], mTable, wave.value);
    }
    // The blurred grid is stored, not just shown, so trails spread further with every step.
    mTable = Blur(Blur(mTable));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Only the picture is limited to 1; mTable may hold more, and such cells take longer
            // to fade.
            const float v = std::clamp(mTable[WavesParts::At(x, y)], 0.0f, 1.0f);
            mTexLine[static_cast<std::size_t>(y * size + x)] = {v, v, v, 1.0f};
        }
    }
    mTex->SetPixels(mTexLine);
    mTex->Apply();
    // The heights are replaced by a new texture of the same size, so the next SetPixels still
    // fits. The old one goes with this assignment, which is why the material must be given the new
    // pointer on each step.
    mTex = HeightToNormal(*mTex);
    if (mat != nullptr) mat->SetTexture("_MainTex", mTex.get());
}

float Waves::peak() const {
    return mTable.empty() ? 0.0f : *std::max_element(mTable.begin(), mTable.end());
}

void Waves::OnGUI() {
    Host::DebugGui& gui = Host::Engine::Current().gui();
    // An 8 by 8 block of buttons, each standing for a square of 16 cells: row 0, column 3 starts a
    // wave at that square's middle, (56, 8).
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if (gui.Button({static_cast<float>(j * 20), static_cast<float>(i * 20), 20.0f, 20.0f}, ""))
                AddWave({(static_cast<float>(j) + 0.5f) * 16.0f, (static_cast<float>(i) + 0.5f) * 16.0f});
}

void Waves::Declare(ClassTable& table) {
    table.Class<Waves>("Waves")
        .Field("vertsCount", &Waves::vertsCount)
        .Field("boost", &Waves::boost)
        .Field("lifeTime", &Waves::lifeTime)
        .Field("damping", &Waves::damping)
        .Field("valueFactor", &Waves::valueFactor)
        .Field("mat", &Waves::mat);
}

} // namespace Assets::Scripts::Effects
