#include "../heromisc/InteractionFixture.h"
#include "HazardFixture.h"

#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "game/utils/BoundsRect.h"
#include "host/content/TextAsset.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SawTests {

using namespace InteractionTests;
using Models::Static::SawModel;
using Nodus::Direction2;

// The saw's parameters with a machine that does nothing by itself: the test calls the movement.
constexpr const char* SawMachine = R"({"Storage": [{"Name": "MoveSpeed", "StartingValue": 0.0},
    {"Name": "Move", "StartingValue": false}, {"Name": "PhysicalDamage", "StartingValue": 0.0}], "Layers": []})";

class SawTest : public InteractionTest {
protected:
    // On the room's step, clear of the hero; standing still unless a test gives them speed.
    SawModel& Saw(const std::string& name, float x, Direction2 direction) {
        auto& saw = Place<SawModel>("static/SawModel", name, x, 3.0f);
        saw.StateMachine = machine.get();
        saw.mDirection = direction;
        saw.mMoveSpeed = 0.0f;
        return saw;
    }

    std::unique_ptr<Host::TextAsset> machine = std::make_unique<Host::TextAsset>(SawMachine);
};

// A taker touching a saw that moves on every step takes 64 cuts of 1/64 in one second, and each step reports
// the attack in the travel direction; a smaller hit leaves the saw's damage as it was.
TEST_F(SawTest, ASawCutsWhatItTouchesAtItsRatePerSecond) {
    Load();
    auto& saw = Saw("Saw", 10.0f, Direction2::Right);
    Host::SceneObject* crateObject = Host::SceneObject::Create("Crate", &level->Root->transform());
    auto* crate = crateObject->AddComponent<HazardTests::Victim<Models::Common::IPhysicalDamageTaker>>();
    crate->Rect = crateObject->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    crate->Rect->SetMinX(-0.2f);
    crate->Rect->SetMaxX(0.2f);
    crate->Rect->SetMinY(-0.2f);
    crate->Rect->SetMaxY(0.2f);
    crateObject->transform().SetPosition({10.5f, 3.0f, 0.0f});
    Start();
    std::vector<std::optional<Direction2>> attacks;
    saw.OnAttack.Add([&](std::optional<Direction2> direction) { attacks.push_back(direction); });
    for (int i = 0; i < 64; ++i) {
        saw.Movement();
        Tick();
    }
    ASSERT_EQ(crate->Hits.size(), 64u);
    float total = 0.0f;
    for (const auto& hit : crate->Hits) total += hit.Value;
    EXPECT_FLOAT_EQ(total, SawModel::mDamage);
    EXPECT_FLOAT_EQ(crate->Hits.front().Value, 1.0f / 64.0f);
    ASSERT_EQ(attacks.size(), 64u);
    EXPECT_EQ(attacks.front(), std::optional<Direction2>(Direction2::Right));

    saw.TakeDamage(Models::Common::DamageSourceInfo(Models::Common::DamageType::Physical, 0.5f, nullptr));
    saw.TakeDamage(Models::Common::DamageSourceInfo(Models::Common::DamageType::Physical, 0.25f, nullptr));
    struct Reader : Nodus::Object {} reader;
    const auto parameters = level->SmScene()->GetMachine(reader, saw);
    EXPECT_FLOAT_EQ(parameters->GetFloat("PhysicalDamage").Get(), 0.5f);
    parameters->Dispose();
}

