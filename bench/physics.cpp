#include "AllocCounter.h"
#include "Median.h"
#include "nodus/physics/PxScene.h"

#include <benchmark/benchmark.h>

#ifdef COGMIRE_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The physics step of a level-like layout at growing sizes: rooms side by side, each with a floor and walls
// of static unit cells, one walker that turns at whatever stops it, a box it pushes (or is stopped by) under
// gravity, and a trigger it keeps crossing; 19 bodies a room, 16 of them static. The figure that matters is
// the cost of one moving body (walker or box) per step, and how it grows with the level. Where Box2D is
// found, the same layout runs on it in the same program for comparison.
namespace {

using namespace Nodus;
using namespace Nodus::Physics;

constexpr int RoomWidth = 8;
constexpr int RoomHeight = 4;
constexpr int RoomPitchY = RoomHeight + 2;
constexpr int MovingPerRoom = 2;
const std::array<int, 3> Sizes{100, 1000, 10000};

// Per size: nanoseconds of one moving body's step, by engine.
// Per engine and size, the cost of each repetition.
std::map<int, std::vector<double>>& Costs(const std::string& engine) {
    static std::map<std::string, std::map<int, std::vector<double>>> costs;
    return costs[engine];
}

// Where a room lies: in a square around the origin, so coordinates stay where float steps are fine.
struct RoomPlace {
    float x0;
    float y0;
};

RoomPlace PlaceOf(int room, int rooms) {
    int columns = 1;
    while (columns * columns < rooms) ++columns;
    return {static_cast<float>((room % columns - columns / 2) * RoomWidth),
            static_cast<float>((room / columns - columns / 2) * RoomPitchY)};
}

// The static cells of a room, by their lower left corners.
template <typename F> void ForEachWallCell(const RoomPlace& p, F&& cell) {
    for (int c = 0; c < RoomWidth; ++c) cell(p.x0 + static_cast<float>(c), p.y0 - 1.0f);
    for (int r = 0; r < RoomHeight; ++r) {
        cell(p.x0, p.y0 + static_cast<float>(r));
        cell(p.x0 + RoomWidth - 1, p.y0 + static_cast<float>(r));
    }
}

// How many of the moving bodies are somewhere else than before.
std::int64_t Moved(const std::vector<Vector2f>& before, const std::vector<Vector2f>& after) {
    std::int64_t moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) moved += before[i] == after[i] ? 0 : 1;
    return moved;
}

struct Walker {
    PxBody* body;
    float direction;
};

