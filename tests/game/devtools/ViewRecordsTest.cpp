/*
 * Builds small scenes of views by hand and checks the text that describes them. Describe turns one
 * view into a name and a line of values, or returns false when it has nothing to tell. A records
 * object keeps such lines across calls of Refresh, each given the scene and a text for the moment,
 * and Print writes them out. The first two tests cover which views are listed, in what order and
 * when they go; the other two set model and view fields directly and compare the values.
 */
#include "support/HostFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/effects/props/RoboSignalRetranslator.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/views/CollectibleViews.h"
#include "game/levelobjects/views/FermaView.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/levelobjects/views/PropViews.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ViewRecordsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
using Assets::Scripts::DevTools::ViewRecords;

class ViewRecordsTest : public HostTests::HostTest {};

// The views are listed in scene order, each once, whether or not anything happened to them; a view that cannot
// say its model's state (no model) has no line, and one whose object went keeps its values and tells when.
TEST_F(ViewRecordsTest, ViewsAreListedInSceneOrderAndTellWhenTheyWent) {
    Host::SceneObject* room = Host::SceneObject::Create("Room");
    Host::SceneObject* lampObject = Host::SceneObject::Create("Lamp", &room->transform());
    lampObject->AddComponent<Views::LampView>();
    auto* door = Host::SceneObject::Create("Door", &room->transform())->AddComponent<Views::DoorView>();
    // Like the door, the gate gets no model, and neither of them appears in the printed text
    // below.
    Host::SceneObject::Create("Gate", &room->transform())->AddComponent<Views::Gate1View>();
    Host::SceneObject::Create("Button", &room->transform())->AddComponent<Views::ButtonView>();
    std::string name, values;
    EXPECT_FALSE(ViewRecords::Describe(*door, name, values));

    ViewRecords records;
    const Host::Scene* scene = room->scene();
    records.Refresh(scene, "0.000 s");
    // A second look at an unchanged scene must not list the views again.
    records.Refresh(scene, "0.500 s");
    // The lamp goes between two looks, so its line can only come from values taken earlier. It is
    // marked with the moment of the first look that misses it, 1.000 s, and the look at 1.500 s
    // does not move that mark.
    Host::DestroyImmediate(lampObject);
    records.Refresh(scene, "1.000 s");
    records.Refresh(scene, "1.500 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(), "view LampView Room/Lamp: halo hidden, colour (0.000, 0.000, 0.000, 1.000), gone at 1.000 s\n"
                         "view ButtonView Room/Button: presses 0, sounds 0\n");
}

// A view that comes into the scene after the records first looked is listed as it comes, in scene order among
// those of the same look; one on an inactive object only once the object is active, as a walk of the active
// objects finds it.
TEST_F(ViewRecordsTest, ViewsThatComeLaterAreListedInSceneOrderOnceActive) {
    Host::SceneObject* room = Host::SceneObject::Create("Room");
    ViewRecords records;
    const Host::Scene* scene = room->scene();
    // This look finds no views, so all three below count as later arrivals.
    records.Refresh(scene, "0.000 s");
    Host::SceneObject* hidden = Host::SceneObject::Create("Hidden", &room->transform());
    // Switched off before it gets its view, so the look at 0.500 s passes it over.
    hidden->SetActive(false);
    hidden->AddComponent<Views::ButtonView>();
    Host::SceneObject::Create("Second", &room->transform())->AddComponent<Views::ButtonView>();
    // Added last but listed first: within one look the order is that of the scene, where the
    // parent comes before its children, not the order in which components were added.
    room->AddComponent<Views::ButtonView>();
    records.Refresh(scene, "0.500 s");
    hidden->SetActive(true);
    // Hidden stands before Second in the scene, yet its line comes after: the look at 0.500 s had
    // already listed Room and Second, and a later look only appends.
    records.Refresh(scene, "1.000 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(), "view ButtonView Room: presses 0, sounds 0\n"
                         "view ButtonView Room/Second: presses 0, sounds 0\n"
                         "view ButtonView Room/Hidden: presses 0, sounds 0\n");
}

