/*
 * Exercises the models of level objects: their type and name, position, depth and orientation, the
 * records they are created from, their physical body and their strategies. Models are either added
 * straight to the scene or copied from a template by the level, which applies a creation record to
 * the copy. Tests that create copies through the level or work with a body call BringUp first. The
 * body tests then compare three places that can hold a position or turn: the model, its body and
 * the scene transform.
 */
#include "support/LevelFixture.h"

#include "game/levelobjects/models/common/ConversionTransform.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "nodus/base/ConversionOrientation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameplayTests {
namespace {

using Nodus::Flip2;
using Nodus::Orientation2;
using Nodus::Rotation2;
using Nodus::Vector2f;

class ModelTest : public LevelTest {
protected:
    // Makes a record that offers nothing but the level, so a copy made from it keeps the
    // template's own placement. The caller owns it; in *Data() the temporary lives until the end
    // of the full expression, which covers the CreateObjectNow call.
    std::unique_ptr<Common::InitializationData> Data() {
        auto data = std::make_unique<Common::InitializationData>();
        data->SetLevel(level);
        return data;
    }
};

TEST_F(ModelTest, TypeDropsEveryCloneMark) {
    struct Case {
        const char* name;
        const char* type;
    };
    // The mark is cut wherever it stands, not just at the end: "A(Clone)B" becomes "AB", and a
    // name that is nothing but the mark leaves an empty type.
    for (const Case c :
         {Case{"Crate", "Crate"}, Case{"Crate(Clone)", "Crate"}, Case{"Crate(Clone)(Clone)", "Crate"},
          Case{"A(Clone)B", "AB"}, Case{"(Clone)", ""}}) {
        TraceModel& model = AddTrace(c.name);
        EXPECT_EQ(model.GetObjectType(), c.type) << c.name;
    }
}

// Copies of one template report its name as their type and get names one counter apart; the counter is
// shared by every object and goes on in the next level.
TEST_F(ModelTest, NamesCountAcrossObjectsAndLevels) {
    BringUp();
    auto crate = MakeTemplate("Crate", "Crate");
    Common::Model* first = level->CreateObjectNow(crate.get(), *Data());
    Common::Model* second = level->CreateObjectNow(crate.get(), *Data());
    const std::string firstName = first->GetObjectName();
    // A search limited to position 0 is a test for the prefix. "Crate-" has six characters, so
    // substr(6) below is the counter alone. Its value is read and not fixed, because objects named
    // earlier have moved the shared counter on.
    ASSERT_EQ(firstName.rfind("Crate-", 0), 0u);
    const int counter = std::stoi(firstName.substr(6));
    EXPECT_EQ(second->GetObjectName(), "Crate-" + std::to_string(counter + 1));
    EXPECT_EQ(first->GetObjectName(), firstName);

    Host::SceneObject* otherLevel = Host::SceneObject::Create("OtherLevel");
    auto* other = otherLevel->AddComponent<TestLevel>();
    other->Root = Host::SceneObject::Create("Root", &otherLevel->transform());
    // This model belongs to the other level and is no template copy, yet it takes the next number:
    // after Crate-5 and Crate-6 it would be Late-7.
    Common::Model& late = Add<TraceModel>("Late", other->Root);
    EXPECT_EQ(late.GetObjectName(), "Late-" + std::to_string(counter + 2));
}

// The eight orientations survive the trip through the scene object's rotation, and the rotation carries the
// local X axis where the orientation does.
TEST_F(ModelTest, OrientationRoundTripsThroughTheRotation) {
    TraceModel& model = AddTrace("Turned");
    // Four quarter turns times two flips give the eight orientations. The expected axis comes from
    // the flat conversion and is compared with the transform's right vector, with a small
    // tolerance because the rotation is held in floats.
    for (int r = 0; r < 4; ++r) {
        for (Flip2 flip : {Flip2::No, Flip2::Yes}) {
            const Orientation2 orientation(static_cast<Rotation2>(r), flip);
            model.SetOrientation(orientation);
            EXPECT_EQ(model.Orientation(), orientation) << r << static_cast<int>(flip);
            const Vector2f axis = Nodus::Conversion::ToVector2f(Vector2f(1.0f, 0.0f), orientation);
            const Host::Vector3 right = model.transform().right();
            EXPECT_NEAR(right.x, axis.X, 1e-5f) << r << static_cast<int>(flip);
            EXPECT_NEAR(right.y, axis.Y, 1e-5f) << r << static_cast<int>(flip);
        }
    }
    // Quarter turns run from 0 to 3, so 4 is the first value out of range and is refused with an
    // exception.
    EXPECT_THROW(model.SetOrientation(Orientation2(static_cast<Rotation2>(4), Flip2::No)),
                 Nodus::ArgumentOutOfRangeException);
}

TEST_F(ModelTest, PositionKeepsDepthAndDepthKeepsPosition) {
    TraceModel& model = AddTrace("Placed");
    // The depth is the z of the transform. A flat move to (3, 4) must leave z at 5, and setting
    // the depth to -1 must leave x and y alone.
    model.transform().SetPosition({1.0f, 2.0f, 5.0f});
    model.SetPosition({3.0f, 4.0f});
    EXPECT_EQ(model.Depth(), 5.0f);
    model.SetDepth(-1.0f);
    EXPECT_EQ(model.Position(), Vector2f(3.0f, 4.0f));
    EXPECT_EQ(model.transform().position().z, -1.0f);
    // The box reaches 1.5 along its own +X, and the quarter turn carries that side to +Y. Around
    // (3, 4) this gives MaxY 4 + 1.5 = 5.5, while the X sides stay half a unit away, at 2.5 and
    // 3.5.
    model.Rect->SetMaxX(1.5f);
    model.SetOrientation({Rotation2::Angle90, Flip2::No});
    const Nodus::Bounds2f bounds = model.Bounds();
    EXPECT_FLOAT_EQ(bounds.MinX, 2.5f);
    EXPECT_FLOAT_EQ(bounds.MaxX, 3.5f);
    EXPECT_FLOAT_EQ(bounds.MinY, 3.5f);
    EXPECT_FLOAT_EQ(bounds.MaxY, 5.5f);
}

// A record with both an orientation and a flip: the later item wins.
class OrientedFlipData : public Common::OrientationData, public Common::IFlip {
public:
    Flip2 GetFlip() const override { return Flip2::Yes; }
    void SetFlip(Flip2) override {}
};

// What each creation record gives a copy of a template turned to quarter turn 1 with flip at (7, 8).
TEST_F(ModelTest, CreationRecordsApplyWhatTheyOffer) {
    BringUp();
    auto turned = MakeTemplate("Turned", "Turned");
    // The template's placement differs from what the other records give, so the results show
    // whether a value came from the template or from the record.
    turned->transform().SetLocalPosition({7.0f, 8.0f, 0.0f});
    turned->transform().SetLocalRotation(Nodus::Conversion::ToQuaternion({Rotation2::Angle90, Flip2::Yes}));

    auto rotation = std::make_unique<Common::RotationData>();
    rotation->SetRotation(Rotation2::Angle270);
    rotation->SetPosition({1.0f, 2.0f});
    auto flip = std::make_unique<Common::FlipData>();
    flip->SetFlip(Flip2::Yes);
    auto both = std::make_unique<OrientedFlipData>();
    both->SetOrientation({Rotation2::Angle180, Flip2::No});
    auto positioned = std::make_unique<Common::PositionedData>();
    positioned->SetPosition({-3.0f, 0.5f});
    positioned->SetOrientation({Rotation2::Angle180, Flip2::Yes});
    struct Case {
        const char* name;
        Common::InitializationData* data;
        Vector2f position;
        Orientation2 orientation;
    };
    // A record replaces the whole placement, not just the part it was given. The rotation record
    // turns the template's flip back to No, and the flip record puts the copy at (0, 0) with
    // Angle0. With both an orientation and a flip, Angle180 is lost again: the flip, applied last,
    // yields Angle0 with Yes.
    const Case cases[] = {
        {"bare", Data().release(), {7.0f, 8.0f}, {Rotation2::Angle90, Flip2::Yes}},
        {"rotation", rotation.get(), {1.0f, 2.0f}, {Rotation2::Angle270, Flip2::No}},
        {"flip", flip.get(), {0.0f, 0.0f}, {Rotation2::Angle0, Flip2::Yes}},
        {"orientation and flip", both.get(), {0.0f, 0.0f}, {Rotation2::Angle0, Flip2::Yes}},
        {"positioned", positioned.get(), {-3.0f, 0.5f}, {Rotation2::Angle180, Flip2::Yes}},
    };
    // The bare record was released into the table as a raw pointer, so ownership is taken back
    // here before an assertion can leave the test. The other records stay owned by their own
    // locals.
    std::unique_ptr<Common::InitializationData> bare(cases[0].data);
    for (const Case& c : cases) {
        c.data->SetLevel(level);
        auto* made = dynamic_cast<Common::PositionedModel*>(level->CreateObjectNow(turned.get(), *c.data));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Position(), c.position) << c.name;
        EXPECT_EQ(made->Orientation(), c.orientation) << c.name;
        EXPECT_EQ(made->Level(), level) << c.name;
    }
}