class GridLevel {
public:
    explicit GridLevel(int rooms) {
        const Bounds2f unit(0.0f, 0.0f, 1.0f, 1.0f);
        // Walker ranks cycle so that some push the box and some are stopped by it; starts differ a little,
        // so that the rooms do not all move in step.
        const std::array<PxLayer, 4> ranks{PxLayer::Hero, PxLayer::Npc, PxLayer::Elevators, PxLayer::Cargo};
        for (int room = 0; room < rooms; ++room) {
            const RoomPlace p = PlaceOf(room, rooms);
            ForEachWallCell(p, [&](float x, float y) {
                mScene.CreateBody(unit, Vector2f(x, y), Orientation2::Default, PxLayer::Walls, nullptr);
            });
            const PxLayer rank = ranks[static_cast<std::size_t>(room) % ranks.size()];
            mWalkers.push_back(
                {mScene.CreateBody(Bounds2f(0.0f, 0.0f, 0.8f, 1.2f),
                                   Vector2f(p.x0 + 1.5f + 0.1f * static_cast<float>(room % 5), p.y0),
                                   Orientation2::Default, rank, nullptr),
                 room % 2 == 0 ? 1.0f : -1.0f});
            mBoxes.push_back(mScene.CreateBody(Bounds2f(0.0f, 0.0f, 0.9f, 0.9f),
                                               Vector2f(p.x0 + 5.0f, p.y0 + 0.5f), Orientation2::Default,
                                               PxLayer::Npc, nullptr));
            mScene.CreateTrigger(
                Bounds2f(0.0f, 0.0f, 0.5f, 2.0f), Vector2f(p.x0 + 3.5f, p.y0), Orientation2::Default,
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

    // Where the moving bodies are, to prove that the steps did their work.
    std::vector<Vector2f> Positions() const {
        std::vector<Vector2f> positions;
        for (const Walker& walker : mWalkers) positions.push_back(walker.body->Position());
        for (const PxBody* box : mBoxes) positions.push_back(box->Position());
        return positions;
    }

    std::int64_t Contacts() const { return mContacts; }
    std::int32_t Bodies() const { return mScene.Bodies().Count(); }

private:
    PxScene mScene;
    std::vector<Walker> mWalkers;
    std::vector<PxBody*> mBoxes;
    std::int64_t mContacts = 0;
};

// A level of the size, made and stepped once and kept for the repetitions of its benchmark.
template <typename L> L& WarmLevel(int rooms, int steps) {
    static std::unique_ptr<L> level;
    static int made = 0;
    if (!level || made != rooms) {
        level.reset();
        level = std::make_unique<L>(rooms);
        made = rooms;
        for (int i = 0; i < steps; ++i) level->Step();
    }
    return *level;
}

void GridStep(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    // Warm: every pool, cell and list has grown to what the level needs.
    GridLevel* level = &WarmLevel<GridLevel>(rooms, 512);
    const std::int64_t contactsBefore = level->Contacts();
    const std::vector<Vector2f> before = level->Positions();
    const Bench::AllocationScope allocations;
    for (auto _ : state) level->Step();
    const std::uint64_t made = allocations.Count();
    const std::int64_t moved = Moved(before, level->Positions());
    if (moved == 0) {
        state.SkipWithError("no body moved");
        return;
    }
    state.counters["moved"] = static_cast<double>(moved);
    const auto steps = static_cast<double>(state.iterations());
    state.counters["bodies"] = level->Bodies();
    state.counters["allocs/step"] = static_cast<double>(made) / steps;
    state.counters["contacts/step"] = static_cast<double>(level->Contacts() - contactsBefore) / steps;
}

#ifdef COGMIRE_HAVE_BOX2D

// The same rooms in Box2D: static unit boxes, a dynamic walker whose horizontal speed is set every step and
// turns where it is stopped, a dynamic box under gravity, a static sensor. Sleeping is off, as every moving
// body of the grid level takes part in every step.
class Box2DLevel {
public:
    explicit Box2DLevel(int rooms) : mWorld(b2Vec2(0.0f, -8.0f)) {
        mWorld.SetAllowSleeping(false);
        // A body per static cell, as in the grid level: one body with every cell would make each new
        // contact search the one body's whole contact list.
        b2PolygonShape cell;
        cell.SetAsBox(0.5f, 0.5f);
        for (int room = 0; room < rooms; ++room) {
            const RoomPlace p = PlaceOf(room, rooms);
            ForEachWallCell(p, [&](float x, float y) {
                b2BodyDef def;
                def.position.Set(x + 0.5f, y + 0.5f);
                mWorld.CreateBody(&def)->CreateFixture(&cell, 0.0f);
            });
            mWalkers.push_back({Box(p.x0 + 1.5f + 0.1f * static_cast<float>(room % 5), p.y0, 0.8f, 1.2f),
                                room % 2 == 0 ? 1.0f : -1.0f});
            mBoxes.push_back(Box(p.x0 + 5.0f, p.y0 + 0.5f, 0.9f, 0.9f));
            b2BodyDef trigger;
            trigger.position.Set(p.x0 + 3.75f, p.y0 + 1.0f);
            b2PolygonShape zone;
            zone.SetAsBox(0.25f, 1.0f);
            b2FixtureDef sensor;
            sensor.shape = &zone;
            sensor.isSensor = true;
            mWorld.CreateBody(&trigger)->CreateFixture(&sensor);
        }
    }

    void Step() {
        for (auto& [body, direction] : mWalkers) {
            const b2Vec2 speed = body->GetLinearVelocity();
            // Stopped while walking: turn.
            if (std::abs(speed.x) < 0.5f && mSteps > 0) direction = -direction;
            body->SetLinearVelocity(b2Vec2(4.0f * direction, speed.y));
        }
        mWorld.Step(1.0f / 64.0f, 8, 3);
        ++mSteps;
    }

    std::vector<Vector2f> Positions() const {
        std::vector<Vector2f> positions;
        for (const auto& walker : mWalkers)
            positions.emplace_back(walker.first->GetPosition().x, walker.first->GetPosition().y);
        for (const b2Body* box : mBoxes) positions.emplace_back(box->GetPosition().x, box->GetPosition().y);
        return positions;
    }

private:
    b2Body* Box(float x, float y, float width, float height) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.fixedRotation = true;
        def.position.Set(x + width / 2.0f, y + height / 2.0f);
        b2Body* body = mWorld.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(width / 2.0f, height / 2.0f);
        body->CreateFixture(&shape, 1.0f);
        return body;
    }

    b2World mWorld;
    std::vector<std::pair<b2Body*, float>> mWalkers;
    std::vector<b2Body*> mBoxes;
    std::int64_t mSteps = 0;
};

void Box2DStep(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    Box2DLevel* level = &WarmLevel<Box2DLevel>(rooms, 64);
    const std::vector<Vector2f> before = level->Positions();
    for (auto _ : state) level->Step();
    const std::int64_t moved = Moved(before, level->Positions());
    if (moved == 0) {
        state.SkipWithError("no body moved");
        return;
    }
    state.counters["moved"] = static_cast<double>(moved);
}

#endif

// Prints the runs as usual and keeps, per engine and size, the processor time of one moving body's step.
class CostReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                mFailed = true;
                continue;
            }
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const int rooms = std::stoi(run.run_name.args);
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            Costs(run.run_name.function_name)[rooms].push_back(seconds * 1e9 / (rooms * MovingPerRoom));
        }
    }

    bool Failed() const { return mFailed; }

