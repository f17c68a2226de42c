/*
 * Checks that the views of lamps, cables, connectors, coloured pieces and a surveillance camera
 * follow their models. A prop test puts the view on its model's object, wires the parts by hand,
 * brings the level up and then calls setters on the model, reading the result from the view's
 * parts. But for one call through the lamp interface the views are not told to redraw, so the
 * model has to reach them. The level and the tests share one set of colour settings by pointer,
 * and some tests edit it midway. The camera tests instead run frames of a fixed length and measure
 * how far the head has turned.
 */
#include "support/LevelFixture.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/models/static/props/PropsModelColor.h"
#include "game/levelobjects/views/PropViews.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/render/Light.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PropViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Assets::Scripts::Core::Gameplay::LampColorGroup;
using Assets::Scripts::Core::Gameplay::LampGroup;
using Assets::Scripts::Effects::ColorSetter;
using Assets::Scripts::Effects::ComponentWithColorGroup;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroModel;

// Channels are compared with a tolerance because blended and scaled colours carry float rounding;
// what names the failing case in the output.
void ExpectColor(const Host::Color& actual, const Host::Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// A level whose definitions hold colour settings of the test's own.
class PropViewsTest : public GameplayTests::LevelTest {
protected:
    // The level is given the address of this object, so clearing its settings pointer in the
    // middle of a test is seen by lamps at their next rebuild.
    Assets::Scripts::Core::DefaultTemplatesLinker definitions;
    Assets::Scripts::Core::Gameplay::MiscColorsSettings colors;

    // Only Green and Red get an entry. Blue must stay out, since the missing-group test uses it as
    // the group that cannot be found.
    PropViewsTest() {
        colors.LampGroups.push_back({LampColorGroup::Green, {0.0f, 0.2f, 0.0f, 0.5f}, {0.4f, 1.0f, 0.2f, 1.0f}, 2.5f});
        colors.LampGroups.push_back({LampColorGroup::Red, {0.5f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 0.7f});
        definitions.MiscColorsSettings = &colors;
        Assets::Scripts::Core::Gameplay::LevelServices services;
        services.Definitions = &definitions;
        level->SetServices(services);
    }

    // The view comes back unwired: the caller still has to set its model and its parts before a
    // change to the model can show.
    template <class View> View& AddView(Host::SceneComponent& model) {
        return *model.sceneObject().AddComponent<View>();
    }
    // Gives the part a child object of its own under the owner, so moving a part's transform
    // leaves the model's object where it is.
    template <class T> T* Part(Host::SceneComponent& owner, const std::string& name) {
        return Host::SceneObject::Create(name, &owner.transform())->AddComponent<T>();
    }
};

// The light takes its group's colour at the seed, clamped to 0..1, and the group's intensity; the prop lamp's
// halo is 1.2 times that colour, the physical lamp's glass 0.5 times, all four channels alike.
TEST_F(PropViewsTest, LampsLightInTheirGroupsColourAtTheirSeed) {
    auto& prop = Add<Static::PropsLampModel>("PropLamp");
    auto& propView = AddView<Views::PropsLampView>(prop);
    propView.Model = &prop;
    propView.LampLight = Part<Host::Light>(prop, "Light");
    propView.HaloColor = Part<ColorSetter>(prop, "Halo");
    auto& physical = Add<Static::PhysicalLampModel>("PhysicalLamp");
    auto& physicalView = AddView<Views::PhysicalLampView>(physical);
    physicalView.Model = &physical;
    physicalView.LampLight = Part<Host::Light>(physical, "Light");
    physicalView.Lightwell = Part<ColorSetter>(physical, "Glass");
    BringUp();

    // This refers into the vector, and the push_back after the loop may move the elements, so
    // green must not be used from there on. The cases hold copies of its colours.
    const LampGroup& green = colors.LampGroups[0];
    struct Case {
        float seed;
        Host::Color light;
    };
    // Seeds 3 and -1 lie outside the range and must give the same colours as 1 and 0. Seed 0.5 is
    // halfway in each channel: red (0 + 0.4) / 2 = 0.2, green (0.2 + 1) / 2 = 0.6, blue 0.1, alpha
    // (0.5 + 1) / 2 = 0.75.
    const Case cases[] = {
        {0.0f, green.MinColor},
        {1.0f, green.MaxColor},
        {3.0f, green.MaxColor},
        {-1.0f, green.MinColor},
        {0.5f, {0.2f, 0.6f, 0.1f, 0.75f}},
    };
    for (const Case& c : cases) {
        const std::string what = "seed " + std::to_string(c.seed);
        // The seed is a plain field, so the setter call after it has to bring about the rebuild.
        // From the second case on the group is already Green: a setter that skipped an unchanged
        // group would leave the previous seed's colour.
        prop.mColorSeed = c.seed;
        prop.SetColorGroup(LampColorGroup::Green);
        ExpectColor(propView.LampLight->color, c.light, what);
        EXPECT_FLOAT_EQ(propView.LampLight->intensity, 2.5f) << what;
        // The product is not clamped: at seed 1 the halo is (0.48, 1.2, 0.24, 1.2), above 1 in
        // green and alpha.
        ExpectColor(propView.HaloColor->Value(),
                    {c.light.r * 1.2f, c.light.g * 1.2f, c.light.b * 1.2f, c.light.a * 1.2f}, what);
        physical.mColorSeed = c.seed;
        physical.SetColorGroup(LampColorGroup::Green);
        ExpectColor(physicalView.LampLight->color, c.light, what);
        ExpectColor(physicalView.Lightwell->Value(),
                    {c.light.r * 0.5f, c.light.g * 0.5f, c.light.b * 0.5f, c.light.a * 0.5f}, what);
    }
    // The first entry of the group is taken, as the settings list it.
    colors.LampGroups.push_back({LampColorGroup::Red, Host::Color::white(), Host::Color::white(), 9.0f});
    prop.SetColorGroup(LampColorGroup::Red);
    EXPECT_FLOAT_EQ(propView.LampLight->intensity, 0.7f);
    // The level's lighting refreshes lamps through the view.
    Views::ILamp& lamp = propView;
    // The lamp is Red at this point, so reading Green back from the model shows that the call went
    // through to it and did not just recolour the light.
    lamp.SetColorGroup(LampColorGroup::Green);
    EXPECT_EQ(prop.GetColorGroup(), LampColorGroup::Green);
    EXPECT_FLOAT_EQ(propView.LampLight->intensity, 2.5f);
}

// A group the settings lack, or a level without settings, leaves light and halo as they were and is said
// once per lamp, however often it is rebuilt.
TEST_F(PropViewsTest, ALampWithoutItsGroupKeepsItsLightAndSaysSoOnce) {
    auto& prop = Add<Static::PropsLampModel>("Lamp");
    auto& view = AddView<Views::PropsLampView>(prop);
    view.Model = &prop;
    view.LampLight = Part<Host::Light>(prop, "Light");
    view.HaloColor = Part<ColorSetter>(prop, "Halo");
    BringUp();
    // Red has an entry, so light and halo first take values from the settings; keeping them can
    // then be told from never having been lit.
    prop.SetColorGroup(LampColorGroup::Red);
    const Host::Color lit = view.LampLight->color;
    const Host::Color halo = view.HaloColor->Value();
    // Counted after the wiring and the Red rebuild, so warnings from those steps do not enter the
    // comparison.
    const std::size_t before = Logs(Host::LogKind::Warning).size();
    prop.SetColorGroup(LampColorGroup::Blue);
    prop.SetColorGroup(LampColorGroup::Blue);
    EXPECT_EQ(view.LampLight->color, lit);
    EXPECT_FLOAT_EQ(view.LampLight->intensity, 0.7f);
    EXPECT_EQ(view.HaloColor->Value(), halo);
    ASSERT_EQ(Logs(Host::LogKind::Warning).size(), before + 1);
    EXPECT_NE(Logs(Host::LogKind::Warning).back().message.find("Lamp"), std::string::npos);

    auto& other = Add<Static::PropsLampModel>("Other");
    auto& bare = AddView<Views::PropsLampView>(other);
    bare.Model = &other;
    bare.LampLight = Part<Host::Light>(other, "Light");
    // With no settings at all even Green and Red cannot be found. White at intensity 1 below is
    // what the untouched light holds.
    definitions.MiscColorsSettings = nullptr;
    other.SetColorGroup(LampColorGroup::Green);
    other.SetColorGroup(LampColorGroup::Red);
    EXPECT_EQ(bare.LampLight->color, Host::Color::white());
    EXPECT_FLOAT_EQ(bare.LampLight->intensity, 1.0f);
    // One warning for each lamp: the second lamp fails for two different groups and still adds
    // only one.
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), before + 2) << "once for the other lamp too";
}

