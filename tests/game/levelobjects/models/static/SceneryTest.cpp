/*
 * Checks which static pieces get a physics body when the level comes up, on which layer and over
 * which box, and how later calls change bodies and views. Tests place their pieces and set the
 * fields that shape them, then call BringUp, and only after that read the bodies. The table tests
 * go through Placer and Bodies, which split placing a piece from reading it. Setter effects are
 * read from the trace that the views beside the pieces write.
 */
#include "SceneryFixture.h"

#include "game/levelobjects/models/static/bricks/BorderModel.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/bricks/DecorationModels.h"
#include "game/levelobjects/models/static/bricks/LedgeModel.h"
#include "game/levelobjects/models/static/bricks/PartBrickModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/static/props/CaptionTableModel.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/models/static/props/PropsModelColor.h"
#include "game/levelobjects/models/static/props/PropsPhysicalModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeModel.h"
#include "host/core/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace SceneryTests {
namespace {

using Assets::Scripts::Core::Gameplay::ColorGroup;
using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;

using Bodies = std::function<std::vector<PxBody*>()>;
using Placer = std::function<Bodies(SceneryTest&, float x, float depth)>;

// Places a piece whose bodies the getter reads.
template <class T> Placer Place(std::function<std::vector<PxBody*>(T&)> bodies) {
    // Placing and reading are two steps because the bodies do not exist until BringUp. The outer
    // call adds the model and hands back a getter, which holds the model by reference and asks for
    // its bodies when called. The name comes from x cut to a whole number, so x 5 gives "Piece5";
    // callers need whole, distinct x values for distinct names.
    return [bodies](SceneryTest& test, float x, float depth) -> Bodies {
        T& model = test.Piece<T>("Piece" + std::to_string(static_cast<int>(x)), x, 0.0f, depth);
        return [&model, bodies] { return bodies(model); };
    };
}

// For pieces with a single body. The vector has one entry even when Body() is null, so callers can
// take front() and test it.
template <class T> Placer PlaceOne() {
    return Place<T>([](T& model) { return std::vector<PxBody*>{model.Body()}; });
}

// Props, borders and props lamps stand in the physics at depth 0 within 0.0001, through-ledges within 0.1;
// their bodies are walls over the local box.
TEST_F(SceneryTest, DepthDecidesWhetherTheSceneryIsSolid) {
    struct Row {
        const char* name;
        Placer place;
        float depth;
        bool solid;
    };
    // The rows lie on both sides of each limit: 0.00009 is under 0.0001 and solid, while -0.001 is
    // beyond it and not. The through-ledge at -0.1 sits right on its wider limit and still counts
    // as solid, and the negative depths show that the distance from 0 matters, not the sign.
    const Row rows[] = {
        {"border at 0", PlaceOne<Static::BorderModel>(), 0.0f, true},
        {"border just off 0", PlaceOne<Static::BorderModel>(), 0.00009f, true},
        {"border at 0.05", PlaceOne<Static::BorderModel>(), 0.05f, false},
        {"props at 0", PlaceOne<Static::PropsPhysicalModel>(), 0.0f, true},
        {"props at 0.5", PlaceOne<Static::PropsPhysicalModel>(), 0.5f, false},
        {"props lamp at 0", PlaceOne<Static::PropsLampModel>(), 0.0f, true},
        {"props lamp at -0.001", PlaceOne<Static::PropsLampModel>(), -0.001f, false},
        {"through-ledge at 0.05", PlaceOne<Static::ThroughLedgeModel>(), 0.05f, true},
        {"through-ledge at -0.1", PlaceOne<Static::ThroughLedgeModel>(), -0.1f, true},
        {"through-ledge at 0.15", PlaceOne<Static::ThroughLedgeModel>(), 0.15f, false},
    };
    std::vector<Bodies> placed;
    // The size is read before the new entry is pushed, so the pieces land at x 0, 5, 10 and so on,
    // well apart for boxes one unit wide.
    for (const Row& row : rows)
        placed.push_back(row.place(*this, 5.0f * static_cast<float>(placed.size()), row.depth));
    BringUp();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        PxBody* body = placed[i]().front();
        ASSERT_EQ(body != nullptr, rows[i].solid);
        // A piece that is rightly without a body has no layer or box to compare.
        if (body == nullptr) continue;
        EXPECT_EQ(body->Layer(), PxLayer::Walls | PxLayer::Body);
        ExpectBox(body->LocalBounds(), Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f));
    }
}

