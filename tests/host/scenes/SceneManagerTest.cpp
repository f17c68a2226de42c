/*
 * Checks how scenes are created, loaded, unloaded and searched through the engine's SceneManager.
 * Loads and unloads return a SceneOperation that makes progress only as the tests run frames,
 * while requests that cannot start give a null operation and a logged error. The tests follow
 * objects through the active scene, the persistent scene and teardown, using Ref to see whether an
 * object still exists. Sample component types have to be declared before scene content that names
 * them is loaded, which the fixtures do in their constructors.
 */
#include "support/HostFixture.h"
#include "support/SampleTypes.h"

#include "host/core/Scene.h"
#include "host/scenes/SceneManager.h"
#include "host/scenes/SceneOperation.h"

#include <stdexcept>

namespace HostTests {
namespace {

using Host::Scene;
using Host::SceneObject;
using Host::SceneOperation;

class SceneManagerTest : public HostTest {
protected:
    SceneManagerTest() { DeclareSampleTypes(engine.classes()); }
    Host::SceneManager& scenes() { return engine.scenes(); }
};

TEST_F(SceneManagerTest, ObjectsAreMadeInTheActiveScene) {
    Scene* untitled = scenes().activeScene();
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->name(), "Untitled");
    Scene* other = scenes().CreateScene("Other");
    EXPECT_TRUE(other->isLoaded());
    // Scene names are unique among the scenes that exist, and the persistent scene's name is
    // reserved, so both calls throw instead of returning a second scene.
    EXPECT_THROW(scenes().CreateScene("Other"), std::invalid_argument);
    EXPECT_THROW(scenes().CreateScene(Host::SceneManager::PersistentSceneName), std::invalid_argument);

