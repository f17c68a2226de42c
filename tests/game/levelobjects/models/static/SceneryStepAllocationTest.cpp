/*
 * Plays a scripted round of stepping on and off scenery and compares the allocation counter before
 * and after a repeat of it. The pieces and visitors are placed first, BringUp starts the level,
 * and the play lambda then moves the visitors by hand and ticks the physics between moves. Each
 * round ends where it began, so the rounds can be compared with each other.
 */
#include "SceneryFixture.h"

#include "AllocCounter.h"
#include "game/levelobjects/models/mobs/INpc.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "game/levelobjects/models/strategies/ISpeedControl.h"
#include "host/content/TextAsset.h"

#include <cstdint>
#include <memory>

namespace SceneryTests {
namespace {

// A still NPC that others may nudge, moved by hand and looked at by the physics every step.
class Visitor : public Common::Primary<Common::PhysicalModel>,
                public Assets::Scripts::LevelObjects::Models::Mobs::INpc,
                public virtual Assets::Scripts::LevelObjects::Models::Strategies::ISpeedControl {
public:
    int Pushes = 0;

    Vector2f Speed() const override { return {}; }
    // Counts nudges instead of moving, so the visitor stays where MoveTo put it while the count
    // shows that the lamp's push path ran.
    void AddSpeedOneFrame(const Vector2f&) override { ++Pushes; }
    void AddSpeed(const Vector2f&) override {}
    void MoveTo(const Vector2f& position) { SetPosition(position); }

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        // Joins the fixed update list, which is what gets ManagedFixedUpdate called on each step.
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override { mBody->Update(); }

protected:
    PxLayer Layer() const override { return PxLayer::Npc; }
};

// Visitors step on a crumbling brick and a props lamp and off again while a through-ledge is hidden and
// shown: once each path has run, running them all again allocates nothing.
TEST_F(SceneryTest, AWarmSceneryStepAllocatesNothing) {
    const auto machine = std::make_unique<Host::TextAsset>(
        R"({"Storage": [{"Name": "Push", "StartingValue": false}, {"Name": "DamageTaken", "StartingValue": 0.0},
            {"Name": "DestructionTime", "StartingValue": 0.0}], "Layers": []})");
    auto& brick = Piece<Static::CrumblingBrickModel>("Brick", 0.0f, 0.0f);
    brick.StateMachine = machine.get();
    Piece<Static::PropsLampModel>("Lamp", 10.0f, 0.0f);
    auto& ledge = Piece<Static::ThroughLedgeModel>("Ledge", 20.0f, 0.0f);
    // The box starts at the visitor's own y, so at y 0.5 its underside meets the top of a piece
    // centred on y 0.
    const Bounds2f small(-0.1f, 0.0f, 0.1f, 0.2f);
    auto& first = Piece<Visitor>("First", 0.0f, 5.0f, 0.0f, small);
    auto& second = Piece<Visitor>("Second", 0.3f, 5.0f, 0.0f, small);
    auto& third = Piece<Visitor>("Third", 10.0f, 5.0f, 0.0f, small);
    BringUp();
    const auto play = [&] {
        first.MoveTo({0.0f, 0.5f});
        second.MoveTo({0.3f, 0.5f});
        third.MoveTo({10.0f, 0.5f});
        // Hiding drops the ledge's body and showing makes it again, so body creation falls inside
        // the measured round too.
        ledge.OnHighHidePort();
        Tick(4);
        first.MoveTo({0.0f, 5.0f});
        ledge.OnHighShowPort();
        Tick(2);
        second.MoveTo({0.3f, 5.0f});
        third.MoveTo({10.0f, 5.0f});
        Tick(2);
    };
    play();
    play();
    const int pushesBefore = third.Pushes;
    const std::uint64_t before = Bench::AllocationCount();
    play();
    EXPECT_EQ(Bench::AllocationCount() - before, 0u);
    // The third visitor stays on the lamp through Tick(4) and Tick(2), 6 steps with one push each;
    // zero pushes would make the allocation check meaningless.
    EXPECT_EQ(third.Pushes - pushesBefore, 6);
    EXPECT_TRUE(brick.Contacts().empty());
}

} // namespace
} // namespace SceneryTests