// A positioned record that asks for the body to be made later, so the copy leaves CreateObjectNow
// without one and the test can look at the model before and after ManualCreateBody.
class DelayedData : public Common::PositionData, public Common::IInitPhysical {
public:
    bool GetDelayedBodyCreation() const override { return true; }
    void SetDelayedBodyCreation(bool) override {}
};

// Without a body position and orientation are the scene object's; with one they are the body's and moves
// reach both.
TEST_F(ModelTest, PhysicalModelFollowsItsBody) {
    BringUp();
    auto crate = std::make_unique<Host::SceneObject>("Crate");
    crate->AddComponent<SolidProbe>()->Rect = crate->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    DelayedData data;
    data.SetLevel(level);
    data.SetPosition({2.0f, 3.0f});
    auto* model = dynamic_cast<SolidProbe*>(level->CreateObjectNow(crate.get(), data));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Body(), nullptr);
    // Local bounds are applied to the body, so without one the call throws, while SetPosition
    // below still works and moves the transform.
    EXPECT_THROW(model->SetLocalBounds(Nodus::Bounds2f::One), Nodus::NullReferenceException);
    model->SetPosition({4.0f, 5.0f});
    EXPECT_EQ(model->transform().position().x, 4.0f);

    int created = 0;
    int resized = 0;
    model->OnBodyCreated.Add([&](Common::PhysicalModel*) { ++created; });
    model->OnBodyBoundsChanged.Add([&](Common::PhysicalModel*) { ++resized; });
    model->ManualCreateBody();
    ASSERT_NE(model->Body(), nullptr);
    EXPECT_EQ(created, 1);
    // The body starts where the model stands now, at (4, 5), and not at the (2, 3) of the creation
    // record.
    EXPECT_EQ(model->Body()->Position(), Vector2f(4.0f, 5.0f));
    EXPECT_EQ(model->Body()->Object, static_cast<Nodus::Object*>(model));

    // Moving the body directly changes what the model reports at once, but the transform stays at
    // x 4 until UpdatePosition copies the body's place to it. A turn set through the model, as
    // below, reaches both without that step.
    model->Body()->SetPosition({6.0f, 1.0f});
    EXPECT_EQ(model->Position(), Vector2f(6.0f, 1.0f));
    EXPECT_EQ(model->transform().position().x, 4.0f);
    model->UpdatePosition();
    EXPECT_EQ(model->transform().position().x, 6.0f);
    model->SetOrientation({Rotation2::Angle90, Flip2::No});
    EXPECT_EQ(model->Body()->Orientation(), Orientation2(Rotation2::Angle90, Flip2::No));
    EXPECT_EQ(Nodus::Conversion::ToOrientation2(model->transform()),
              Orientation2(Rotation2::Angle90, Flip2::No));
    model->SetLocalBounds(Nodus::Bounds2f(0.0f, 0.0f, 2.0f, 1.0f));
    EXPECT_EQ(resized, 1);

    model->ManualDestroyBody();
    EXPECT_TRUE(model->BodyManualDestroyed());
    EXPECT_EQ(model->Body(), nullptr);
    EXPECT_EQ(level->PxScene()->Bodies().Count(), 0);
}