// Bricks and ledges have their bodies at any depth; decoration has none.
TEST_F(SceneryTest, BricksAndLedgesAreSolidAtAnyDepth) {
    struct Row {
        const char* name;
        Placer place;
        PxLayer layer;
        std::size_t bodies;
    };
    // All rows are placed at depth 0.5, where the props and borders of the test above would have
    // no body. The two decoration rows return an empty list rather than a null entry, so the count
    // check covers them and the loop over bodies is skipped.
    const Row rows[] = {
        {"brick", PlaceOne<Static::BrickModel>(), PxLayer::Walls | PxLayer::Body, 1},
        {"first secret brick", PlaceOne<Static::SecretBrick1Model>(), PxLayer::Walls | PxLayer::Body, 1},
        {"second secret brick", PlaceOne<Static::SecretBrick2Model>(), PxLayer::Walls | PxLayer::Body, 1},
        {"ledge", PlaceOne<Static::LedgeModel>(), PxLayer::Walls | PxLayer::Body, 1},
        {"cracked brick, on the default layer", PlaceOne<Static::CrackedBrickModel>(), PxLayer::Body, 1},
        {"fake brick", Place<Static::FakeBrickModel>([](auto&) { return std::vector<PxBody*>{}; }),
         PxLayer::None, 0},
        {"hidden geometry", Place<Static::HideGeometryModel>([](auto&) { return std::vector<PxBody*>{}; }),
         PxLayer::None, 0},
    };
    std::vector<Bodies> placed;
    for (const Row& row : rows)
        placed.push_back(row.place(*this, 5.0f * static_cast<float>(placed.size()), 0.5f));
    BringUp();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        const std::vector<PxBody*> bodies = placed[i]();
        ASSERT_EQ(bodies.size(), rows[i].bodies);
        for (PxBody* body : bodies) {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->Layer(), rows[i].layer);
        }
    }
    // Four wall pieces and the cracked brick make 5. Counting in the scene itself also catches a
    // body made by the decoration rows, whose getters could not report one.
    EXPECT_EQ(level->PxScene()->Bodies().Count(), 5);
}

// A brick left without physics skips the whole physical enable: no body, and not even the initial position.
TEST_F(SceneryTest, ABrickWithoutPhysicsSkipsItsPhysicalEnable) {
    auto& plain = Piece<Static::BrickModel>("Plain", 3.0f, 4.0f);
    auto& without = Piece<Static::BrickModel>("Without", 6.0f, 4.0f);
    // Set before BringUp, because the enable is where the flag decides whether a body is made.
    without.SetDisablePhysics(true);
    BringUp();
    EXPECT_NE(plain.Body(), nullptr);
    EXPECT_EQ(plain.GetInitialPosition(), Vector2f(3.0f, 4.0f));
    EXPECT_TRUE(without.GetDisablePhysics());
    EXPECT_EQ(without.Body(), nullptr);
    // The piece stands at (6, 4), so a zero initial position shows that the step which records it
    // did not run.
    EXPECT_EQ(without.GetInitialPosition(), Vector2f(0.0f, 0.0f));
    EXPECT_TRUE(plain.PlacingLocked());
    // Its setter leaves the views alone.
    EXPECT_TRUE(TakeTrace().empty());
}

