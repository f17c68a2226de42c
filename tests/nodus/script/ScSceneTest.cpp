/*
 * Checks how named events lead to scripts. A region event looks its name up in one of the scene's
 * pools and appends the scripts it finds to the check list; Update moves that list on to the
 * action list and makes the last script moved the current one. The trigger object registers this
 * current script in pools of its own. Other tests cover script names, trigger kinds and the debug
 * message action.
 */
#include "nodus/base/Exceptions.h"
#include "nodus/script/ScAction.h"
#include "nodus/script/ScControl.h"
#include "nodus/script/ScScene.h"
#include "nodus/script/ScTrigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Nodus::Script {
namespace {

// Adds nothing to its base; the tests tell scripts apart by their addresses.
class TestScript : public ScControl {};

using Controls = std::vector<ScControl*>;

TEST(ScSceneTest, ASecondScriptOfANameFailsAndKeepsTheFirst) {
    ScScene scene;
    TestScript first;
    TestScript second;
    scene.AddScript("door", first);
    EXPECT_THROW(scene.AddScript("door", second), ArgumentException);
    EXPECT_EQ(scene.FindScript("door"), &first);
    scene.AddScript("gate", second);
    EXPECT_EQ(scene.FindScript("gate"), &second);
    EXPECT_EQ(scene.FindScript("none"), nullptr);
}

TEST(ScSceneTest, RegionTriggersFillTheCheckListOnceAndUpdateMovesItOn) {
    ScScene scene;
    TestScript a;
    TestScript b;
    TestScript c;
    scene.entersRegionPool().Add("hall", &a);
    scene.entersRegionPool().Add("hall", &b);
    scene.entersRegionPool().Add("hall", &a);
    scene.leavesRegionPool().Add("hall", &c);
    scene.leavesRegionPool().Add("yard", &b);

    scene.OnUnitEntersRegion("hall");
    scene.OnUnitEntersRegion("hall");
    EXPECT_EQ(scene.checkList(), (Controls{&a, &b}));
    // The yard event finds b, which the list already holds, so the two leave events add only c, at
    // the end.
    scene.OnUnitLeavesRegion("yard");
    scene.OnUnitLeavesRegion("hall");
    scene.OnUnitEntersRegion("nowhere");
    EXPECT_EQ(scene.checkList(), (Controls{&a, &b, &c}));
    EXPECT_TRUE(scene.actionList().empty());

    scene.Update();
    EXPECT_TRUE(scene.checkList().empty());
    EXPECT_EQ(scene.actionList(), (Controls{&a, &b, &c}));
    EXPECT_EQ(scene.CurrentControl(), &c);

    // The action list is never run or emptied: a second pass appends again.
    scene.OnUnitEntersRegion("hall");
    // Duplicates are dropped in the check list but not here: {a, b, c} is followed by {a, b}.
    scene.Update();
    EXPECT_EQ(scene.actionList(), (Controls{&a, &b, &c, &a, &b}));
    EXPECT_EQ(scene.CurrentControl(), &b);
}

TEST(ScSceneTest, UpdateOfAnEmptyCheckListKeepsTheCurrentScript) {
    ScScene scene;
    TestScript a;
    scene.entersRegionPool().Add("hall", &a);
    scene.OnUnitEntersRegion("hall");
    scene.Update();
    // The check list is empty by now, so this call must neither clear the current script nor
    // append a again.
    scene.Update();
    EXPECT_EQ(scene.CurrentControl(), &a);
    EXPECT_EQ(scene.actionList(), (Controls{&a}));
}

TEST(ScPoolTest, InsertToAppendsWhatTheListLacksAndIgnoresUnknownNames) {
    ScPool pool;
    TestScript a;
    TestScript b;
    TestScript c;
    pool.Add("x", &a);
    pool.Add("x", &b);
    pool.Add("x", &b);
    EXPECT_TRUE(pool.Contains("x"));
    EXPECT_FALSE(pool.Contains("y"));
    ASSERT_NE(pool.Find("x"), nullptr);
    EXPECT_EQ(*pool.Find("x"), (Controls{&a, &b}));

    Controls list{&c, &b};
    // b is there already and keeps its place; only a is appended, so {c, b} becomes {c, b, a}.
    pool.InsertTo("x", list);
    EXPECT_EQ(list, (Controls{&c, &b, &a}));
    pool.InsertTo("y", list);
    EXPECT_EQ(list, (Controls{&c, &b, &a}));
    // Asking for an unknown name must not leave an empty entry behind.
    EXPECT_FALSE(pool.Contains("y"));
}

TEST(ScTriggerObjTest, RegistersTheCurrentScriptIntoItsOwnPools) {
    ScScene scene;
    TestScript a;
    scene.entersRegionPool().Add("hall", &a);
    scene.OnUnitEntersRegion("hall");
    // Update is what makes a the current script, the one that the trigger object registers below.
    scene.Update();
    ASSERT_EQ(scene.CurrentControl(), &a);

    ScTriggerObj& triggers = scene.triggerObj();
    triggers.UnitEntersRegion("cellar");
    triggers.UnitLeavesRegion("attic");
    triggers.ChangeVariable("score");
    ASSERT_NE(triggers.entersRegionPool().Find("cellar"), nullptr);
    EXPECT_EQ(*triggers.entersRegionPool().Find("cellar"), (Controls{&a}));
    EXPECT_FALSE(triggers.entersRegionPool().Contains("attic"));
    ASSERT_NE(triggers.leavesRegionPool().Find("attic"), nullptr);
    EXPECT_EQ(*triggers.leavesRegionPool().Find("attic"), (Controls{&a}));
    // Not the scene's pools.
    EXPECT_FALSE(scene.entersRegionPool().Contains("cellar"));
    EXPECT_FALSE(scene.leavesRegionPool().Contains("attic"));
    EXPECT_FALSE(scene.changeVariablePool().Contains("score"));
    // An event of the scene looks in the scene's own pools, so a name known only to the trigger
    // object brings up no script.
    scene.OnUnitEntersRegion("cellar");
    EXPECT_TRUE(scene.checkList().empty());
    EXPECT_EQ(&scene.actionObj().scene(), &scene);
}

TEST(ScActionTest, DebugMessageWritesOneLineToStandardOutput) {
    ScActionsDebugMessage action("door opened");
    EXPECT_EQ(action.type(), ScTypeAction::DebugMessage);
    testing::internal::CaptureStdout();
    // Kept and checked after the capture has ended, so that a failure message goes to the real
    // output and not into the captured text.
    const bool done = action.Execute();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "door opened\n");
    EXPECT_TRUE(done);
}