// Saws that meet head-on both turn back at their next step; one touched only from behind keeps going, and a
// saw alone reports no attack.
TEST_F(SawTest, SawsTurnBackOnlyOnASawAhead) {
    Load();
    auto& left = Saw("Left", 10.0f, Direction2::Right);
    auto& right = Saw("Right", 10.6f, Direction2::Left);
    auto& chaser = Saw("Chaser", 14.0f, Direction2::Right);
    auto& leader = Saw("Leader", 14.6f, Direction2::Right);
    auto& alone = Saw("Alone", 18.0f, Direction2::Right);
    Start();
    std::vector<std::optional<Direction2>> lonely;
    alone.OnAttack.Add([&](std::optional<Direction2> direction) { lonely.push_back(direction); });
    for (SawModel* saw : {&left, &right, &chaser, &leader, &alone}) saw->Movement();
    EXPECT_EQ(left.GetDirection(), Direction2::Left);
    EXPECT_EQ(right.GetDirection(), Direction2::Right);
    EXPECT_EQ(chaser.GetDirection(), Direction2::Left) << "the leader is ahead of it";
    EXPECT_EQ(leader.GetDirection(), Direction2::Right) << "touched only from behind";
    EXPECT_EQ(lonely, std::vector<std::optional<Direction2>>{std::nullopt});
    // Turned by a guide: no event, no pause.
    int changes = 0;
    alone.OnWorkingModeChanged.Add([&] { ++changes; });
    alone.SetDirection(Direction2::Top);
    EXPECT_EQ(alone.GetDirection(), Direction2::Top);
    EXPECT_EQ(changes, 0);
    alone.TurnOn();
    EXPECT_EQ(alone.WorkingMode, Models::Static::SawWorkingMode::Working);
    EXPECT_EQ(changes, 1);
}

// Each saw touched is looked for ahead in the direction as turned so far: a saw between one ahead and one
// behind turns back for the first and again for the second, and keeps its way; with saws on one side only it
// turns once.
TEST_F(SawTest, EachSawTouchedTurnsTheSawAgain) {
    Load();
    struct Row {
        std::string name;
        std::vector<float> others;
        Direction2 after;
    };
    const std::vector<Row> rows = {{"Between", {9.4f, 10.6f}, Direction2::Right},
                                   {"Ahead", {10.6f}, Direction2::Left},
                                   {"Behind", {9.4f}, Direction2::Right}};
    std::vector<SawModel*> middles;
    float shift = 0.0f;
    for (const Row& row : rows) {
        middles.push_back(&Saw(row.name, 10.0f + shift, Direction2::Right));
        int n = 0;
        for (float x : row.others) Saw(row.name + std::to_string(n++), x + shift, Direction2::Right);
        shift += 4.0f;
    }
    Start();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        middles[i]->Movement();
        EXPECT_EQ(middles[i]->GetDirection(), rows[i].after) << rows[i].name;
    }
}

// With the content's machine a saw waits until started, then travels at its own speed; a hit as strong as
// its toughness breaks it, and half a second later it is gone.
TEST_F(SawTest, TheContentMachineRunsTheSawUntilAHitBreaksIt) {
    Load();
    auto& saw = Place<SawModel>("static/SawModel", "Saw", 10.0f, 3.0f);
    ASSERT_NE(saw.StateMachine, nullptr);
    saw.mMoveSpeed = 3.0f;
    Start();
    Tick(10);
    EXPECT_FLOAT_EQ(saw.Position().X, 10.0f);
    saw.StartPort->Execute();
    // The signal, the machine's turn into its working state and its entry take a step each.
    Tick(3);
    const float before = saw.Position().X;
    Tick(32);
    EXPECT_NEAR(saw.Position().X - before, 1.5f, 1e-3f);
    bool gone = false;
    const Nodus::Subscription watch = level->OnObjectDestroy.Subscribe([&](Models::Common::IModel* model) {
        gone = gone || model == static_cast<Models::Common::IModel*>(&saw);
    });
    saw.TakeDamage(Models::Common::DamageSourceInfo(Models::Common::DamageType::Physical, 0.5f, nullptr));
    Tick(64);
    EXPECT_FALSE(gone);
    EXPECT_GT(saw.Position().X, before + 3.0f - 1e-3f) << "a weaker hit leaves it working";
    saw.TakeDamage(Models::Common::DamageSourceInfo(Models::Common::DamageType::Physical, 1.0f, nullptr));
    Tick(20);
    EXPECT_FALSE(gone);
    const float stopped = saw.Position().X;
    Tick(10);
    EXPECT_FLOAT_EQ(saw.Position().X, stopped) << "a broken saw no longer travels";
    Tick(16);
    EXPECT_TRUE(gone);
}

} // namespace SawTests
