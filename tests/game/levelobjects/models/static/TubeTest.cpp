/*
 * Checks how tubes and tunnels find a partner, where they put what they carry over, which contacts
 * trigger the move and which bodies they build. The fixture's helpers create pieces of one common
 * size and set their fields before BringUp(), after which GetNext() and Bodies() are read. Arrival
 * points are first checked through the static Arrival() functions, then again as the position an
 * object has after OnTranslate(). Tube segments and the sensor piece are covered last, by depth,
 * layer and ports.
 */
#include "SceneryFixture.h"

#include "game/levelobjects/models/static/tubes/TubeModels.h"
#include "nodus/physics/PxScene.h"

#include <map>

namespace TubeTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;
using GameplayTests::TraceModel;
using Nodus::Physics::PxContact;
using SceneryTests::ExpectBox;
using SceneryTests::SceneryTest;
using Static::TubeModel;
using Static::TubeModelColor;
using Static::TubeSensorModel;
using Static::TunnelModel;

// Thickness of the walls and entry strips, and also how far an arriving object reaches past its
// partner's edge. As a power of two it is exact in float.
constexpr float D = 1.0f / 64.0f;
// Twice as wide as high, so that mixing up the two sides shows in the expected numbers.
const Bounds2f Wide(-1.0f, -0.5f, 1.0f, 0.5f);

class TubeTest : public SceneryTest {
protected:
    // Tubes may share the default position: the pairing test leaves them on top of each other and
    // tells them apart by colour and order of creation.
    TubeModel& Tube(const std::string& name, ColorGroup colour, float x = 0.0f, float y = 0.0f) {
        TubeModel& tube = Piece<TubeModel>(name, x, y, 0.0f, Wide);
        tube.mColorGroup = colour;
        return tube;
    }

    TunnelModel& Tunnel(const std::string& name, ColorGroup colour, const std::string& label,
                        const std::string& transition, float z = 0.0f) {
        TunnelModel& tunnel = Piece<TunnelModel>(name, 0.0f, 0.0f, 0.0f, Wide);
        tunnel.mColorGroup = colour;
        tunnel.mLabel = label;
        tunnel.mTransition = transition;
        tunnel.transform().SetLocalEulerAngles({0.0f, 0.0f, z});
        return tunnel;
    }

    // A body 0.8 wide and 1 high of the object.
    PxBody* BodyOf(TraceModel& owner) {
        // The body is made where the owner stands at the time of the call, so move the owner
        // first.
        return level->PxScene()->CreateBody({-0.4f, -0.5f, 0.4f, 0.5f}, owner.Position(), {}, PxLayer::Body,
                                            &owner);
    }

    // A null partner passes through the dynamic_cast as null and gives "none", which lets a
    // missing partner be compared like any other name.
    template <class T> static std::string NameOf(const T* partner) {
        const auto* model = dynamic_cast<const Common::Model*>(partner);
        return model != nullptr ? model->sceneObject().name() : std::string("none");
    }
};

// Partners need not be mutual. Among the greens D, E and F the last is F, so D and E both lead to
// F, while F passes over itself and leads to E. C is the one blue tube and gets none.
TEST_F(TubeTest, TubesOfAColourPairWithTheLastOneEnabled) {
    TubeModel& a = Tube("A", ColorGroup::Red);
    TubeModel& b = Tube("B", ColorGroup::Red);
    TubeModel& c = Tube("C", ColorGroup::Blue);
    TubeModel& d = Tube("D", ColorGroup::Green);
    TubeModel& e = Tube("E", ColorGroup::Green);
    TubeModel& f = Tube("F", ColorGroup::Green);
    BringUp();
    const std::map<std::string, std::string> partners = {
        {"A", NameOf(a.GetNext())}, {"B", NameOf(b.GetNext())}, {"C", NameOf(c.GetNext())},
        {"D", NameOf(d.GetNext())}, {"E", NameOf(e.GetNext())}, {"F", NameOf(f.GetNext())}};
    const std::map<std::string, std::string> expected = {{"A", "B"}, {"B", "A"}, {"C", "none"},
                                                         {"D", "F"}, {"E", "F"}, {"F", "E"}};
    EXPECT_EQ(partners, expected);
}

