#include "AllocCounter.h"
#include "nodus/physics/PxScene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The physics step of a level-like scene: rooms side by side, each with a floor
// and walls of static cells, one walker that turns at whatever stops it, a box
// it pushes (or is stopped by) under gravity, and a trigger it keeps crossing.
namespace {

using namespace Nodus;
using namespace Nodus::Physics;

constexpr int RoomWidth = 8;
constexpr int RoomHeight = 4;
// Rooms are laid out in a square around the origin, so coordinates stay where float steps are fine.
constexpr int RoomPitchY = RoomHeight + 2;

struct Walker {
    PxBody* body;
    float direction;
};

class Level {
public:
    explicit Level(int rooms) {
        const Bounds2f unit(0.0f, 0.0f, 1.0f, 1.0f);
        // Walker ranks cycle so that some push the box and some are stopped by it; starts differ
        // a little, so that the rooms do not all move in step.
        const std::array<PxLayer, 4> ranks{PxLayer::Hero, PxLayer::Npc, PxLayer::Elevators, PxLayer::Cargo};
        int columns = 1;
        while (columns * columns < rooms) ++columns;
        for (int room = 0; room < rooms; ++room) {
            const float x0 = static_cast<float>((room % columns - columns / 2) * RoomWidth);
            const float y0 = static_cast<float>((room / columns - columns / 2) * RoomPitchY);
            for (int c = 0; c < RoomWidth; ++c)
                mScene.CreateBody(unit, Vector2f(x0 + static_cast<float>(c), y0 - 1.0f),
                                  Orientation2::Default, PxLayer::Walls, nullptr);
            for (int r = 0; r < RoomHeight; ++r) {
                const float y = y0 + static_cast<float>(r);
                mScene.CreateBody(unit, Vector2f(x0, y), Orientation2::Default, PxLayer::Walls, nullptr);
                mScene.CreateBody(unit, Vector2f(x0 + RoomWidth - 1, y), Orientation2::Default,
                                  PxLayer::Walls, nullptr);
            }
            const PxLayer rank = ranks[static_cast<std::size_t>(room) % ranks.size()];
            mWalkers.push_back(
                {mScene.CreateBody(Bounds2f(0.0f, 0.0f, 0.8f, 1.2f),
                                   Vector2f(x0 + 1.5f + 0.1f * static_cast<float>(room % 5), y0),
                                   Orientation2::Default, rank, nullptr),
                 room % 2 == 0 ? 1.0f : -1.0f});
            mBoxes.push_back(mScene.CreateBody(Bounds2f(0.0f, 0.0f, 0.9f, 0.9f),
                                               Vector2f(x0 + 5.0f, y0 + 0.5f), Orientation2::Default,
                                               PxLayer::Npc, nullptr));
            mScene.CreateTrigger(
                Bounds2f(0.0f, 0.0f, 0.5f, 2.0f), Vector2f(x0 + 3.5f, y0), Orientation2::Default,
                [this](PxBody*, PxBody*, PxContact) { ++mContacts; }, nullptr);
        }
    }

    void Step() {
        for (Walker& walker : mWalkers) {
            if (walker.body->GetGlobalHit(Direction2::Right)) walker.direction = -1.0f;
            if (walker.body->GetGlobalHit(Direction2::Left)) walker.direction = 1.0f;
            walker.body->AddGlobalSpeed(Vector2f(4.0f * walker.direction, -8.0f));
        }
        for (PxBody* box : mBoxes) box->AddGlobalSpeed(Vector2f(0.0f, -8.0f));
        mScene.Update(true);
    }

    std::int64_t Contacts() const { return mContacts; }
    std::int32_t Bodies() const { return mScene.Bodies().Count(); }

private:
    PxScene mScene;
    std::vector<Walker> mWalkers;
    std::vector<PxBody*> mBoxes;
    std::int64_t mContacts = 0;
};

void PhysicsStep(benchmark::State& state) {
    auto level = std::make_unique<Level>(static_cast<int>(state.range(0)));
    // Warm: every pool, cell and list has grown to what the level needs.
    for (int i = 0; i < 512; ++i) level->Step();
    const std::int64_t contactsBefore = level->Contacts();
    const Bench::AllocationScope allocations;
    for (auto _ : state) level->Step();
    const std::uint64_t made = allocations.Count();
    const auto steps = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["bodies"] = level->Bodies();
    state.counters["allocs/step"] = static_cast<double>(made) / steps;
    state.counters["contacts/step"] = static_cast<double>(level->Contacts() - contactsBefore) / steps;
}

} // namespace

BENCHMARK(PhysicsStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