// The direction variant keeps only the flip and leaves the scene rotation alone; both variants hold their
// strategy only while enabled.
TEST_F(ModelTest, StrategyModelsTurnTheirWay) {
    auto& direction = Add<Common::StrategyDirectionModel>("Cleaner");
    auto& flip = Add<Common::StrategyFlipModel>("Crusher");
    direction.Register(level);
    flip.Register(level);
    BringUp();
    direction.OnManagedEnable();
    flip.OnManagedEnable();
    ASSERT_NE(direction.Strategy(), nullptr);
    ASSERT_NE(flip.Strategy(), nullptr);

    // The direction variant is given Angle180 with Yes and keeps Angle0 with Yes, on its body too,
    // while its transform stays unturned. The flip variant keeps the full value and turns its
    // transform.
    direction.SetOrientation({Rotation2::Angle180, Flip2::Yes});
    EXPECT_EQ(direction.Orientation(), Orientation2(Rotation2::Angle0, Flip2::Yes));
    EXPECT_EQ(direction.Body()->Orientation(), Orientation2(Rotation2::Angle0, Flip2::Yes));
    EXPECT_EQ(Nodus::Conversion::ToOrientation2(direction.transform()), Orientation2());
    flip.SetOrientation({Rotation2::Angle180, Flip2::Yes});
    EXPECT_EQ(flip.Orientation(), Orientation2(Rotation2::Angle180, Flip2::Yes));
    EXPECT_EQ(Nodus::Conversion::ToOrientation2(flip.transform()),
              Orientation2(Rotation2::Angle180, Flip2::Yes));

    // Disabling takes back both the strategy and the body, so the physics scene must end up with
    // no bodies from either model.
    direction.OnManagedDisable();
    flip.OnManagedDisable();
    EXPECT_EQ(direction.Strategy(), nullptr);
    EXPECT_EQ(flip.Strategy(), nullptr);
    EXPECT_EQ(direction.Body(), nullptr);
    EXPECT_EQ(level->PxScene()->Bodies().Count(), 0);
}

TEST_F(ModelTest, RebuildReachesOnlyTheObjectsOwnSecondaries) {
    TraceModel& model = AddTrace("Door");
    model.sceneObject().AddComponent<TraceSecondary>()->Label = "Own";
    // This secondary sits on a child object. The exact trace below has no entry for it, which
    // shows that the rebuild does not go down the hierarchy.
    Add<TraceSecondary>("ChildView", &model.sceneObject()).Label = "Child";
    model.RebuildDependencies();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Own:Rebuild"}));
}

} // namespace
} // namespace GameplayTests