// A transition that names no existing label gives no partner, with no fallback to colour: T4 stays
// alone although other red tunnels exist. One made of blanks counts as empty, so T5 goes by colour
// and takes T4, which itself leads nowhere. T1 leads to T3, but T3 has no transition and no other
// blue tunnel, so there is no way back.
TEST_F(TubeTest, TunnelsPairByTheLabelTheyNameOrElseByColourAtBinding) {
    TunnelModel& t1 = Tunnel("T1", ColorGroup::Red, "A", "B");
    TunnelModel& t2 = Tunnel("T2", ColorGroup::Red, "X", "");
    TunnelModel& t3 = Tunnel("T3", ColorGroup::Blue, "B", "");
    TunnelModel& t4 = Tunnel("T4", ColorGroup::Red, "Y", "Nope");
    TunnelModel& t5 = Tunnel("T5", ColorGroup::Red, "Z", " \t");
    TunnelModel& t6 = Tunnel("T6", ColorGroup::Yellow, "W", "");
    BringUp();
    const std::map<std::string, std::string> partners = {
        {"T1", NameOf(t1.GetNext())}, {"T2", NameOf(t2.GetNext())}, {"T3", NameOf(t3.GetNext())},
        {"T4", NameOf(t4.GetNext())}, {"T5", NameOf(t5.GetNext())}, {"T6", NameOf(t6.GetNext())}};
    // By label across colours; by the last other tunnel of the colour when the transition is blank.
    const std::map<std::string, std::string> expected = {{"T1", "T3"}, {"T2", "T5"},   {"T3", "none"},
                                                         {"T4", "none"}, {"T5", "T4"}, {"T6", "none"}};
    EXPECT_EQ(partners, expected);
}

TEST_F(TubeTest, ArrivalOffsetsFollowThePartnersRotationAndMirror) {
    const Vector2f partner(10.0f, 5.0f);
    // A sender 2 wide and 1 high; an object 0.5 wide and 0.25 high.
    struct TubeCase {
        bool mirrored;
        Vector2f expected;
    };
    // Unmirrored, Y is 5 + 0.5 - 0.125 + 1/64 = 5.390625. The object's upper edge is then at
    // 5.515625, just D past the edge at 5.5. Mirrored, the same offset is taken downwards.
    for (const TubeCase c : {TubeCase{false, {10.0f, 5.0f + 0.5f - 0.125f + D}},
                             TubeCase{true, {10.0f, 5.0f - 0.5f + 0.125f - D}}}) {
        const Vector2f at = TubeModel::Arrival(partner, c.mirrored, 1.0f, 0.25f);
        EXPECT_FLOAT_EQ(at.X, c.expected.X) << c.mirrored;
        EXPECT_FLOAT_EQ(at.Y, c.expected.Y) << c.mirrored;
    }
    struct TunnelCase {
        Nodus::Rotation2 rotation;
        Vector2f expected;
    };
    // The rotation picks the axis and the sign: widths count at 0 and 180 degrees, heights at 90
    // and 270. At 0 degrees X is 10 + 1 - 0.25 + 1/64 = 10.765625, which puts the object's right
    // edge D past 11.
    for (const TunnelCase c : {TunnelCase{Nodus::Rotation2::Angle0, {10.0f + 1.0f - 0.25f + D, 5.0f}},
                               TunnelCase{Nodus::Rotation2::Angle90, {10.0f, 5.0f + 0.5f - 0.125f + D}},
                               TunnelCase{Nodus::Rotation2::Angle180, {10.0f - 1.0f + 0.25f - D, 5.0f}},
                               TunnelCase{Nodus::Rotation2::Angle270, {10.0f, 5.0f - 0.5f + 0.125f - D}}}) {
        const Vector2f at = TunnelModel::Arrival(partner, c.rotation, {2.0f, 1.0f}, {0.5f, 0.25f});
        EXPECT_FLOAT_EQ(at.X, c.expected.X) << static_cast<int>(c.rotation);
        EXPECT_FLOAT_EQ(at.Y, c.expected.Y) << static_cast<int>(c.rotation);
    }
}

