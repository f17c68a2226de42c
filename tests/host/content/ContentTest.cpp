/*
 * Loads scenes, templates and assets through the engine and checks how the results are wired:
 * fields hold the authored values, references reach the right objects, and bad content fails with
 * a message that can be traced. The fixtures register the sample types before a test body runs,
 * because content names its types by string. One group of tests works on the HostSample scene and
 * the HostSampleCrate template, while the other writes its own files first and then loads them.
 * Many checks compare pointers rather than values, since what matters is whether two routes lead
 * to the same object or to separate copies.
 */
#include "support/HostFixture.h"
#include "support/SampleTypes.h"

#include "host/content/Instantiate.h"
#include "host/content/PathReferences.h"
#include "host/content/ResourceRequest.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"

#include <stdexcept>

namespace HostTests {
namespace {

using Host::SceneObject;
using Host::Vector3;

// Positions and angles come out of rotation arithmetic, so each axis gets a small absolute
// tolerance instead of an exact comparison.
void ExpectVector(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class ContentTest : public HostTest {
protected:
    // Registration has to come before the first load: a type name that the class table doesn't
    // know makes loading throw.
    ContentTest() { DeclareSampleTypes(engine.classes()); }
    SceneObject& Find(Host::Scene& scene, const std::string& path) {
        // The path starts below the first root object, so that root is not named in it:
        // "Targets/Goal" is a child of a child of the root. The scene must have at least one root.
        Host::Transform* found = scene.GetRootObjects().front()->transform().Find(path);
        // Throwing lets the helper return a reference, and a wrong path ends the test with its
        // name instead of a null dereference.
        if (!found) throw std::runtime_error("missing " + path);
        return found->sceneObject();
    }
};

TEST_F(ContentTest, ASceneLoadsWithItsObjectsFieldsAndReferencesResolved) {
    Host::Scene& scene = *engine.scenes().LoadScene("HostSample");
    SceneObject& level = *scene.GetRootObjects().front();
    SceneObject& goal = Find(scene, "Targets/Goal");
    SceneObject& hidden = Find(scene, "Targets/Hidden");
    SceneObject& placed = Find(scene, "PlacedCrate");

    ExpectVector(goal.transform().position(), {4, 2, 0});
    // The angles are compared number by number, so an equal turn written as -90 instead of 270
    // would fail here.
    ExpectVector(goal.transform().localEulerAngles(), {0, 180, 270});
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(hidden.tag(), "Secret");
    EXPECT_EQ(hidden.layer(), 5);
    // A component's enabled flag is separate from its object's active flag, so both are checked.
    EXPECT_FALSE(hidden.GetComponent<SampleMarker>()->enabled());

    auto* spawner = level.GetComponent<SampleSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->count(), 3);
    EXPECT_EQ(spawner->speed(), 2.5f);
    EXPECT_EQ(spawner->weights(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(spawner->target(), &goal);
    // The goal carries two components of one type, so a reference to either must record which one
    // it means, not just the type. The size is asserted because the lines below index the list.
    const auto markers = goal.GetComponents<SampleMarker>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(spawner->goalMarker(), markers[0]);
    EXPECT_EQ(spawner->secondMarker(), markers[1]);
    EXPECT_EQ(spawner->secondMarker()->Label(), "second");
    // A reference to an object described after the one that holds it.
    EXPECT_EQ(markers[1]->Partner(), placed.GetComponent<SampleMarker>());

    // Loading the template by name after the scene gives the very pointer the spawner already
    // holds: the reference shares the template and does not make an instance of it.
    SceneObject* crateTemplate = engine.resources().LoadTemplate("HostSampleCrate");
    EXPECT_EQ(spawner->crateTemplate(), crateTemplate);

    // The authored instance keeps its own name and takes the override; its inner references are its own.
    ExpectVector(placed.transform().localPosition(), {5, 0, 0});
    auto* crate = placed.GetComponent<SampleMarker>();
    EXPECT_EQ(crate->Label(), "placed");
    SceneObject& lid = placed.transform().GetChild(0)->sceneObject();
    // Crate and lid point at each other, so at least one of the two references can be filled in
    // only once both markers exist.
    EXPECT_EQ(crate->Partner(), lid.GetComponent<SampleMarker>());
    EXPECT_EQ(lid.GetComponent<SampleMarker>()->Partner(), crate);
    // The override belongs to the instance alone; "placed" must not have been written through to
    // the template that other instances are made from.
    EXPECT_EQ(crateTemplate->GetComponent<SampleMarker>()->Label(), "crate");
}

TEST_F(ContentTest, ATemplateInstancesWithCloneAppendedAndItsOwnReferences) {
    SceneObject* crateTemplate = engine.resources().LoadTemplate("HostSampleCrate");
    ASSERT_NE(crateTemplate, nullptr);
    // A template is in no scene and counts as inactive, and its components have not been awakened.
    EXPECT_EQ(crateTemplate->scene(), nullptr);
    EXPECT_FALSE(crateTemplate->activeInHierarchy());
    EXPECT_EQ(crateTemplate->GetComponent<SampleMarker>()->awakeCount, 0);

    SceneObject* parent = SceneObject::Create("Parent");
    // The parent stands off the origin to show that the position passed below is a world position:
    // the copy ends at (1, 2, 3), not at (11, 2, 3).
    parent->transform().SetPosition({10, 0, 0});
    SceneObject* first =
        Host::Instantiate(*crateTemplate, {1, 2, 3}, Host::Quaternion::Euler(0, 0, 90), &parent->transform());
    SceneObject* second = Host::Instantiate(*crateTemplate);
    EXPECT_EQ(first->name(), "HostSampleCrate(Clone)");
    // The suffix is added to whatever name the source has, so copying a copy stacks it.
    EXPECT_EQ(Host::Instantiate(*first)->name(), "HostSampleCrate(Clone)(Clone)");
    // Reports name a copy of a copy as its template does.
    EXPECT_EQ(Host::Cloner::NameWithoutClones(Host::Instantiate(*first)->name()), "HostSampleCrate");
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    ExpectVector(first->transform().position(), {1, 2, 3});
    ExpectVector(first->transform().localEulerAngles(), {0, 0, 90});
    // The lid is half a unit up the crate's own Y, which the turn points along -X.
    SceneObject& lid = first->transform().GetChild(0)->sceneObject();
    // Worked through: the offset (0, 0.5, 0) turned 90 degrees about Z is (-0.5, 0, 0), and added
    // to (1, 2, 3) it gives (0.5, 2, 3).
    ExpectVector(lid.transform().position(), {0.5f, 2, 3});

    auto* crate = first->GetComponent<SampleMarker>();
    // No frame has run yet, so the single awakening happened before Instantiate returned.
    EXPECT_EQ(crate->awakeCount, 1);
    EXPECT_EQ(crate->Partner(), lid.GetComponent<SampleMarker>());
    EXPECT_EQ(lid.GetComponent<SampleMarker>()->Partner(), crate);
    // Two instances must not share inner objects, or a change to one would show in the other.
    EXPECT_NE(second->GetComponent<SampleMarker>()->Partner(), crate->Partner());
    EXPECT_EQ(engine.resources().LoadTemplate("HostSampleCrate"), crateTemplate);

    // Templates stay as authored.
    Host::Transform& templateLid = *crateTemplate->transform().GetChild(0);
    // The hierarchy is guarded in each direction: moving a child out of the template, moving an
    // object into it and creating an object inside it.
    EXPECT_THROW(templateLid.SetParent(&parent->transform()), std::logic_error);
    EXPECT_THROW(first->transform().SetParent(&crateTemplate->transform()), std::logic_error);
    EXPECT_THROW(SceneObject::Create("Extra", &crateTemplate->transform()), std::logic_error);
    // Unlike the calls above, this one does not throw. A frame is run so that a destruction put
    // off to its end would have happened before the template is looked up again.
    Host::Destroy(crateTemplate);
    RunFrames(1);
    EXPECT_EQ(engine.resources().LoadTemplate("HostSampleCrate"), crateTemplate);
    // One child also shows that the refused calls changed nothing before they threw.
    EXPECT_EQ(crateTemplate->transform().childCount(), 1u);
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u);
}

TEST_F(ContentTest, CopiesOfSceneObjectsKeepReferencesThatPointOutside) {
    Host::Scene& scene = *engine.scenes().LoadScene("HostSample");
    SceneObject& targets = Find(scene, "Targets");
    // The copy goes under the same parent as the original and must end at the same world position.
    SceneObject* copy = Host::Instantiate(targets, targets.transform().parent(), true);
    ExpectVector(copy->transform().position(), targets.transform().position());
    SceneObject& copiedGoal = copy->transform().Find("Goal")->sceneObject();
    auto* copiedSecond = copiedGoal.GetComponents<SampleMarker>()[1];
    // Its partner lies outside the copied tree, so the copy points at the same one.
    EXPECT_EQ(copiedSecond->Partner(), Find(scene, "PlacedCrate").GetComponent<SampleMarker>());
    EXPECT_EQ(copiedSecond->Label(), "second");
    // The object's own inactive state is copied along with the tree.
    EXPECT_FALSE(copy->transform().Find("Hidden")->sceneObject().activeSelf());

    auto* spawner = scene.GetRootObjects().front()->GetComponent<SampleSpawner>();
    // Instancing a component copies the whole object it sits on and returns the matching component
    // of the copy, which is why the new object is named after the level.
    SampleSpawner* spawnerCopy = Host::Instantiate(*spawner);
    EXPECT_EQ(spawnerCopy->sceneObject().name(), "Level(Clone)");
    // Here the goal lies inside the copied tree, so the reference moves to the copied goal. The
    // crate template lies outside it, so that reference stays as it was.
    EXPECT_EQ(spawnerCopy->target(),
              &spawnerCopy->sceneObject().transform().Find("Targets/Goal")->sceneObject());
    EXPECT_EQ(spawnerCopy->crateTemplate(), spawner->crateTemplate());
}

TEST_F(ContentTest, UnregisteredComponentsCannotBeCopied) {
    // The class is deliberately left out of the class table, which is where copying learns a
    // component's fields.
    class Unregistered : public Host::SceneComponent {};
    SceneObject* object = SceneObject::Create("Object");
    object->AddComponent<Unregistered>();
    EXPECT_THROW(Host::Instantiate(*object), std::logic_error);
    // The one root is the original object: a copy that fails halfway must leave nothing behind in
    // the scene.
    EXPECT_EQ(engine.scenes().activeScene()->rootCount(), 1u);
}

class ResourcesTest : public TempContentTest {
protected:
    ResourcesTest() { DeclareSampleTypes(engine.classes()); }
};

// An asset type with a plain list, a reference to another asset and a reference to a template.
// Tests must call Declare before they load a file of this type.
class SampleDefines : public Host::Asset {
public:
    std::vector<std::string> mNames;
    Host::TextAsset* mMachine = nullptr;
    SceneObject* mPrefab = nullptr;
    static void Declare(Host::ClassTable& table) {
        // These strings are the keys that a file uses under "fields"; a key without a match here
        // makes the load fail.
        table.Class<SampleDefines>("SampleDefines")
            .Field("mNames", &SampleDefines::mNames)
            .Field("mMachine", &SampleDefines::mMachine)
            .Field("mPrefab", &SampleDefines::mPrefab);
    }
};

TEST_F(ResourcesTest, AssetsLoadByNameOnceAndByType) {
    SampleDefines::Declare(engine.classes());
    Write("machines/hero.txt", "state Idle\n");
    // The length is given because the data begins with a zero byte; built from the bare literal,
    // the string would be empty.
    Write("data/blob.bytes", std::string("\x00\x01\xff", 3));
    // The template has no "name" of its own, so its root takes the file's name, Box.
    Write("templates/Box.json",
          R"({"components": [{"type": "HostSampleMarker", "fields": {"mLabel": "box"}}]})");
    Write(
        "defines/levels.asset",
        R"({"type": "SampleDefines", "fields": {"mNames": ["a", "b"], "mMachine": {"asset": "machines/hero"},
              "mPrefab": {"template": "Box"}}})");