private:
    bool mFailed = false;
};

// Of repeated runs the median counts.
std::map<int, double> MedianCosts(const std::string& engine) {
    std::map<int, double> medians;
    for (const auto& [rooms, costs] : Costs(engine)) medians[rooms] = Bench::Median(costs);
    return medians;
}

void PrintTable() {
    const std::map<int, double> grid = MedianCosts("GridStep");
    const std::map<int, double> box2d = MedianCosts("Box2DStep");
    if (grid.empty()) return;
    const double base = grid.begin()->second;
    std::printf("\n%8s %16s %14s %16s %14s\n", "rooms", "grid ns/moving", "vs first size", "box2d ns/moving",
                "box2d / grid");
    for (const auto& [rooms, cost] : grid) {
        const auto peer = box2d.find(rooms);
        if (peer == box2d.end())
            std::printf("%8d %16.1f %13.2fx %16s %14s\n", rooms, cost, cost / base, "-", "-");
        else
            std::printf("%8d %16.1f %13.2fx %16.1f %13.2fx\n", rooms, cost, cost / base, peer->second,
                        peer->second / cost);
    }
}

} // namespace

int main(int argc, char** argv) {
    for (const int rooms : Sizes) {
        // Repeated on the same warm level: the median run counts.
        benchmark::RegisterBenchmark("GridStep", GridStep)
            ->Arg(rooms)
            ->Repetitions(5)
            ->Unit(benchmark::kMicrosecond);
#ifdef COGMIRE_HAVE_BOX2D
        benchmark::RegisterBenchmark("Box2DStep", Box2DStep)
            ->Arg(rooms)
            ->Repetitions(3)
            ->Unit(benchmark::kMicrosecond);
#endif
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTable();
    return reporter.Failed() ? 1 : 0;
}