// Cables and connectors draw the mesh of their core kind; a connector over a device stands 0.2 along its
// local X; cables and coloured pieces take their group's colour.
TEST_F(PropViewsTest, CablesAndConnectorsTakeTheirKindsMeshPlaceAndColour) {
    // The meshes stay empty, as the checks compare only their addresses.
    Host::Mesh single, two, three;
    auto& cable = Add<Static::PropsCableModel>("Cable");
    auto& cableView = AddView<Views::PropsCableView>(cable);
    cableView.CableModel = &cable;
    cableView.MeshHolder = Part<Host::MeshFilter>(cable, "Mesh");
    cableView.ColorPart = Part<ColorSetter>(cable, "Colour");
    auto& connector = Add<Static::PropsCableConnectorModel>("Connector");
    auto& connectorView = AddView<Views::PropsCableConnectorView>(connector);
    connectorView.CableModel = &connector;
    connectorView.MeshHolder = Part<Host::MeshFilter>(connector, "Mesh");
    connectorView.ModelRoot = &connectorView.MeshHolder->transform();
    // The starting height of 0.3 must be gone in both position checks below, which shows that the
    // whole local position is set and not just X.
    connectorView.ModelRoot->SetLocalPosition({0.0f, 0.3f, 0.0f});
    cableView.SingleCoreType = connectorView.SingleCoreType = &single;
    cableView.TwoCoreType = connectorView.TwoCoreType = &two;
    cableView.ThreeCoreType = connectorView.ThreeCoreType = &three;
    auto& piece = Add<Static::PropsModelColor>("Piece");
    auto& pieceView = AddView<Views::PropsModelColorView>(piece);
    pieceView.Model = &piece;
    pieceView.ColorPart = Part<ColorSetter>(piece, "Colour");
    BringUp();

    struct Case {
        Static::PropsCableCoreType type;
        const Host::Mesh* mesh;
    };
    // The value 7 names no kind and must fall back to the single-core mesh. It comes right after
    // Three, so that mesh has to be written in this step and cannot be left over from an earlier
    // one.
    for (const Case& c : {Case{Static::PropsCableCoreType::Two, &two}, Case{Static::PropsCableCoreType::Three, &three},
                          Case{static_cast<Static::PropsCableCoreType>(7), &single},
                          Case{Static::PropsCableCoreType::Single, &single}}) {
        cable.SetPropsCableCoreType(c.type);
        EXPECT_EQ(cableView.MeshHolder->sharedMesh, c.mesh) << static_cast<int>(c.type);
        connector.SetPropsCableCoreType(c.type);
        EXPECT_EQ(connectorView.MeshHolder->sharedMesh, c.mesh) << static_cast<int>(c.type);
    }
    connector.SetPropsWireConnectorOffsetType(Static::PropsCableConnectorOffsetType::Over);
    EXPECT_EQ(connectorView.ModelRoot->localPosition(), Host::Vector3(0.2f, 0.0f, 0.0f));
    // Going back from Over must give exactly zero, which an offset added to the current position
    // would not.
    connector.SetPropsWireConnectorOffsetType(Static::PropsCableConnectorOffsetType::Normal);
    EXPECT_EQ(connectorView.ModelRoot->localPosition(), Host::Vector3::zero());

    cable.SetColorGroup(ColorGroup::Blue);
    EXPECT_EQ(cableView.ColorPart->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Blue));
    piece.SetColorGroup(ColorGroup::Green);
    EXPECT_EQ(pieceView.ColorPart->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Green));
}

