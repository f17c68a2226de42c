#include "support/HeroFixture.h"

#include "game/effects/AnimationEventListener.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/levelobjects/views/HeroViewChillingVariantsChanger.h"
#include "host/animation/AnimationClip.h"
#include "host/animation/Animator.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace HeroTests {
namespace {

using Assets::Scripts::LevelObjects::Views::HeroView;
using Assets::Scripts::LevelObjects::Views::HeroViewChillingVariantsChanger;

constexpr float Frame = 1.0f / 64.0f;

// The hero room's hero with its idle scenes; frames of 1/64 s; a journal of the scenes begun and ended with
// the frame they came in.
class HeroIdleTest : public HeroTest {
protected:
    HeroViewChillingVariantsChanger& Idle() {
        engine.loop().SetFrameLength(Frame);
        Up();
        view = hero->View;
        changer = view->HeroViewChillingVariantsChanger;
        EXPECT_NE(changer, nullptr);
        mStart = changer->OnVariantChangedStart.Subscribe([this] {
            const auto& active = changer->ActiveVariant();
            started.push_back({frame, active.IsDeep, active.Clip, active.GenericClip});
        });
        mEnd = changer->OnVariantChangedEnd.Subscribe([this] { ended.push_back(frame); });
        mBreak = changer->OnBreak.Subscribe([this] { ++breaks; });
        return *changer;
    }
    // Frames counted from the start of chilling.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            ++frame;
        }
    }
    void Chill() {
        frame = 0;
        hero->OnChillingStart.Raise();
    }
    float Seconds(int frames) const { return static_cast<float>(frames) * Frame; }

    struct Begun {
        int frame;
        bool deep;
        const Host::AnimationClip* clip;
        const Host::AnimationClip* generic;
    };
    HeroView* view = nullptr;
    HeroViewChillingVariantsChanger* changer = nullptr;
    std::vector<Begun> started;
    std::vector<int> ended;
    int breaks = 0;
    int frame = 0;

private:
    Nodus::Subscription mStart;
    Nodus::Subscription mEnd;
    Nodus::Subscription mBreak;
};

// The first light scene comes 3 or 4 idle loops in, one to three of them before the deep one, each over the
// light placeholder, none twice running; the deep one comes over the deep placeholder after the figure turned
// out of the level plane, and the routine ends there.
TEST_F(HeroIdleTest, LightScenesSpacedByIdleLoopsComeBeforeOneDeepScene) {
    HeroViewChillingVariantsChanger& idle = Idle();
    const float loop = idle.Idle->length;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        started.clear();
        ended.clear();
        Chill();
        Run(static_cast<int>(40.0f / Frame));
        EXPECT_FALSE(idle.Running());
        ASSERT_GE(started.size(), 2u);
        ASSERT_LE(started.size(), 4u);
        const Begun& first = started.front();
        EXPECT_FALSE(first.deep);
        EXPECT_GE(Seconds(first.frame), 3.0f * loop - Frame);
        EXPECT_LE(Seconds(first.frame), 4.0f * loop + 2.0f * Frame);
        for (std::size_t i = 0; i + 1 < started.size(); ++i) {
            EXPECT_FALSE(started[i].deep) << i;
            EXPECT_EQ(started[i].generic, idle.GenericLight) << i;
            if (i > 0) {
                EXPECT_NE(started[i].clip, started[i - 1].clip) << "never twice running";
            }
        }
        EXPECT_EQ(ended.size(), started.size() - 1) << "each light scene ends, the deep one plays on";
        EXPECT_TRUE(started.back().deep);
        EXPECT_EQ(started.back().generic, idle.GenericDeep);
        EXPECT_TRUE(view->Animator->IsTriggerSet("DeepChill"));
        EXPECT_EQ(view->ControllerInstance(0)->Get(idle.GenericDeep), started.back().clip);
        // Turned to look out of the level, toward negative depth.
        EXPECT_LT(hero->transform().right().z, -0.99f);
        hero->transform().SetRotation(Host::Quaternion::identity());
    }
    EXPECT_EQ(breaks, 0);
}

