/*
 * Checks the play screen's stats part against a running level: the timer text, the row of item
 * icons, the loot counter with its pulse, and the label for a found secret. Tests reach the part
 * through Stats(), which brings the level up, so it has to come before any use of the hero. While
 * the part is shown, inventory changes made through the hero appear in it without a further call
 * or frame. The pulse and the label's fade move on only when Frame() runs the engine loop.
 */
#include "support/HeroFixture.h"

#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace StatsPartTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using HeroTests::HeroMisc::EquipmentInventoryItem;
using HeroTests::HeroMisc::InventoryItem;
using HeroTests::HeroMisc::KeyInventoryItem;

// The hero room's play screen with the content's stats part: an item row 500 wide.
class StatsPartTest : public HeroTests::HeroTest {
protected:
    // Called once at the start of a test, which then keeps the reference: Up() has to run before
    // the level can be followed to its game panel.
    UI::UIGameStatsPart& Stats() {
        Up();
        UI::UIGameStatsPart* stats = level->UIPart()->GamePanel->StatsPart;
        EXPECT_NE(stats, nullptr);
        return *stats;
    }
    // The item must have an icon, since IconOf gives null for one without, such as a key already
    // removed.
    static float X(UI::UIGameStatsPart& stats, const InventoryItem* item) {
        return stats.IconOf(item)->RectTransform->anchoredPosition.x;
    }
    // The effect's enabled flag tells whether a pulse is running: Activate turns it on, and the
    // effect turns itself off when its duration is over.
    static bool Pulsing(UI::UIGameStatsPart& stats) { return stats.CurrencyScaleEffect->enabled(); }
    void Frame(float seconds) { engine.loop().RunFrame(seconds); }
};

TEST_F(StatsPartTest, TheTimerShowsMinutesModulo100AndIsRewrittenOnlyWhenTheSecondChanges) {
    UI::UIGameStatsPart& stats = Stats();
    Host::Text& text = *stats.ElapsedTimeTxt;
    struct Case {
        int seconds;
        const char* shown;
    };
    // There is no hours field: 5999 is 99 * 60 + 59 and shows 99:59, while 6000 is 100 minutes and
    // wraps to 00:00. The row with 59 has to stay last, because the check after the loop repeats
    // that second.
    const Case cases[] = {{75, "01:15"}, {6000, "00:00"}, {5999, "99:59"}, {600, "10:00"}, {59, "00:59"}};
    for (const Case& c : cases) {
        stats.ShowElapsedSeconds(c.seconds);
        EXPECT_EQ(text.text, c.shown) << c.seconds;
    }
    // A text the timer would not produce makes a write visible: a rewrite would put 00:59 back.
    text.text = "kept";
    stats.ShowElapsedSeconds(59);
    EXPECT_EQ(text.text, "kept") << "the same second writes nothing";
}

TEST_F(StatsPartTest, IconsKeepTheirSpacingWhileTheyFitSqueezeToTheRightMarginAndCloseGaps) {
    UI::UIGameStatsPart& stats = Stats();
    std::vector<InventoryItem*> keys;
    // Room 500 - 20 - 80 = 400: five icons 90 apart fit, six are squeezed to 80 so the last ends at 490.
    const std::vector<std::vector<float>> rows = {
        {10}, {10, 100}, {10, 100, 190}, {10, 100, 190, 280}, {10, 100, 190, 280, 370}, {10, 90, 170, 250, 330, 410}};
    for (const auto& row : rows) {
        keys.push_back(hero->AddToInventory(std::make_unique<KeyInventoryItem>()));
        ASSERT_EQ(stats.IconCount(), row.size());
        // All icons are checked after each addition because a new one can move the earlier ones.
        // The step is the smaller of 90 and 400 / (n - 1): five icons would allow 100 and take 90,
        // six get 80, which shifts the second icon from 100 to 90.
        for (std::size_t i = 0; i < row.size(); ++i) EXPECT_FLOAT_EQ(X(stats, keys[i]), row[i]) << row.size();
    }
    hero->RemoveFromInventory(keys[1]);
    ASSERT_EQ(stats.IconCount(), 5u);
    EXPECT_EQ(stats.IconOf(keys[1]), nullptr);
    const float closed[] = {10, 100, 190, 280, 370};
    // The remaining items keep their order, and with five icons the step widens from 80 back to
    // 90, so the third key moves from 170 to 100.
    const InventoryItem* left[] = {keys[0], keys[2], keys[3], keys[4], keys[5]};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(X(stats, left[i]), closed[i]);

    hero->AddToInventory(std::make_unique<EquipmentInventoryItem>(3));
    EXPECT_EQ(stats.IconCount(), 5u) << "loot has no icon";
}

TEST_F(StatsPartTest, OneIconInARowNarrowerThanAnIconStaysAtTheMargin) {
    UI::UIGameStatsPart& stats = Stats();
    // The room is now 50 - 20 - 80 = -50. A single icon has no gap to share that out over, so it
    // must not be pulled left of the margin.
    stats.LootRoot->sizeDelta.x = 50;
    const InventoryItem* key = hero->AddToInventory(std::make_unique<KeyInventoryItem>());
    EXPECT_FLOAT_EQ(X(stats, key), 10.0f);
}