// Used for the size of a turn; the checks do not tell which way it went.
float Degrees(const Host::Quaternion& a, const Host::Quaternion& b) {
    return Host::Quaternion::Angle(a, b);
}

// A camera head at (0, 0, -10) looking along +Z at the origin, in frames of 0.1 s.
class SurveillanceCameraTest : public PropViewsTest {
protected:
    Views::SurveillanceCameraView* camera = nullptr;
    HeroModel* hero = nullptr;

    SurveillanceCameraTest() {
        // At 35 degrees a second a frame of 0.1 s turns the head by 3.5 degrees, the step the
        // expected angles below are built from.
        engine.loop().SetFrameLength(0.1f);
        auto& pole = Add<Static::PropsModelColor>("Pole");
        auto* head = Host::SceneObject::Create("Head", &pole.transform());
        head->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = pole.sceneObject().AddComponent<Views::SurveillanceCameraView>();
        camera->Model = &pole;
        camera->RotationRoot = &head->transform();
        hero = Host::SceneObject::Create("Hero")->AddComponent<HeroModel>();
        BringUp();
    }

    // The hero seen from the head at that angle from +Z, in the X-Z plane.
    void HeroAt(float degrees) {
        const float radians = degrees * 0.017453292f;
        // The head is 10 units from the origin, so the sideways offset is 10 times the tangent: 30
        // degrees puts the hero at x = 5.77. The angle must stay below 90.
        hero->transform().SetPosition({10.0f * std::tan(radians), 0.0f, 0.0f});
    }
    // Measured from the starting direction and not summed over time, so turning back makes it
    // smaller.
    float Turned() const { return Degrees(camera->RotationRoot->rotation(), Host::Quaternion::identity()); }
};

