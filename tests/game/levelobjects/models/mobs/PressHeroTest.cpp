#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "nodus/physics/PxBody.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PressHeroTests {
namespace {

using namespace InteractionTests;
using Models::Mobs::PressModel;

// The hero room with a press of the content's template over the hero, whose head is at 2: the plate's face
// starts at 3.
class PressHeroTest : public InteractionTest {
protected:
    ~PressHeroTest() override {
        if (mReader) mReader->Dispose();
    }

    PressModel& Up() {
        Load(HardyHeroDefinition());
        auto& press = Place<PressModel>("mobs/PressModel", "Press", 6.0f, 3.5f);
        Start();
        mReader = level->SmScene()->GetMachine(mReaderTarget, press);
        mReader->GetFloat("ReloadTime").Set(0.0f);
        press.OnHighMoveOnPort();
        return press;
    }
    bool FreeWay() const { return mReader->GetBool("FreeWay").Get(); }
    bool EnemyExist() const { return mReader->GetBool("EnemyExist").Get(); }

private:
    struct Reader : Nodus::Object {
    } mReaderTarget;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mReader;
};

// The plate coming down on the hero's head squeezes it against the floor: in the step of that first contact
// the hero takes pressure 1 from the press, which holds it with a body under it and finds the way free. Held
// in the strip under the plate, the hero is no new target: the next time the plate is stopped the way is not
// free, and the hero takes nothing more.
TEST_F(PressHeroTest, TheHeroUnderThePlateTakesPressureOnceAndIsHeld) {
    PressModel& press = Up();
    Tick();
    EXPECT_TRUE(EnemyExist());
    EXPECT_TRUE(press.GetEnemyInViewAreaState()) << "the eyes learn it from the press";
    int steps = 0;
    while (!press.Press()->GetLocalHit(Nodus::Direction2::Bottom) && steps < 200) {
        EXPECT_FALSE(hero->DamageInfo().has_value()) << "nothing before the contact";
        Tick();
        ++steps;
    }
    ASSERT_TRUE(press.Press()->GetLocalHit(Nodus::Direction2::Bottom));
    EXPECT_NEAR(press.Press()->GlobalBounds.MinY, 2.0f, 1e-4f) << "on the hero's head";
    ASSERT_TRUE(hero->DamageInfo().has_value());
    EXPECT_EQ(hero->DamageInfo()->DamageType, Common::DamageType::Pressure);
    EXPECT_EQ(hero->DamageInfo()->Value, 1.0f);
    EXPECT_EQ(hero->DamageInfo()->Source, &press);
    EXPECT_EQ(press.HeldModel(), hero);
    ASSERT_NE(press.Compensator(), nullptr);
    EXPECT_NEAR(press.Compensator()->GlobalBounds.MaxY, 1.0f, 1e-4f) << "under the hero's feet";
    EXPECT_TRUE(FreeWay());

    // Marks the hit, so a second one would show.
    hero->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 0.0f, nullptr));
    for (int i = 0; i < 2 && FreeWay(); ++i) Tick();
    EXPECT_FALSE(FreeWay());
    EXPECT_TRUE(press.Press()->GetLocalHit(Nodus::Direction2::Bottom));
    EXPECT_EQ(hero->DamageInfo()->DamageType, Common::DamageType::Physical) << "no second blow";
    EXPECT_EQ(press.HeldModel(), hero);
}

} // namespace
} // namespace PressHeroTests
