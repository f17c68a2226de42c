/*
 * Checks that the 64-bit digest of a running level changes with its state and stays the same when
 * it is merely read again. The fixture brings up a level with a body, a state machine and a port,
 * and one test applies a table of changes to it, comparing each new digest with all the earlier
 * ones. The changes pile up on the same level, so each is tested on top of those before it. The
 * digest's text form is checked separately, without a level.
 */
#include "support/LevelFixture.h"

#include "game/core/gameplay/LevelDigest.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmStorage.h"

#include <cmath>
#include <functional>
#include <limits>

namespace GameplayTests {
namespace {

using Assets::Scripts::Core::Gameplay::DigestText;
using Assets::Scripts::Core::Gameplay::LevelDigest;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

const std::string TwoStates =
    R"J({"Storage": [{"Name": "Count", "StartingValue": 0}],
         "Layers": [{"Name": "L", "States": {"A": {}, "B": {}}}]})J";

// An awake level with a solid body, a machine of two states, and an object with an out-port.
class LevelDigestTest : public LevelTest {
protected:
    // The probe and the sender are added before the level is brought up; the body and the machine
    // are fetched only afterwards.
    LevelDigestTest() {
        Add<SolidProbe>("Solid").transform().SetPosition({2.0f, 3.0f, 0.0f});
        trace = &AddTrace("Sender");
        port = &AddOutPort(*trace, "Out");
        BringUp();
        body = root->GetComponentInChildren<SolidProbe>()->Body();
        handle = level->SmScene()->CreateMachine(*trace, "Two", TwoStates);
        // CreateMachine returns only the interface, but the test changes the storage and layers of
        // the concrete machine. That one is the last in the scene's list right after its creation.
        machine = level->SmScene()->Machines().back().get();
    }
    ~LevelDigestTest() override {
        // A derived destructor runs before its base's, so the handle is disposed while the base
        // fixture is still whole.
        if (handle) handle->Dispose();
    }

    std::uint64_t Digest() const { return LevelDigest(*level); }

    PxBody* body = nullptr;
    TraceModel* trace = nullptr;
    Common::OutPort* port = nullptr;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> handle;
    Nodus::StateMachine::SmMachine* machine = nullptr;
    // The source for the queued creation. The fixture owns it and passes the level a plain
    // pointer.
    std::unique_ptr<Host::SceneObject> crate = MakeTemplate("Crate", "Crate");
};

// Every part of the state the digest covers moves it, a float by its exact bits; reading it moves nothing.
TEST_F(LevelDigestTest, EveryCoveredChangeMovesTheDigest) {
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->LocalStaticSpeed.X, 0.0f);
    // 0.0f == -0.0f is true, so the comparison above cannot tell the two apart. The sign bit must
    // start clear, or the change to negative zero would change nothing.
    ASSERT_FALSE(std::signbit(body->LocalStaticSpeed.X));
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Nothing is undone between the entries, so reordering them changes the state on which each
    // later one is tried.
    const Change changes[] = {
        {"a position by one float step",
         [&] {
             // nextafter gives the neighbouring float: from 2.0f that is about 2.00000024, a
             // difference that rounding to a few decimals would lose.
             const Vector2f at = body->Position();
             body->SetPosition({std::nextafter(at.X, std::numeric_limits<float>::infinity()), at.Y});
         }},
        {"zero turned into negative zero", [&] { body->LocalStaticSpeed.X = -0.0f; }},
        {"a requested speed",
         [&] {
             body->AddGlobalSpeed({1.0f, 0.0f});
         }},
        {"a measured speed", [&] { body->GlobalSpeed.Y = 0.25f; }},
        {"the old position", [&] { body->OldPosition.Y = 1.0f; }},
        {"a hit flag", [&] { body->SetGlobalHit(Nodus::Direction2::Top, true); }},
        {"the layer", [&] { body->SetLayer(PxLayer::Walls); }},
        {"the local box", [&] { body->SetLocalBounds(Bounds2f(0.0f, 0.0f, 2.0f, 1.0f)); }},
        {"a machine variable", [&] { machine->Storage().SetValue("Count", Nodus::Param(std::int32_t{1})); }},
        {"a machine's state",
         [&] { machine->Layers()[0]->SysChangeCurrentState(*machine->Layers()[0]->FindState("B")); }},
        {"a queued signal", [&] { level->AddHighPort(port); }},
        {"a queued creation",
         [&] {
             auto data = std::make_unique<Common::InitializationData>();
             data->SetLevel(level);
             level->CreateObject(crate.get(), std::move(data));
         }},
        {"a queued destruction", [&] { level->DestroyObject(trace); }},
        {"a working step", [&] { Tick(); }},
    };
    // The untouched level's digest goes in first, so the first change has something to differ
    // from. Searching the whole list also catches a change that brings an older digest back.
    std::vector<std::uint64_t> seen{Digest()};
    for (const Change& change : changes) {
        change.apply();
        const std::uint64_t digest = Digest();
        // A second reading without a change between must give the same number.
        EXPECT_EQ(Digest(), digest) << change.what;
        EXPECT_EQ(std::find(seen.begin(), seen.end(), digest), seen.end()) << change.what;
        seen.push_back(digest);
    }
}

// Short values are padded on the left: 0x1f has two digits and gets fourteen zeros before them.
// The last case fills all sixteen places.
TEST(LevelDigestTextTest, IsSixteenLowerCaseHexDigits) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0u, "0000000000000000"},
        {0x1fu, "000000000000001f"},
        {0xfedcba9876543210u, "fedcba9876543210"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DigestText(value), text);
}

} // namespace
} // namespace GameplayTests