TEST_F(StatsPartTest, TheCounterPulsesOnLootButNotWhileTheShowRebuildsAndStillAfterAPause) {
    UI::UIGameStatsPart& stats = Stats();
    InventoryItem* loot = hero->AddToInventory(std::make_unique<EquipmentInventoryItem>(2));
    EXPECT_EQ(stats.CurrencyTxt->text, "2");
    EXPECT_TRUE(Pulsing(stats));
    const InventoryItem* key = hero->AddToInventory(std::make_unique<KeyInventoryItem>());
    UI::UIGameStatsPanel_LootItemView* icon = stats.IconOf(key);
    // Half a second outlasts the 0.1 second pulse, so a pulse seen later must have been started
    // anew.
    Frame(0.5f);
    ASSERT_FALSE(Pulsing(stats));

    // Covered and shown again, as the pause panel does.
    stats.OnDeactivate();
    // The count goes from 2 to 3 while nothing follows it, so OnShow has to read it afresh.
    loot->IncreaseCount(1);
    EXPECT_EQ(stats.CurrencyTxt->text, "2") << "covered, the counter follows nothing";
    stats.OnShow();
    EXPECT_EQ(stats.CurrencyTxt->text, "3");
    EXPECT_FALSE(Pulsing(stats)) << "the rebuild on show does not pulse";
    EXPECT_EQ(stats.IconOf(key), icon) << "an item with an icon keeps it";
    EXPECT_EQ(stats.IconCount(), 1u);
    hero->AddToInventory(std::make_unique<EquipmentInventoryItem>(4));
    EXPECT_EQ(stats.CurrencyTxt->text, "7");
    EXPECT_TRUE(Pulsing(stats));
}

TEST_F(StatsPartTest, ThePulseReaches1Point2InHalfItsDurationAndOneWithoutDurationEndsAtOnce) {
    UI::UIScaleEffect& pulse = *Stats().CurrencyScaleEffect;
    // Pairs of time and expected scale. The pulse is linear both ways: at 0.025 it is 1 + 0.2 *
    // 0.025 / 0.05 = 1.1, and past its end the scale stays at 1.
    const float at[][2] = {{0, 1}, {0.025f, 1.1f}, {0.05f, 1.2f}, {0.075f, 1.1f}, {0.1f, 1}, {0.3f, 1}};
    for (const auto& c : at) EXPECT_NEAR(pulse.ScaleAt(c[0]), c[1], 1e-5f) << c[0];

    pulse.Activate();
    Frame(0.05f);
    EXPECT_NEAR(pulse.Transform->localScale().x, 1.2f, 1e-5f);
    Frame(0.05f);
    EXPECT_NEAR(pulse.Transform->localScale().y, 1.0f, 1e-5f);
    EXPECT_FALSE(pulse.enabled());

    // A zero duration gives nothing to divide the elapsed time by, yet the first frame must leave
    // the scale at 1 and end the effect.
    pulse.Duration = 0.0f;
    pulse.Activate();
    Frame(0.01f);
    EXPECT_EQ(pulse.Transform->localScale().z, 1.0f);
    EXPECT_FALSE(pulse.enabled());
}

TEST_F(StatsPartTest, TheSecretLabelIsFullForTwoSecondsThenFadesOverOne) {
    UI::UIGameStatsPart& stats = Stats();
    UI::UIGameStatsPart_SecretFoundLabel& label = *stats.SecretFoundLabel;
    ASSERT_FALSE(label.NestedControls.empty());
    Host::Graphic& image = *label.NestedControls[0];
    // Alpha starts at 0 so that full alpha can only come from showing the label.
    image.color = {0.2f, 0.4f, 0.6f, 0.0f};
    stats.ShowSecretFoundLabel({});
    // Quarter-second frames.
    const struct {
        int frames;
        float alpha;
        bool shown;
    } steps[] = {{4, 1.0f, true}, {4, 1.0f, true}, {1, 0.75f, true}, {2, 0.25f, true}, {1, 0.25f, false}};
    // The frames add up over the steps: 4 and 8 are 1 and 2 seconds at full alpha, 9 are 2.25
    // seconds and 0.75, 11 are 2.75 seconds and 0.25. The twelfth, at 3 seconds, hides the label
    // without writing alpha again, so 0.25 stays.
    for (const auto& step : steps) {
        for (int i = 0; i < step.frames; ++i) Frame(0.25f);
        EXPECT_NEAR(image.color.a, step.alpha, 1e-4f);
        EXPECT_EQ(label.sceneObject().activeSelf(), step.shown);
    }
    EXPECT_FLOAT_EQ(image.color.r, 0.2f) << "the colour keeps";
}

} // namespace
} // namespace StatsPartTests
