/*
 * Checks how a level finds its objects by label and by type, and that an object's World() leads to
 * the same lookups and destroy queue. Each test builds a small scene, calls BringUp and then asks.
 * For a label that nothing carries FindObject gives null and GetObject throws, while a label on an
 * object of the wrong type makes both throw.
 */
#include "support/LevelFixture.h"

#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace GameplayTests {
namespace {

using Lookups = LevelTest;

// Letter case and a trailing space both count. Of the two Twins the one inside Group wins although
// it lies deeper, because Group comes before the other Twin under the root.
TEST_F(Lookups, LabelsAreFoundExactlyAndFirstInSceneOrder) {
    Host::SceneObject* group = Host::SceneObject::Create("Group", &root->transform());
    TraceModel& nested = AddTrace("Twin", group);
    AddTrace("Twin");
    AddTrace("Other");
    BringUp();

    EXPECT_EQ(level->FindObject<TraceModel>("Twin"), &nested);
    EXPECT_EQ(level->GetObject<Common::ILabel>("Twin"), &nested);
    EXPECT_EQ(level->FindObject<TraceModel>("twin"), nullptr);
    EXPECT_EQ(level->FindObject<TraceModel>("Twin "), nullptr);
    EXPECT_EQ(level->FindObject<TraceModel>("Missing"), nullptr);
}

// Lookups made before a change find what the scene holds after it.
TEST_F(Lookups, LabelLookupsFollowTheSceneAfterEarlierLookups) {
    Host::SceneObject* group = Host::SceneObject::Create("Group", &root->transform());
    TraceModel& lever = AddTrace("Lever", group);
    TraceModel& door = AddTrace("Door");
    TraceModel& spare = AddTrace("Spare");
    // Created without a parent, so an object moved below it leaves the root's subtree.
    Host::SceneObject* outside = Host::SceneObject::Create("Outside");
    BringUp();
    TraceModel* late = nullptr;
    struct Change {
        const char* name;
        std::function<void()> apply;
        const char* label;
        // Points to a pointer so that the expected object is read after apply has run: late is
        // still null when the table is built and is set by its own row.
        TraceModel* const* found;
    };
    TraceModel* const none = nullptr;
    TraceModel* const doorFound = &door;
    TraceModel* const spareFound = &spare;
    TraceModel* const leverFound = &lever;
    // The rows build on each other and must stay in this order. Spare can take "Door" only after
    // door has become "Gate", and once spare is destroyed "Door" finds nothing, since door still
    // carries "Gate".
    const Change changes[] = {
        {"as brought up", [] {}, "Door", &doorFound},
        {"relabelled: found by its new label", [&] { door.SetLabel("Gate"); }, "Gate", &doorFound},
        {"relabelled: not by its old one", [] {}, "Door", &none},
        {"another takes the freed label", [&] { spare.SetLabel("Door"); }, "Door", &spareFound},
        {"its group switched off", [&] { group->SetActive(false); }, "Lever", &none},
        {"its group switched on", [&] { group->SetActive(true); }, "Lever", &leverFound},
        {"moved out of the root", [&] { lever.transform().SetParent(&outside->transform()); }, "Lever", &none},
        {"moved back", [&] { lever.transform().SetParent(&root->transform()); }, "Lever", &leverFound},
        {"made after the first lookups", [&] { late = &AddTrace("Late"); }, "Late", &late},
        {"destroyed", [&] {
             // This call only queues the request; the Tick after it carries it out.
             level->World().DestroyObject(&spare);
             Tick();
             // The host takes the object away at the end of the frame.
             engine.loop().RunFrame();
         }, "Door", &none},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_EQ(level->FindObject<TraceModel>(c.label), *c.found) << c.name;
        // Nothing changed since the line before, so a repeated lookup must give the same answer as
        // the first one after the change.
        EXPECT_EQ(level->FindObject<TraceModel>(c.label), *c.found) << c.name << ", looked up again";
    }
    // Were late still null, its row would have passed by comparing null with null.
    EXPECT_NE(late, nullptr);
}

// An object's world is its level's own machinery: what it queues there the level carries out.
TEST_F(Lookups, ObjectsReachTheLevelsWorldOnceRegistered) {
    TraceModel& lever = AddTrace("Lever");
    EXPECT_EQ(lever.World(), nullptr);
    BringUp();

    // ASSERT, because the lines below call through this pointer.
    ASSERT_EQ(lever.World(), &level->World());
    EXPECT_EQ(lever.World()->GetObject<TraceModel>("Lever"), &lever);
    std::vector<Common::IModel*> announced;
    level->OnObjectDestroy.Add([&](Common::IModel* model) { announced.push_back(model); });
    lever.World()->DestroyObject(&lever);
    // The request shows at once: the object is marked and gone from AllModels. Its Disable call
    // and the announcement are checked after the step that works off the queue.
    EXPECT_TRUE(level->IsDestroyObject(&lever));
    EXPECT_TRUE(level->AllModels().empty());
    Tick();
    EXPECT_EQ(announced, std::vector<Common::IModel*>{&lever});
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"Lever:Disable"});
}

TEST_F(Lookups, LabelLookupsFailWithTheirTexts) {
    AddTrace("Lever");
    BringUp();

    try {
        level->GetObject<TraceModel>("Door7");
        ADD_FAILURE() << "a missing label was found";
    } catch (const Nodus::Exception& e) {
        EXPECT_STREQ(e.what(), "Door7 object not found");
    }
    EXPECT_THROW(level->GetObject<HeroModel>("Lever"), Nodus::InvalidCastException);
    // Null stands for a missing label only; a found object of another type is an error for
    // FindObject too.
    EXPECT_THROW(level->FindObject<HeroModel>("Lever"), Nodus::InvalidCastException);
}

// The script sits beside the root, directly under the level. FindObject by type reaches it there,
// whereas GetObjects without a given root searches the root alone and finds no TraceSecondary.
TEST_F(Lookups, TypeLookupsSearchTheLevelTheRootOrTheGivenRoot) {
    Host::SceneObject* script = Host::SceneObject::Create("Script", &level->transform());
    auto* beside = script->AddComponent<TraceSecondary>();
    Host::SceneObject* group = Host::SceneObject::Create("Group", &root->transform());
    TraceModel& a = AddTrace("A", group);
    TraceModel& b = AddTrace("B");
    TraceModel& hidden = AddTrace("Hidden", group);
    hidden.sceneObject().SetActive(false);
    BringUp();

    EXPECT_EQ(level->FindObject<TraceSecondary>(), beside);
    EXPECT_EQ(level->FindObject<TraceModel>(), &a);

    // Starts with a stale entry to show that GetObjects replaces the contents and does not append.
    // Hidden is also inactive, so it must not come back as a result.
    std::vector<TraceModel*> found{&hidden};
    level->GetObjects(found);
    EXPECT_EQ(found, (std::vector<TraceModel*>{&a, &b}));
    level->GetObjects(group, found);
    EXPECT_EQ(found, std::vector<TraceModel*>{&a});
    // The cast picks the overload that takes a component as the place to search. The component's
    // own object is included, so b is found.
    level->GetObjects(static_cast<const Host::SceneComponent*>(&b), found);
    EXPECT_EQ(found, std::vector<TraceModel*>{&b});
    std::vector<TraceSecondary*> secondaries{beside};
    level->GetObjects(secondaries);
    EXPECT_TRUE(secondaries.empty());
}

} // namespace
} // namespace GameplayTests