    SceneObject::Create("InUntitled");
    EXPECT_TRUE(scenes().SetActiveScene(other));
    SceneObject* made = SceneObject::Create("InOther");
    EXPECT_EQ(made->scene(), other);
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(untitled->rootCount(), 1u);
    // The persistent scene cannot become the active one; the refused call leaves the earlier
    // choice in place.
    EXPECT_FALSE(scenes().SetActiveScene(&scenes().persistentScene()));
    EXPECT_EQ(scenes().activeScene(), other);
}

TEST_F(SceneManagerTest, ALoadAdvancesFrameByFrameAndWakesTheObjectsWhenDone) {
    scenes().SetObjectsPerFrame(2);
    SceneOperation* load = scenes().LoadSceneAsync("HostSample");
    ASSERT_NE(load, nullptr);
    Scene& scene = load->scene();
    EXPECT_TRUE(scene.IsValid());
    EXPECT_FALSE(scene.isLoaded());
    EXPECT_EQ(scenes().GetSceneByName("HostSample"), &scene);
    int completions = 0;
    // Registered before a frame has run, so the callback is still to come; the counter later shows
    // that it came exactly once.
    load->OnCompleted([&](SceneOperation& op) {
        ++completions;
        EXPECT_EQ(op.progress(), 1.0f);
    });

    // Five object descriptions (a template instance is one), two per frame, then a frame of activation.
    std::vector<float> progress;
    // The bound of 10 ends the loop if the load never finishes. Inside it the root count stays 0,
    // because loaded objects join the scene only in the activation frame.
    while (!load->isDone() && progress.size() < 10) {
        EXPECT_EQ(scene.rootCount(), 0u);
        engine.loop().RunFrame();
        progress.push_back(load->progress());
    }
    // The vectors compare floats exactly, so the expected values are computed instead of written
    // as rounded decimals. Loading fills the first 0.9: 2 of 5 gives 0.36, 4 of 5 gives 0.72, the
    // fifth gives 0.9, and activation makes it 1.
    EXPECT_EQ(progress, (std::vector<float>{0.9f * 2 / 5, 0.9f * 4 / 5, 0.9f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(scene.isLoaded());
    ASSERT_EQ(scene.rootCount(), 1u);
    // The argument true includes components on inactive objects, which gives 5; the default leaves
    // out the "hidden" one and gives 4.
    auto markers = scene.FindComponents<SampleMarker>(true);
    ASSERT_EQ(markers.size(), 5u);
    // Awoken with the scene; the inactive object's component is not.
    EXPECT_EQ(markers[0]->awakeCount, 1);
    EXPECT_EQ(scene.FindComponents<SampleMarker>().size(), 4u);
    for (SampleMarker* m : markers) EXPECT_EQ(m->awakeCount, m->Label() == "hidden" ? 0 : 1) << m->Label();
}

TEST_F(SceneManagerTest, AnUnloadTakesAFrameAndDestroysTheObjectsWithTheirHooks) {
    Scene* scene = scenes().LoadScene("HostSample");
    SceneObject* root = scene->GetRootObjects().front();
    AddProbe(*root, journal, "P");
    Host::Ref<SceneObject> rootRef(root);
    // Drops what the probe wrote when it was added, so the journal holds just the unload frame.
    journal.clear();

    SceneOperation* unload = scenes().UnloadSceneAsync(scene);
    ASSERT_NE(unload, nullptr);
    // Asking again while the unload is pending returns the same operation and does not start a
    // second one.
    EXPECT_EQ(scenes().UnloadSceneAsync(scene), unload);
    EXPECT_FALSE(unload->isDone());
    // The scene still lives through this frame's updates and is torn down after LateUpdate, which
    // is why the update hooks stand before OnDisable and OnDestroy in the journal.
    engine.loop().RunFrame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(scene->IsValid());
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(scenes().GetSceneByName("HostSample"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"P:Start", "P:FixedUpdate", "P:Update", "P:LateUpdate",
                                                 "P:OnDisable", "P:OnDestroy"}));
}

TEST_F(SceneManagerTest, TheLastLoadedSceneAndMissingScenesAreRefused) {
    EXPECT_EQ(scenes().UnloadSceneAsync(scenes().activeScene()), nullptr);
    EXPECT_EQ(scenes().LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_THROW(scenes().LoadScene("NoSuchScene"), std::runtime_error);
    // One error for each refusal above; the LoadScene that throws logs as well.
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 3u);
    EXPECT_EQ(scenes().sceneCount(), 1u);

    SceneOperation* load = scenes().LoadSceneAsync("HostSample");
    // A scene that is still loading cannot be unloaded.
    EXPECT_EQ(scenes().UnloadSceneAsync(&load->scene()), nullptr);
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsOutliveTheirSceneAndCanMoveBack) {
    Scene* first = scenes().CreateScene("First");
    scenes().SetActiveScene(first);
    SceneObject* kept = SceneObject::Create("Kept");
    SceneObject* child = SceneObject::Create("Child", &kept->transform());
    SceneObject* lost = SceneObject::Create("Lost");
    Host::Ref<SceneObject> lostRef(lost);
    Host::DontDestroyOnLoad(kept);
    // Child is not a root and has already moved along with its parent, so this call changes
    // nothing; the two calls together log one warning.
    Host::DontDestroyOnLoad(child);
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
    EXPECT_EQ(kept->scene(), &scenes().persistentScene());
    EXPECT_EQ(child->scene(), &scenes().persistentScene());

    // First is the active scene here. Its unload is accepted because Untitled is still loaded, and
    // Untitled becomes active afterwards.
    scenes().UnloadSceneAsync(first);
    engine.loop().RunFrame();
    EXPECT_FALSE(lostRef);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_EQ(scenes().activeScene()->name(), "Untitled");

    Scene* next = scenes().CreateScene("Next");
    scenes().MoveObjectToScene(*kept, *next);
    EXPECT_EQ(child->scene(), next);
    EXPECT_EQ(scenes().persistentScene().rootCount(), 0u);
    // Only roots can be moved on their own; a child follows its parent, as the move of Kept just
    // showed.
    EXPECT_THROW(scenes().MoveObjectToScene(*child, *next), std::invalid_argument);
}

class MakesAnObjectWhenDestroyed : public Host::SceneComponent {
protected:
    // The new object carries the same component, so if it landed in the scene being torn down, its
    // own destruction would make yet another one.
    void OnDestroy() override { SceneObject::Create("Leftover")->AddComponent<MakesAnObjectWhenDestroyed>(); }
};

TEST_F(SceneManagerTest, ObjectsMadeWhileTheActiveSceneUnloadsGoToTheNextScene) {
    Scene* untitled = scenes().activeScene();
    Scene* level = scenes().CreateScene("Level");
    scenes().SetActiveScene(level);
    SceneObject::Create("Maker")->AddComponent<MakesAnObjectWhenDestroyed>();
    scenes().UnloadSceneAsync(level);
    engine.loop().RunFrame();
    EXPECT_EQ(scenes().activeScene(), untitled);
    ASSERT_EQ(untitled->rootCount(), 1u);
    EXPECT_EQ(untitled->GetRootObjects()[0]->name(), "Leftover");
    EXPECT_TRUE(untitled->GetRootObjects()[0]->activeInHierarchy());
}

class BrokenSceneTest : public TempContentTest {
protected:
    BrokenSceneTest() { DeclareSampleTypes(engine.classes()); }
};

TEST_F(BrokenSceneTest, AFailingLoadEndsWithAnErrorAndAnInvalidScene) {
    // The JSON is well formed and only a field has the wrong type, so the load starts and fails
    // while objects are built. The two files below are refused up front with a null operation.
    Write(
        "scenes/Broken.json",
        R"({"objects": [{"name": "A", "components": [{"type": "HostSampleMarker", "fields": {"mLabel": 5}}]}]})");
    Write("scenes/NotJson.json", "{");
    Write("scenes/NoObjects.json", R"({"things": []})");

    SceneOperation* load = engine.scenes().LoadSceneAsync("Broken");
    ASSERT_NE(load, nullptr);
    RunFrames(2);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->scene().IsValid());
    EXPECT_NE(load->error().find("object 'A': HostSampleMarker field 'mLabel': expected a string"),
              std::string::npos)
        << load->error();
    EXPECT_EQ(engine.scenes().GetSceneByName("Broken"), nullptr);

    EXPECT_EQ(engine.scenes().LoadSceneAsync("NotJson"), nullptr);
    EXPECT_EQ(engine.scenes().LoadSceneAsync("NoObjects"), nullptr);
    // One error per broken scene, whether it failed at the start or during the load.
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 3u);
    EXPECT_EQ(engine.scenes().sceneCount(), 1u);
}

TEST_F(SceneManagerTest, FindWithTagTakesTheFirstActiveObjectInSceneOrder) {
    Host::SceneObject* first = Host::SceneObject::Create("First");
    Host::SceneObject* deep = Host::SceneObject::Create("Deep", &Host::SceneObject::Create("Inner", &first->transform())->transform());
    Host::SceneObject* second = Host::SceneObject::Create("Second");
    EXPECT_EQ(engine.scenes().FindWithTag("Player"), nullptr);
    second->SetTag("Player");
    // Deep is tagged after Second yet found first: the search goes down through First and Inner
    // before it reaches the next root, whatever the order of tagging.
    deep->SetTag("Player");
    EXPECT_EQ(engine.scenes().FindWithTag("Player"), deep);
    // Deep keeps its tag and its own active flag but is inactive through its ancestor, so the
    // search passes on to Second.
    first->SetActive(false);
    EXPECT_EQ(engine.scenes().FindWithTag("Player"), second);
    second->SetActive(false);
    EXPECT_EQ(engine.scenes().FindWithTag("Player"), nullptr);
    EXPECT_EQ(engine.scenes().FindWithTag("Untagged"), nullptr);
}

} // namespace
} // namespace HostTests