TEST_F(SurveillanceCameraTest, KeepsStillWithinFifteenDegreesAndTurnsAtThirtyFiveDegreesASecondOtherwise) {
    level->SetHero(hero);
    HeroAt(10.0f);
    RunFrames(5);
    EXPECT_NEAR(Turned(), 0.0f, 1e-3f) << "within 15 degrees of where it looks";
    EXPECT_EQ(camera->mViewPoint, Host::Vector3::zero());

    HeroAt(30.0f);
    RunFrames(1);
    EXPECT_EQ(camera->mViewPoint, hero->transform().position()) << "retargeted";
    EXPECT_NEAR(Turned(), 3.5f, 1e-2f);
    RunFrames(4);
    // Five frames since the hero moved: 5 * 3.5 = 17.5.
    EXPECT_NEAR(Turned(), 17.5f, 1e-2f);

    engine.time().SetTimeScale(0.0f);
    RunFrames(5);
    EXPECT_NEAR(Turned(), 17.5f, 1e-2f) << "paused";
    engine.time().SetTimeScale(1.0f);
    // Only 12.5 degrees are left, reached in the fourth of these frames; a head that did not stop
    // would go on to 52.5.
    RunFrames(10);
    EXPECT_NEAR(Turned(), 30.0f, 1e-2f) << "stops on the hero";
    EXPECT_LE(camera->TurnedDegrees(), 35.0f * camera->TurningTime() + 1e-3f);
    EXPECT_NEAR(camera->TurnedDegrees(), 30.0f, 1e-2f);

    // Back toward the origin by 10 degrees: still within the cone around the hero's old place.
    HeroAt(20.0f);
    RunFrames(3);
    EXPECT_NEAR(Turned(), 30.0f, 1e-2f);

    level->SetHero(nullptr);
    // The origin is 30 degrees away from the old view point, outside the cone, so the head starts
    // back at once: 30 - 3.5 = 26.5.
    RunFrames(1);
    EXPECT_EQ(camera->mViewPoint, Host::Vector3::zero()) << "without a hero, the origin";
    EXPECT_NEAR(Turned(), 26.5f, 1e-2f);
}

// A hero straight behind the view point: the two directions are exact opposites, whose product rounding
// may put below -1; the camera still retargets and turns toward him.
TEST_F(SurveillanceCameraTest, OppositeDirectionsStillRetarget) {
    // A direction whose unit vector's product with itself rounds above 1.
    Host::Vector3 d;
    bool found = false;
    for (int i = 1; i < 2000 && !found; ++i) {
        d = Host::Vector3(0.37f * static_cast<float>(i), 1.0f + 0.013f * static_cast<float>(i), 0.71f);
        const Host::Vector3 n = d.normalized();
        // An arc cosine of a product below -1 is NaN, and NaN compares false with any limit, so an
        // angle taken that way would never count as large enough to retarget. The loop ends on the
        // first such direction and leaves it in d.
        found = Host::Vector3::Dot(n, -n) < -1.0f;
    }
    // Without such a direction the rest would pass without meeting the rounding case.
    ASSERT_TRUE(found);
    const Host::Vector3 p = camera->RotationRoot->position();
    // View point and head are set together, so the head starts exactly on its target and the turn
    // measured at the end is due to the hero alone.
    camera->mViewPoint = p + d;
    camera->RotationRoot->SetRotation(Host::Quaternion::LookRotation(d));
    level->SetHero(hero);
    hero->transform().SetPosition(p - d);
    RunFrames(1);
    EXPECT_EQ(camera->mViewPoint, p - d);
    // Between exact opposites no way round is shorter, so only the 3.5 degrees of one frame are
    // checked.
    EXPECT_NEAR(Degrees(camera->RotationRoot->rotation(), Host::Quaternion::LookRotation(d)), 3.5f, 1e-2f);
}

} // namespace
} // namespace PropViewsTests