    Host::Resources& resources = engine.resources();
    auto* hero = resources.Load<Host::TextAsset>("machines/hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->text(), "state Idle\n");
    EXPECT_EQ(hero->name(), "hero");
    // With or without its extension, the name leads to the same loaded object.
    EXPECT_EQ(resources.Load<Host::TextAsset>("machines/hero.txt"), hero);
    auto* blob = resources.Load<Host::TextAsset>("data/blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(blob->bytes().begin(), blob->bytes().end()),
              (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));

    auto* defines = resources.Load<SampleDefines>("defines/levels");
    ASSERT_NE(defines, nullptr);
    EXPECT_EQ(defines->mNames, (std::vector<std::string>{"a", "b"}));
    // References inside an asset go through the same store as direct loads, so they yield the same
    // pointers, whether the target was loaded before the asset, as hero was, or is asked for
    // afterwards, as Box is.
    EXPECT_EQ(defines->mMachine, hero);
    SceneObject* box = resources.LoadTemplate("Box");
    EXPECT_EQ(defines->mPrefab, box);
    EXPECT_EQ(box->name(), "Box");

    // A wrong type or a missing name gives null and does not throw; exceptions are kept for
    // content that exists but is malformed.
    EXPECT_EQ(resources.Load<Host::TextAsset>("defines/levels"), nullptr);
    EXPECT_EQ(resources.LoadAsset("machines/missing"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("Missing"), nullptr);
}

// Asked in one frame, the loads are done at its end: found, missing and malformed alike, the last with the
// host's text; a name loaded already needs no frame.
TEST_F(ResourcesTest, AsynchronousLoadsAreDoneAtTheEndOfTheFrameTheyWereAskedIn) {
    SampleDefines::Declare(engine.classes());
    Write("machines/hero.txt", "state Idle\n");
    // A number where mNames needs a list makes the file malformed.
    Write("defines/broken.asset", R"({"type": "SampleDefines", "fields": {"mNames": 3}})");
    Host::Resources& resources = engine.resources();

    Host::ResourceRequest& hero = resources.LoadAssetAsync("machines/hero");
    Host::ResourceRequest& missing = resources.LoadAssetAsync("machines/missing");
    Host::ResourceRequest& broken = resources.LoadAssetAsync("defines/broken");
    for (const Host::ResourceRequest* request : {&hero, &missing, &broken}) {
        EXPECT_FALSE(request->isDone()) << request->name();
        // A null asset means nothing until isDone is true, so callers have to check that first.
        EXPECT_EQ(request->asset(), nullptr) << request->name();
    }
    RunFrames(1);
    for (const Host::ResourceRequest* request : {&hero, &missing, &broken})
        EXPECT_TRUE(request->isDone()) << request->name();
    ASSERT_NE(hero.asset(), nullptr);
    EXPECT_EQ(hero.asset(), resources.LoadAsset("machines/hero"));
    EXPECT_FALSE(hero.failure());
    EXPECT_EQ(missing.asset(), nullptr);
    // Missing and malformed both end with a null asset; only the failure tells them apart.
    EXPECT_FALSE(missing.failure());
    EXPECT_EQ(broken.asset(), nullptr);
    // This has to be an assertion that stops the test, since rethrowing an empty exception pointer
    // is undefined.
    ASSERT_TRUE(broken.failure());
    try {
        std::rethrow_exception(broken.failure());
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("broken.asset"), std::string::npos) << e.what();
    }

    const Host::ResourceRequest& again = resources.LoadAssetAsync("machines/hero.txt");
    EXPECT_TRUE(again.isDone());
    EXPECT_EQ(again.asset(), hero.asset());
}

TEST_F(ResourcesTest, MalformedContentFailsNamingTheFileAndTheObject) {
    SampleDefines::Declare(engine.classes());
    // One malformed file: where it is written, its content, the name to load it by, and a piece of
    // text the error must contain.
    struct Case {
        const char* file;
        const char* text;
        const char* load;
        const char* expected;
    };
    // Cases without a "name", such as C, also show that the error falls back to the name taken
    // from the file. E includes itself, which would recurse without end if it were not detected.
    const Case cases[] = {
        {"templates/A.json",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})", "A",
         "object 'B': unknown component type 'Nope'"},
        {"templates/C.json", R"({"components": [{"type": "HostSampleMarker", "fields": {"mLabl": "x"}}]})",
         "C", "object 'C': the type 'HostSampleMarker' has no field 'mLabl'"},
        {"templates/D.json", R"({"name": "D", "colour": 3})", "D", "unknown key \"colour\" in an object"},
        {"templates/E.json", R"({"template": "E"})", "E", "contains an instance of itself"},
        {"templates/F.json",
         R"({"components": [{"type": "HostSampleMarker", "fields": {"mPartner": {"object": "G"}}}]})", "F",
         "no object at 'G'"},
        {"defines/bad.asset", R"({"type": "SampleDefines", "fields": {"mNames": "a"}})", "defines/bad",
         "field 'mNames': expected a list"},
        {"defines/worse.asset", R"({"type": "HostSampleMarker"})", "defines/worse", "unknown asset type"},
    };
    for (const Case& c : cases) {
        Write(c.file, c.text);
        try {
            if (std::string(c.file).starts_with("templates/"))
                engine.resources().LoadTemplate(c.load);
            else
                engine.resources().LoadAsset(c.load);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The file is checked as well as the reason, since the reason alone doesn't tell an
            // author where to look.
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace HostTests

namespace HostTests {
namespace {

// A component's place is found through the object it sits on. With no such object there is nothing
// to describe, so Write must throw instead of following the missing link.
TEST_F(ContentTest, AReferenceToAComponentOnNoObjectIsRefusedNotFollowed) {
    Host::PathReferences references(engine);
    SampleMarker loose; // never attached to an object
    EXPECT_THROW(references.Write(&loose), std::invalid_argument);
}

} // namespace
} // namespace HostTests