// The prop views say their kind, mesh, place and colours, the surveillance camera where it looks and how far it
// turned, and a relay its sendings; a prop view without its model has no line.
TEST_F(ViewRecordsTest, PropViewsTheCameraAndRelaysDescribeTheirLooks) {
    namespace Static = Assets::Scripts::LevelObjects::Models::Static;
    Host::Mesh two;
    two.SetName("CableTwo");
    Host::SceneObject* object = Host::SceneObject::Create("Cable");
    auto* cableModel = object->AddComponent<Static::PropsCableModel>();
    cableModel->mCoreType = Static::PropsCableCoreType::Two;
    auto* cable = object->AddComponent<Views::PropsCableView>();
    cable->MeshHolder = object->AddComponent<Host::MeshFilter>();
    cable->MeshHolder->sharedMesh = &two;
    cable->ColorPart = object->AddComponent<Assets::Scripts::Effects::ColorSetter>();
    cable->ColorPart->SetValue({0.5f, 0.25f, 0.0f, 1.0f});
    std::string name, values;
    // The model sits on the same object, but the view's CableModel is still null. For this view
    // the link decides, not a neighbouring component.
    EXPECT_FALSE(ViewRecords::Describe(*cable, name, values)) << "no model";
    cable->CableModel = cableModel;
    // Asserted rather than expected, here and below: name and values are reused from call to call,
    // so after a failed call the comparisons would say nothing about this view.
    ASSERT_TRUE(ViewRecords::Describe(*cable, name, values));
    EXPECT_EQ(name, "PropsCableView");
    EXPECT_EQ(values, "core Two, mesh CableTwo, colour (0.500, 0.250, 0.000, 1.000)");

    auto* connectorModel = object->AddComponent<Static::PropsCableConnectorModel>();
    connectorModel->mOffsetType = Static::PropsCableConnectorOffsetType::Over;
    auto* connector = object->AddComponent<Views::PropsCableConnectorView>();
    connector->CableModel = connectorModel;
    connector->ModelRoot = &Host::SceneObject::Create("Root", &object->transform())->transform();
    // The cable object was never moved, so the root's local offset of 0.2 is the position to
    // expect in the text.
    connector->ModelRoot->SetLocalPosition({0.2f, 0.0f, 0.0f});
    ASSERT_TRUE(ViewRecords::Describe(*connector, name, values));
    // The object's mesh filter holds CableTwo, yet the connector says "mesh none", as it was given
    // no mesh of its own.
    EXPECT_EQ(values, "offset Over, root at (0.200, 0.000, 0.000), mesh none");

    Host::SceneObject* lampObject = Host::SceneObject::Create("Lamp");
    auto* lampModel = lampObject->AddComponent<Static::PhysicalLampModel>();
    lampModel->mColorGroup = Assets::Scripts::Core::Gameplay::LampColorGroup::Red;
    lampModel->mColorSeed = 0.5f;
    auto* lamp = lampObject->AddComponent<Views::PhysicalLampView>();
    lamp->Model = lampModel;
    lamp->LampLight = lampObject->AddComponent<Host::Light>();
    // Only the intensity is set; the white in the expected text is the colour a new light has. The
    // view was given no glass, hence "glass none".
    lamp->LampLight->intensity = 0.75f;
    ASSERT_TRUE(ViewRecords::Describe(*lamp, name, values));
    EXPECT_EQ(name, "PhysicalLampView");
    EXPECT_EQ(values, "group Red, seed 0.500, light (1.000, 1.000, 1.000, 1.000), intensity 0.750, glass none");

    auto* camera = Host::SceneObject::Create("Camera")->AddComponent<Views::SurveillanceCameraView>();
    // The camera is described without any model being set. No frame runs before the check, so the
    // turn and its time stay at zero.
    camera->mViewPoint = {1.0f, 2.0f, 3.0f};
    ASSERT_TRUE(ViewRecords::Describe(*camera, name, values));
    EXPECT_EQ(values, "view point (1.000, 2.000, 3.000), turned 0.000 degrees in 0.000 s");

    auto* relay = Host::SceneObject::Create("Relay")->AddComponent<Assets::Scripts::Effects::RoboSignalRetranslator>();
    // Relays are described by the effect records, not by the view records used for everything else
    // in this test.
    ASSERT_TRUE(Assets::Scripts::DevTools::EffectRecords::Describe(*relay, name, values));
    EXPECT_EQ(name, "RoboSignalRetranslator");
    EXPECT_EQ(values, "sendings 0, symbols sent 0, received 0");

    // The camera is no level-object view, yet it is followed.
    ViewRecords records;
    // The look covers the whole scene, in which the cable, the connector and the lamp still stand.
    // The check below therefore searches for the camera's line instead of comparing the full text.
    records.Refresh(camera->sceneObject().scene(), "0.000 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_NE(out.str().find("view SurveillanceCameraView Camera: view point (1.000, 2.000, 3.000)"),
              std::string::npos)
        << out.str();
}