TEST_F(TubeTest, TheTubeMovesOnEveryContactTheTunnelOnBeginOnlyAndNeitherWithoutAPartner) {
    TubeModel& tube = Tube("Tube", ColorGroup::Red);
    TubeModel& partnerTube = Tube("PartnerTube", ColorGroup::Red, 10.0f, 5.0f);
    TubeModel& lonely = Tube("Lonely", ColorGroup::Orange, 0.0f, 10.0f);
    TunnelModel& tunnel = Tunnel("Tunnel", ColorGroup::Blue, "A", "B");
    TunnelModel& partnerTunnel = Tunnel("PartnerTunnel", ColorGroup::Blue, "B", "A", 180.0f);
    partnerTunnel.transform().SetPosition({20.0f, 5.0f, 0.0f});
    TunnelModel& lost = Tunnel("Lost", ColorGroup::Black, "L", "Nowhere");
    TraceModel& owner = AddTrace("Traveller");
    const Vector2f home(50.0f, 50.0f);
    // Home lies far from the pieces and from both arrival points, so staying put cannot be
    // mistaken for a move.
    owner.transform().SetPosition({home.X, home.Y, 0.0f});
    BringUp();
    // Without these pairs the cases that expect a move would prove nothing, so the test stops here
    // if they are missing.
    ASSERT_EQ(tube.GetNext(), &partnerTube);
    ASSERT_EQ(tunnel.GetNext(), &partnerTunnel);
    PxBody* body = BodyOf(owner);
    // Tube: sender 1 high, object 1 high; tunnel: sender 2 wide, object 0.8 wide, partner turned 180.
    const Vector2f byTube(10.0f, 5.0f + D);
    const Vector2f byTunnel(20.0f - 1.0f + 0.4f - D, 5.0f);
    struct Case {
        std::function<void(PxContact)> touch;
        PxContact contact;
        bool moves;
        Vector2f to;
        const char* what;
    };
    // The contacts are handed straight to OnTranslate(), so no case depends on physics steps or on
    // where the body lies.
    const auto tubeTouch = [&](PxContact c) { tube.OnTranslate(body, c); };
    const auto tunnelTouch = [&](PxContact c) { tunnel.OnTranslate(body, c); };
    const auto lonelyTouch = [&](PxContact c) { lonely.OnTranslate(body, c); };
    const auto lostTouch = [&](PxContact c) { lost.OnTranslate(body, c); };
    const std::vector<Case> cases = {
        {tubeTouch, PxContact::Begin, true, byTube, "tube Begin"},
        {tubeTouch, PxContact::Enter, true, byTube, "tube Enter"},
        {tubeTouch, PxContact::End, true, byTube, "tube End"},
        {tunnelTouch, PxContact::Begin, true, byTunnel, "tunnel Begin"},
        {tunnelTouch, PxContact::Enter, false, home, "tunnel Enter"},
        {tunnelTouch, PxContact::End, false, home, "tunnel End"},
        {lonelyTouch, PxContact::Begin, false, home, "tube without partner"},
        {lostTouch, PxContact::Begin, false, home, "tunnel without partner"},
    };
    for (const Case& c : cases) {
        // Put back before each case; otherwise a contact that must not move the owner would be
        // compared with the place the last case left it in.
        owner.SetPosition(home);
        c.touch(c.contact);
        EXPECT_FLOAT_EQ(owner.Position().X, c.to.X) << c.what;
        EXPECT_FLOAT_EQ(owner.Position().Y, c.to.Y) << c.what;
    }
}