TEST(ScTriggerTest, EachTriggerCarriesItsKind) {
    EXPECT_EQ(ScEventChangeVariable("score").type(), ScTypeTrigger::ChangeVariable);
    const ScTriggerUnitEntersRegion enters("hall");
    EXPECT_EQ(enters.type(), ScTypeTrigger::UnitEntersRegion);
    EXPECT_EQ(enters.regionName(), "hall");
    const ScTriggerUnitLeavesRegion leaves("yard");
    EXPECT_EQ(leaves.type(), ScTypeTrigger::UnitLeavesRegion);
    EXPECT_EQ(leaves.regionName(), "yard");
    // Pins the number itself, so an enumerator put in before it that shifts the value fails here.
    EXPECT_EQ(static_cast<int>(ScTypeTrigger::EndLoadScene), 6);
    EXPECT_EQ(ScTrigger(ScTypeTrigger::UnitCreation).type(), ScTypeTrigger::UnitCreation);

    TestScript script;
    script.AddAction(std::make_unique<ScActionsDebugMessage>("one"));
    script.AddAction(std::make_unique<ScActionsDebugMessage>("two"));
    ASSERT_EQ(script.actions().size(), 2u);
    // The cast is unchecked; it holds because the second action added above is of this type.
    EXPECT_EQ(static_cast<const ScActionsDebugMessage&>(*script.actions()[1]).message(), "two");
}

} // namespace
} // namespace Nodus::Script