// A girder block's view says its state, mesh and destruction look; a loot piece its kind, worth, mesh,
// material and whether it shows; a card or item view the template of its look. Views without their model
// have no line.
TEST_F(ViewRecordsTest, GirderLootAndCardViewsDescribeTheirLooks) {
    namespace Static = Assets::Scripts::LevelObjects::Models::Static;
    namespace Collected = Assets::Scripts::LevelObjects::Models::Collected;
    std::string name, values;

    Host::Mesh damaged;
    Host::SceneObject* block = Host::SceneObject::Create("Block");
    auto* ferma = block->AddComponent<Views::FermaView>();
    ferma->MeshHolder = block->AddComponent<Host::MeshFilter>();
    ferma->MeshHolder->sharedMesh = &damaged;
    EXPECT_FALSE(ViewRecords::Describe(*ferma, name, values)) << "no model";
    ferma->Model = block->AddComponent<Static::FermaModel>();
    // Asking for the splitting effect is not enough: with no effect set on the view, the text
    // still says "creation splitting no".
    ferma->SplittingCreationEnable = true;
    ASSERT_TRUE(ViewRecords::Describe(*ferma, name, values));
    EXPECT_EQ(name, "FermaView");
    EXPECT_EQ(values, "state Normal, mesh normal, creation splitting no, puffs 0, destruction none")
        << "no damaged mesh set and no splitting effect";
    // The filter has shown this mesh all along. The text said "mesh normal" while the view had no
    // damaged mesh to compare with, and it changes to "mesh damaged" once both point to the same
    // one.
    ferma->DamagedMesh = &damaged;
    ASSERT_TRUE(ViewRecords::Describe(*ferma, name, values));
    EXPECT_EQ(values, "state Normal, mesh damaged, creation splitting no, puffs 0, destruction none");

    Host::Mesh gear;
    gear.SetName("Gear");
    Host::Material brass;
    brass.SetName("Brass");
    Host::SceneObject* bare = Host::SceneObject::Create("Bare");
    auto* unmodelled = bare->AddComponent<Views::EquipmentView>();
    EXPECT_FALSE(ViewRecords::Describe(*unmodelled, name, values)) << "no model beside it";
    // Unlike the cable view, this one needs no link: a model added to the same object is enough,
    // even after a call that failed. Screw and Iron are what a new model holds.
    bare->AddComponent<Collected::EquipmentModel>();
    ASSERT_TRUE(ViewRecords::Describe(*unmodelled, name, values));
    EXPECT_EQ(values, "type Screw, cost Iron, mesh none, material none, shown no");

    Host::SceneObject* piece = Host::SceneObject::Create("Piece");
    auto* model = piece->AddComponent<Collected::EquipmentModel>();
    model->mEquipmentType = Collected::EquipmentType::Gear;
    model->mCost = Collected::EquipmentCost::Brass;
    auto* loot = piece->AddComponent<Views::EquipmentView>();
    // The shown state hangs on this object. The bare view above has none and says "shown no".
    loot->ModelRoot = Host::SceneObject::Create("Model", &piece->transform());
    loot->BodyMeshFilter = loot->ModelRoot->AddComponent<Host::MeshFilter>();
    loot->BodyMeshFilter->sharedMesh = &gear;
    loot->BodyRenderer = loot->ModelRoot->AddComponent<Host::MeshRenderer>();
    loot->BodyRenderer->sharedMaterials = {&brass};
    ASSERT_TRUE(ViewRecords::Describe(*loot, name, values));
    EXPECT_EQ(name, "EquipmentView");
    EXPECT_EQ(values, "type Gear, cost Brass, mesh Gear, material Brass, shown yes");
    // Switching the root off changes only the last word; mesh and material are still named, so a
    // hidden piece keeps its full description.
    loot->ModelRoot->SetActive(false);
    ASSERT_TRUE(ViewRecords::Describe(*loot, name, values));
    EXPECT_EQ(values, "type Gear, cost Brass, mesh Gear, material Brass, shown no");

    Host::SceneObject* look = Host::SceneObject::Create("CardLook");
    Host::SceneObject* cards = Host::SceneObject::Create("Cards");
    auto* story = cards->AddComponent<Views::StoryChipView>();
    auto* code = cards->AddComponent<Views::CodeChipView>();
    auto* quest = cards->AddComponent<Views::QuestItemMapItemView>();
    // Story and code get a root each, because both use the same template and each look goes under
    // its own view's root.
    story->ModelRoot = &Host::SceneObject::Create("StoryRoot", &cards->transform())->transform();
    code->ModelRoot = &Host::SceneObject::Create("CodeRoot", &cards->transform())->transform();
    story->DefaultTemplate = look;
    code->DefaultTemplate = look;
    // Enabled by hand, since no frame runs here. This has to come after the roots and templates
    // are set and before the look under the code view's root is fetched below. The quest view has
    // neither root nor template and must get through the call as well.
    story->OnManagedEnable();
    code->OnManagedEnable();
    quest->OnManagedEnable();
    // Switches off the code view's look alone. That the story view still says "shown yes" proves
    // the two do not share one object, though they came from the same template.
    code->ModelRoot->GetChild(0)->sceneObject().SetActive(false);
    // The views are held by their common base type, so the names expected here must come from each
    // object's real type.
    const struct {
        const Views::ItemLookView* view;
        const char* name;
        const char* values;
    } cases[] = {
        {story, "StoryChipView", "look CardLook, shown yes"},
        {code, "CodeChipView", "look CardLook, shown no"},
        {quest, "QuestItemMapItemView", "look none, shown no"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ViewRecords::Describe(*c.view, name, values)) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(values, c.values);
    }
    // Disabling is called by hand too, with the story view's look still in place under its root.
    story->OnManagedDisable();
}

} // namespace
} // namespace ViewRecordsTests