TEST_F(TubeTest, WallsAndStripsFollowTheKindAndTheTunnelsRotationAlone) {
    TubeModel& tube = Tube("Tube", ColorGroup::Red);
    TunnelModel& level0 = Tunnel("Level", ColorGroup::Red, "L0", "", 0.0f);
    TunnelModel& upright = Tunnel("Upright", ColorGroup::Red, "L90", "", 90.0f);
    TunnelModel& turned = Tunnel("Turned", ColorGroup::Red, "L180", "", 180.0f);
    // Mirrored about Y without a turn: the mirror is not taken.
    TunnelModel& mirrored = Tunnel("Mirrored", ColorGroup::Red, "M", "");
    mirrored.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    BringUp();

    const Static::TeleportBodies& t = tube.Bodies();
    // The walls lie outside the piece's box, against its edges, while the entry strip lies inside
    // it at the left.
    ExpectBox(t.mTop->GlobalBounds, Bounds2f(-1.0f, 0.5f, 1.0f, 0.5f + D));
    ExpectBox(t.mBottom->GlobalBounds, Bounds2f(-1.0f, -0.5f - D, 1.0f, -0.5f));
    ExpectBox(t.mLeft->GlobalBounds, Bounds2f(-1.0f - D, -0.5f, -1.0f, 0.5f));
    ExpectBox(t.mTranslateTrigger->GlobalBounds, Bounds2f(-1.0f, -0.5f, -1.0f + D, 0.5f));
    ExpectBox(t.mFermaLock->GlobalBounds, Wide);
    // Masked, because the layer may hold other bits besides Walls.
    EXPECT_EQ(t.mTop->Layer() & PxLayer::Walls, PxLayer::Walls);
    EXPECT_TRUE(tube.PlacingLocked());

    for (TunnelModel* flat : {&level0, &mirrored}) {
        const Static::TeleportBodies& b = flat->Bodies();
        EXPECT_EQ(b.mBottom, nullptr);
        // Unlike the tube's, these two walls stop D short of the corner by the entry: the top
        // starts at -1 + D and the left one ends at 0.5 - D.
        ExpectBox(b.mTop->GlobalBounds, Bounds2f(-1.0f + D, 0.5f, 1.0f, 0.5f + D));
        ExpectBox(b.mLeft->GlobalBounds, Bounds2f(-1.0f - D, -0.5f, -1.0f, 0.5f - D));
        ExpectBox(b.mTranslateTrigger->GlobalBounds, Bounds2f(-1.0f, -0.5f, -1.0f + D, 0.5f));
    }
    // Turned half round: the flat tunnel's bodies mirrored, its entry at the right.
    ExpectBox(turned.Bodies().mLeft->GlobalBounds, Bounds2f(1.0f, -0.5f, 1.0f + D, 0.5f - D));
    ExpectBox(turned.Bodies().mTranslateTrigger->GlobalBounds, Bounds2f(1.0f - D, -0.5f, 1.0f, 0.5f));
    // Upright: open at both ends, the walls along its sides.
    EXPECT_EQ(upright.Bodies().mLeft, nullptr);
    // A quarter turn brings the top wall to the left side and the bottom one to the right, both D
    // short at either end.
    ExpectBox(upright.Bodies().mTop->GlobalBounds, Bounds2f(-0.5f - D, -1.0f + D, -0.5f, 1.0f - D));
    ExpectBox(upright.Bodies().mBottom->GlobalBounds, Bounds2f(0.5f, -1.0f + D, 0.5f + D, 1.0f - D));

    level->TearDown();
    // After the teardown the pieces must report null, not pointers to bodies that are gone.
    EXPECT_EQ(tube.Bodies().mTop, nullptr);
    EXPECT_EQ(upright.Bodies().mTranslateTrigger, nullptr);
    BringUp();
}

TEST_F(TubeTest, ATubeSegmentIsSolidAndLocksItsCellsOnlyAtDepthZero) {
    struct Case {
        float depth;
        bool solid;
    };
    std::vector<std::pair<TubeModelColor*, Case>> pieces;
    // The depth is compared with a tolerance: 0.00005 still counts as zero, while -0.01 does not,
    // so a small negative depth is no exception. The pieces stand 3 apart, at X 0, 3, 6 and 9.
    for (const Case c : {Case{0.0f, true}, Case{0.00005f, true}, Case{0.5f, false}, Case{-0.01f, false}})
        pieces.emplace_back(&Piece<TubeModelColor>("Segment" + std::to_string(pieces.size()),
                                                   3.0f * static_cast<float>(pieces.size()), 0.0f, c.depth),
                            c);
    TubeSensorModel& sensor = Piece<TubeSensorModel>("Sensor", 20.0f, 0.0f);
    sensor.mLayer = PxLayer::Walls | PxLayer::Npc;
    BringUp();
    for (const auto& [piece, c] : pieces) {
        SCOPED_TRACE(c.depth);
        EXPECT_EQ(piece->Body() != nullptr, c.solid);
        EXPECT_EQ(piece->PlacingLocked(), c.solid);
        // A segment off depth zero has no body to ask for a layer.
        if (c.solid) {
            EXPECT_EQ(piece->Body()->Layer() & PxLayer::Walls, PxLayer::Walls);
        }
    }
    ASSERT_NE(sensor.Body(), nullptr);
    EXPECT_EQ(sensor.Body()->Layer() & PxLayer::Npc, PxLayer::Npc);

    std::vector<bool> states;
    sensor.OnWorkStateChanged.Add([&](bool on) { states.push_back(on); });
    // Off comes first, to show that it is reported even before the sensor has been switched on
    // here.
    sensor.OnHighOffPort();
    sensor.OnHighOnPort();
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    // The order of the ports is part of the check: on before off.
    EXPECT_EQ(sensor.GetInPorts(), (std::vector<Common::InPort*>{sensor.OnPort, sensor.OffPort}));
}

} // namespace
} // namespace TubeTests