// Each area rectangle assigned to a part brick becomes a body of its own, in the order of the
// fields. A brick whose area was never assigned must not stop the others from coming up.
TEST_F(SceneryTest, PartBricksHaveAWallBodyPerArea) {
    auto& chipped = Piece<Static::ChippedBrickModel>("Chipped", 0.0f, 0.0f);
    auto& dash = Piece<Static::DashBrickModel>("Dash", 5.0f, 0.0f);
    const Bounds2f areas[] = {
        {-0.5f, -0.5f, 0.0f, 0.5f}, {0.0f, -0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.25f, 0.25f}};
    // Addresses of the pointer fields, so that one loop can both make the rectangles and assign
    // them to either brick.
    Assets::Scripts::Utils::BoundsRect** rects[] = {&chipped.Rect1, &chipped.Rect2, &chipped.Rect3,
                                                    &dash.Rect1};
    for (std::size_t i = 0; i < std::size(rects); ++i) {
        auto* rect = (i < 3 ? chipped.sceneObject() : dash.sceneObject())
                         .AddComponent<Assets::Scripts::Utils::BoundsRect>();
        // Indices 0 to 2 give the chipped brick its three areas; index 3 wraps round to area 0 for
        // the dash brick.
        const Bounds2f area = areas[i % 3];
        rect->SetMinX(area.MinX);
        rect->SetMaxX(area.MaxX);
        rect->SetMinY(area.MinY);
        rect->SetMaxY(area.MaxY);
        *rects[i] = rect;
    }
    auto& broken = Piece<Static::DotBrickModel>("NoArea", 10.0f, 0.0f);
    BringUp();
    PxBody* parts[] = {chipped.mPart1, chipped.mPart2, chipped.mPart3};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(parts[i]->Layer(), PxLayer::Walls | PxLayer::Body);
        ExpectBox(parts[i]->LocalBounds(), areas[i]);
    }
    ASSERT_NE(dash.mPart1, nullptr);
    // Global bounds this time: area 0 spans x -0.5 to 0 and the brick stands at x 5, which gives
    // 4.5 to 5.
    ExpectBox(dash.mPart1->GlobalBounds, Bounds2f(4.5f, -0.5f, 5.0f, 0.5f));
    // Without its area the dot brick's enable fails, which the level logs.
    EXPECT_EQ(broken.mPart1, nullptr);
    EXPECT_FALSE(Logs(Host::LogKind::Exception).empty());
}

// Turned on end the through-ledge is narrowed by 1/64 at both X ends; lying, not.
TEST_F(SceneryTest, AThroughLedgeOnEndIsNarrowed) {
    const Rotation2 turns[] = {Rotation2::Angle0, Rotation2::Angle90, Rotation2::Angle180,
                               Rotation2::Angle270};
    std::vector<Static::ThroughLedgeModel*> ledges;
    for (const Rotation2 turn : turns) {
        auto& ledge =
            Piece<Static::ThroughLedgeModel>("Ledge", 5.0f * static_cast<float>(ledges.size()), 0.0f);
        // Turned before BringUp, since the body takes its box from the orientation when it is
        // made.
        ledge.SetOrientation(Orientation2(turn, Flip2::No));
        ledges.push_back(&ledge);
    }
    BringUp();
    for (std::size_t i = 0; i < ledges.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ledges[i]->Body(), nullptr);
        // The odd indices are Angle90 and Angle270. StepTime serves here only for its value, 1/64
        // or 0.015625, so those boxes run from -0.484375 to 0.484375 in X.
        const float inset = i % 2 == 1 ? StepTime : 0.0f;
        ExpectBox(ledges[i]->Body()->LocalBounds(), Bounds2f(-0.5f + inset, -0.5f, 0.5f - inset, 0.5f));
    }
}

