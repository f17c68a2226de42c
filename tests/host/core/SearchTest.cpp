/*
 * Checks how components are found by type in a tree of objects, and what scene observers are told.
 * The search tests share one tree of labelled components and mostly compare labels, so the order
 * of the matches counts as well as the matches themselves. The observer tests attach local
 * observers to the current engine, cause changes or send notices directly, and detach the
 * observers before these go out of scope.
 */
#include "support/HostFixture.h"

#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/SceneObservers.h"

namespace HostTests {
namespace {

using Host::SceneObject;

// Not derived from SceneComponent, so a search for it must recognise components by an interface
// they implement beside their component base.
class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

// Can be found as Tagged, as ILabelled or as a plain component. The label is fixed at construction
// and tells the matches apart.
class Tagged : public Host::SceneComponent, public ILabelled {
public:
    explicit Tagged(std::string label) : mLabel(std::move(label)) {}
    std::string Label() const override { return mLabel; }

private:
    std::string mLabel;
};

// Adds only a type: searches for Tagged or ILabelled match it too, while a search for Special
// leaves the plain Tagged ones out.
class Special : public Tagged {
public:
    using Tagged::Tagged;
};

// Has no label, so it must be passed over between "a" and "b" in searches for ILabelled.
class Other : public Host::SceneComponent {};

std::vector<std::string> Labels(const std::vector<ILabelled*>& found) {
    std::vector<std::string> out;
    for (const ILabelled* l : found) out.push_back(l->Label());
    return out;
}

class SearchTest : public HostTest {
protected:
    // root [a, Other, b]
    //   child [c(Special)]
    //     grandchild [d]
    //   hidden (inactive) [e]
    //     inner [f]
    //   last [g]
    void SetUp() override {
        root = SceneObject::Create("Root");
        root->AddComponent<Tagged>("a");
        root->AddComponent<Other>();
        root->AddComponent<Tagged>("b");
        child = SceneObject::Create("Child", &root->transform());
        child->AddComponent<Special>("c");
        grandchild = SceneObject::Create("Grandchild", &child->transform());
        grandchild->AddComponent<Tagged>("d");
        SceneObject* hidden = SceneObject::Create("Hidden", &root->transform());
        hidden->AddComponent<Tagged>("e");
        SceneObject* inner = SceneObject::Create("Inner", &hidden->transform());
        inner->AddComponent<Tagged>("f");
        // Only Hidden's own flag is cleared. Inner was active when built and is now inactive
        // through its parent alone, so searches must look at the state in the hierarchy.
        hidden->SetActive(false);
        SceneObject* last = SceneObject::Create("Last", &root->transform());
        last->AddComponent<Tagged>("g");
        innerObject = inner;
    }

    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SceneObject* grandchild = nullptr;
    SceneObject* innerObject = nullptr;
};

TEST_F(SearchTest, ChildrenAreSearchedDepthFirstInSceneOrder) {
    // The whole hidden branch is left out, both "e" and "f", and the walk goes on to "g" behind
    // it.
    EXPECT_EQ(Labels(root->GetComponentsInChildren<ILabelled>()),
              (std::vector<std::string>{"a", "b", "c", "d", "g"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<ILabelled>(true)),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(Labels(child->GetComponentsInChildren<ILabelled>()), (std::vector<std::string>{"c", "d"}));
    // The starting object gets no exception: being inactive, it is skipped with its own component
    // unless inactive ones are asked for.
    EXPECT_TRUE(innerObject->GetComponentsInChildren<ILabelled>().empty());
    EXPECT_EQ(innerObject->GetComponentsInChildren<ILabelled>(true).size(), 1u);

    // Starts with two null entries to show that the call replaces the contents of the vector;
    // appending would give a size of three.
    std::vector<Special*> specials{nullptr, nullptr};
    root->GetComponentsInChildren(specials);
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0]->Label(), "c");
}

TEST_F(SearchTest, SingleSearchesTakeTheFirstMatch) {
    EXPECT_EQ(root->GetComponent<ILabelled>()->Label(), "a");
    EXPECT_EQ(root->GetComponents<Tagged>().size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Special>()->Label(), "c");
    // GetComponent looks at the object itself only; the Special sits on its parent.
    EXPECT_EQ(grandchild->GetComponent<Special>(), nullptr);
    // The search through children begins with the object's own components, so the root's Other is
    // the match.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), root->GetComponent<Other>());
    EXPECT_EQ(innerObject->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(innerObject->GetComponentInChildren<Tagged>(true)->Label(), "f");
}

TEST_F(SearchTest, ParentsAreSearchedFromTheObjectUp) {
    // The search upwards also begins at the object: "d" is its own, "c" lies one step up, and
    // Other two steps up at the root.
    EXPECT_EQ(grandchild->GetComponentInParent<ILabelled>()->Label(), "d");
    EXPECT_EQ(grandchild->GetComponentInParent<Special>()->Label(), "c");
    EXPECT_EQ(grandchild->GetComponentInParent<Other>(), root->GetComponent<Other>());
    // Inactive objects on the way up only count when asked for.
    EXPECT_EQ(innerObject->GetComponentInParent<ILabelled>()->Label(), "a");
    EXPECT_EQ(innerObject->GetComponentInParent<ILabelled>(true)->Label(), "f");
}

// Hears what enters a scene, by the objects' and components' names.
class EnteringLog final : public Host::ISceneObserver {
public:
    void OnEnterScene(SceneObject& object) override { Heard.push_back("object " + object.name()); }
    void OnComponentAdded(Host::SceneComponent& component) override {
        Heard.push_back("component on " + component.sceneObject().name());
    }
    void OnComponentActivated(Host::SceneComponent& component) override {
        Heard.push_back("activated on " + component.sceneObject().name());
    }
    std::vector<std::string> Heard;
};

// An observer of entries only is told nothing of activations.
class EntriesOnly final : public Host::ISceneObserver {
public:
    void OnEnterScene(SceneObject&) override { ++Heard; }
    void OnComponentAdded(Host::SceneComponent&) override { ++Heard; }
    int Heard = 0;
};

// An observer hears of each tree adopted by a scene or by an object in one, moves within the scene too, and
// of components added to objects in a scene; a copy once, as a whole, though built object by object outside
// the scene; nothing once the observer is removed.
class SceneObserversTest : public HostTest {};

TEST_F(SceneObserversTest, ObserversHearWhatEntersAScene) {
    EnteringLog log;
    Host::Engine::Current().sceneObservers().Add(log);
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", &root->transform());
    child->AddComponent<Other>();
    // Moving to the top of the same scene counts as entering again, hence the second "object
    // Child".
    child->transform().SetParent(nullptr);
    // The child has left the root by now, so the copy is a single object, reported once under its
    // clone name.
    Host::Instantiate(*root);
    Host::Engine::Current().sceneObservers().Remove(log);
    // The observer has been removed, so neither this object nor its component may appear in the
    // log.
    SceneObject::Create("Unheard")->AddComponent<Other>();
    EXPECT_EQ(log.Heard, (std::vector<std::string>{"object Root", "object Child", "component on Child", "object Child",
                                                   "object Root(Clone)"}));
}

// A component turning active is told to each observer then attached, as often as it turns.
TEST_F(SceneObserversTest, ObserversHearWhatTurnsActive) {
    // Object and component are made before the observers are attached, so their entry is not heard
    // and the counts below come from activations alone.
    SceneObject* object = SceneObject::Create("Lamp");
    auto* lamp = object->AddComponent<Other>();
    EnteringLog log;
    EntriesOnly entries;
    Host::Engine::Current().sceneObservers().Add(log);
    Host::Engine::Current().sceneObservers().Add(entries);
    Host::SceneObservers::TellActivated(*lamp);
    Host::SceneObservers::TellActivated(*lamp);
    Host::Engine::Current().sceneObservers().Remove(log);
    // Reaches only the second observer, which does not override the activation call: the log stays
    // at two entries and the counter at zero.
    Host::SceneObservers::TellActivated(*lamp);
    Host::Engine::Current().sceneObservers().Remove(entries);
    EXPECT_EQ(log.Heard, (std::vector<std::string>{"activated on Lamp", "activated on Lamp"}));
    EXPECT_EQ(entries.Heard, 0);
}

} // namespace
} // namespace HostTests
