#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/views/MobViews.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

namespace SpringHeroTests {
namespace {

using namespace InteractionTests;
using Models::Mobs::SpringModel;
namespace Views = Assets::Scripts::LevelObjects::Views;

// The hero walking into a spring of the content's template, held on the floor, is hit with physical 1 by it
// in every step the two touch.
TEST_F(InteractionTest, TheHeroTouchingASpringTakesPhysicalInEveryStep) {
    Load(HardyHeroDefinition());
    auto& spring = Place<SpringModel>("mobs/SpringModel", "Spring", 8.0f, 1.0f);
    // It leaves the floor at 0: it stays on it.
    spring.SetMoveSpeed(0.0f);
    Start();
    Hold(InputAction::MoveRight);
    ASSERT_LT(TickUntilHit(), 200) << "the hero never reached the spring";
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        hero->mLastTakenDamage.reset();
        Tick();
        ASSERT_TRUE(hero->DamageInfo().has_value());
        EXPECT_EQ(hero->DamageInfo()->DamageType, Common::DamageType::Physical);
        EXPECT_FLOAT_EQ(hero->DamageInfo()->Value, SpringModel::mDamage);
        EXPECT_EQ(hero->DamageInfo()->Source, static_cast<Common::IDamageSource*>(&spring));
    }
}

// The spring's view follows the spring's machine through a handle of its own while it is enabled: the
// machine outlives the spring's own handle while the view holds one, and the view lets go on its disable.
TEST_F(InteractionTest, TheSpringViewHoldsAHandleOnTheSpringsMachineWhileEnabled) {
    Load(HardyHeroDefinition());
    auto& spring = Place<SpringModel>("mobs/SpringModel", "Spring", 12.0f, 1.0f);
    auto* view = spring.sceneObject().GetComponent<Views::SpringView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Model, &spring);
    Start();
    ASSERT_NE(view->Machine(), nullptr);
    EXPECT_FLOAT_EQ(view->Machine()->GetFloat("MoveSpeed").Get(), spring.GetMoveSpeed());
    view->OnManagedDisable();
    EXPECT_EQ(view->Machine(), nullptr);
    view->OnManagedEnable();
    ASSERT_NE(view->Machine(), nullptr);
    spring.TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, 0.25f, nullptr));
    EXPECT_FLOAT_EQ(view->Machine()->GetFloat("PhysicalDamage").Get(), 0.25f) << "the spring's own machine";
}

} // namespace
} // namespace SpringHeroTests