// The body follows the active state, whether that is changed through the ports or through
// SetActive. Repeating a hide is harmless: the body stays null and the piece stays inactive.
TEST_F(SceneryTest, ShowAndHideMakeAndRemoveTheLedgeBody) {
    auto& ledge = Piece<Static::ThroughLedgeModel>("Ledge", 0.0f, 0.0f);
    auto& far = Piece<Static::ThroughLedgeModel>("Far", 5.0f, 0.0f, 0.5f);
    BringUp();
    ASSERT_NE(ledge.Body(), nullptr);
    ledge.OnHighHidePort();
    EXPECT_EQ(ledge.Body(), nullptr);
    EXPECT_FALSE(ledge.GetActive());
    ledge.OnHighHidePort();
    EXPECT_EQ(ledge.Body(), nullptr);
    ledge.OnHighShowPort();
    EXPECT_NE(ledge.Body(), nullptr);
    EXPECT_TRUE(ledge.Active());
    ledge.SetActive(false);
    EXPECT_EQ(ledge.Body(), nullptr);
    // Away from depth 0 Show only marks it active.
    far.OnHighHidePort();
    far.OnHighShowPort();
    EXPECT_TRUE(far.GetActive());
    EXPECT_EQ(far.Body(), nullptr);
    // The near ledge ended inactive and the far one never became solid, so no body may be left in
    // the scene.
    EXPECT_EQ(level->PxScene()->Bodies().Count(), 0);
    // One rebuild per call, even for the second hide that changes nothing: hide, hide, show and
    // SetActive give the near ledge four, and hide and show give the far one two.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Ledge:Rebuild", "Ledge:Rebuild", "Ledge:Rebuild",
                                                     "Ledge:Rebuild", "Far:Rebuild", "Far:Rebuild"}));
}

// Every editor setter of the props stores its value, then rebuilds the views beside the piece.
TEST_F(SceneryTest, PropsSettersRebuildTheViews) {
    auto& colored = Piece<Static::PropsModelColor>("Colored", 0.0f, 0.0f);
    auto& cable = Piece<Static::PropsCableModel>("Cable", 2.0f, 0.0f);
    auto& connector = Piece<Static::PropsCableConnectorModel>("Connector", 4.0f, 0.0f);
    auto& caption = Piece<Static::CaptionTableModel>("Caption", 6.0f, 0.0f);
    // Defaults are read before any setter has run, as the calls below overwrite both.
    EXPECT_FLOAT_EQ(caption.GetCharacterSize(), 0.1f);
    EXPECT_EQ(caption.GetCharactersColor(), Host::Color::white());
    BringUp();
    colored.SetColorGroup(ColorGroup::Blue);
    cable.SetColorGroup(ColorGroup::Green);
    cable.SetPropsCableCoreType(Static::PropsCableCoreType::Three);
    connector.SetPropsWireConnectorOffsetType(Static::PropsCableConnectorOffsetType::Over);
    connector.SetPropsCableCoreType(Static::PropsCableCoreType::Two);
    const Nodus::GuidEx text(1, 2, 3, 4);
    caption.SetGuid(text);
    caption.SetCharacterSize(0.25f);
    caption.SetCharactersColor(Host::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // A null image is accepted and still counts as a change that rebuilds the view.
    caption.SetBaseImage(nullptr);
    EXPECT_EQ(colored.GetColorGroup(), ColorGroup::Blue);
    EXPECT_EQ(cable.mColorGroup, ColorGroup::Green);
    EXPECT_EQ(cable.mCoreType, Static::PropsCableCoreType::Three);
    EXPECT_EQ(connector.mOffsetType, Static::PropsCableConnectorOffsetType::Over);
    EXPECT_EQ(connector.mCoreType, Static::PropsCableCoreType::Two);
    EXPECT_EQ(caption.GetGuid(), text);
    EXPECT_FLOAT_EQ(caption.GetCharacterSize(), 0.25f);
    EXPECT_EQ(caption.GetCharactersColor(), Host::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Nine setter calls give nine entries in call order: one for the colored piece, two each for
    // the cable and its connector, and four for the caption.
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"Colored:Rebuild", "Cable:Rebuild", "Cable:Rebuild",
                                        "Connector:Rebuild", "Connector:Rebuild", "Caption:Rebuild",
                                        "Caption:Rebuild", "Caption:Rebuild", "Caption:Rebuild"}));
}

} // namespace
} // namespace SceneryTests