// The deep scene's prop comes out at the clip event half-way through and goes when the hero moves again, the
// triggers reset; a death stops the scenes without a break.
TEST_F(HeroIdleTest, ThePropComesOutAtTheClipEventAndGoesAtTheBreak) {
    HeroViewChillingVariantsChanger& idle = Idle();
    ASSERT_EQ(idle.DeepVariantsWithEmptyHands.size(), 1u);
    const auto& deep = idle.DeepVariantsWithEmptyHands.front();
    ASSERT_NE(deep.AdditionalObject, nullptr);
    ASSERT_EQ(deep.Clip->events().size(), 1u);
    EXPECT_FLOAT_EQ(deep.Clip->events()[0].time, 0.5f * deep.Clip->length);
    EXPECT_EQ(deep.Clip->events()[0].functionName, "Invoke");
    EXPECT_EQ(deep.Clip->events()[0].stringParameter, "Chilling");
    for (const auto& light : idle.LightVariantsWithEmptyHands) EXPECT_TRUE(light.Clip->events().empty());

    Chill();
    Run(static_cast<int>(40.0f / Frame));
    ASSERT_TRUE(idle.ActiveVariant().IsDeep);
    EXPECT_FALSE(deep.AdditionalObject->activeSelf());
    idle.ChillEventListener->Invoke("Something else");
    EXPECT_FALSE(deep.AdditionalObject->activeSelf());
    idle.ChillEventListener->Invoke("Chilling");
    EXPECT_TRUE(deep.AdditionalObject->activeSelf());
    hero->OnChillingEnd.Raise();
    EXPECT_EQ(breaks, 0) << "the routine had ended: nothing to break";

    Chill();
    Run(static_cast<int>(2.0f / Frame));
    view->Animator->SetTrigger("Chill");
    deep.AdditionalObject->SetActive(true);
    hero->OnChillingEnd.Raise();
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(deep.AdditionalObject->activeSelf());
    EXPECT_FALSE(view->Animator->IsTriggerSet("Chill"));
    EXPECT_FALSE(view->Animator->IsTriggerSet("DeepChill"));

    Chill();
    Run(static_cast<int>(2.0f / Frame));
    const Assets::Scripts::LevelObjects::Models::Common::DamageSourceInfo hit(
        Assets::Scripts::LevelObjects::Models::Common::DamageType::Physical, 1.0f, nullptr);
    hero->OnStartDestruction.Raise(&hit);
    EXPECT_FALSE(idle.Running());
    hero->OnChillingEnd.Raise();
    EXPECT_EQ(breaks, 1) << "a death stops without a break";
}

// A weapon in hand draws the next scenes from the lists with a weapon; empty lists give no scene, said once.
TEST_F(HeroIdleTest, AWeaponInHandDrawsFromTheGunListsAndAnEmptyListGivesNothing) {
    HeroViewChillingVariantsChanger& idle = Idle();
    hero->AddToInventory(std::make_unique<HeroMisc::FermaGunInventoryItem>());
    ASSERT_EQ(view->ActiveControllerIndex(), 1);
    Chill();
    Run(static_cast<int>(40.0f / Frame));
    ASSERT_GE(started.size(), 2u);
    for (const Begun& begun : started) {
        const auto& list = idle.GetVariants(begun.deep, 1);
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const auto& v) { return v.Clip == begun.clip; }));
    }
    EXPECT_EQ(view->ControllerInstance(1)->Get(idle.GenericDeep), started.back().clip);

    started.clear();
    idle.LightVariantsHandsWithGun.clear();
    idle.DeepVariantsHandsWithGun.clear();
    view->OnControllerChanged.Raise();
    const auto errors = [this] {
        int count = 0;
        for (const LogEntry& entry : Logs(Host::LogKind::Error))
            count += entry.message.find("Idle variants of object named Chilling has an empty") == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(errors(), 0);
    Chill();
    Run(static_cast<int>(40.0f / Frame));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(errors(), 1);
}

} // namespace
} // namespace HeroTests
