/*
 * Runs the darkness fade and four small widgets against a host engine and checks the visible
 * results: alpha, active flags, scale, angle, text and logged errors. The fade and the highlight
 * are stepped by a counted number of frames, so elapsed time is frames divided by 60. The other
 * widgets react within the call that changes them, so their tests run no frames. The two fixtures
 * build on the shared host fixture, while the last test sets up its own engine because it needs a
 * chosen version string.
 */
#include "support/HostFixture.h"

#include "game/core/ApplicationController.h"
#include "game/core/GameState.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/widgets/UIBuildVersionInfo.h"
#include "game/core/ui/widgets/UIHighlightBtnAnimation.h"
#include "game/core/ui/widgets/UIIndicator.h"
#include "game/core/ui/widgets/UIInventoryItemDatabase.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Version.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Assets::Scripts::Core::UI;
using Assets::Scripts::Core::ApplicationController;

// The fade on the application's clock: frames of 1/60 s of unscaled time.
class DarknessTest : public HostTests::HostTest {
protected:
    // The object is made inactive before its components are added, so the tests can see the fade
    // switch it on. Red, green and blue get distinct non-zero values so that a fade overwriting
    // more than alpha would be noticed.
    DarknessTest() {
        Host::SceneObject::Create("ApplicationController")->AddComponent<ApplicationController>();
        Host::SceneObject* object = Host::SceneObject::Create("Darkness");
        object->SetActive(false);
        overlay = object->AddComponent<Host::Image>();
        overlay->color = {0.1f, 0.2f, 0.3f, 0.0f};
        fade = object->AddComponent<UIDarknessEffect>();
        fade->OverAllScreenImage = overlay;
    }

    // Frames until the fade stops, at most the limit.
    int FramesToStop(int limit = 1000) {
        // Returns 0 if the fade has already stopped. A fade that never ends returns the limit
        // instead of hanging, and that value then fails the upper bounds in the callers.
        int frames = 0;
        while (fade->IsFading() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
    bool Shown() const { return fade->sceneObject().activeSelf(); }

    // As a member, this is constructed before the constructor body runs, so the scope is in place
    // when the controller is created.
    Assets::Scripts::Core::GameStateScope state;
    Host::Image* overlay = nullptr;
    UIDarknessEffect* fade = nullptr;
};

TEST_F(DarknessTest, AtSpeedTwoThePlungeTakesHalfASecond) {
    fade->SetChangingSpeed(2.0f);
    fade->PlungeIntoDarkness();
    EXPECT_TRUE(Shown());
    // 15 frames are 0.25 s; at speed 2 that gives darkness 0.5, and the remaining 0.5 takes
    // another 0.25 s.
    RunFrames(15);
    EXPECT_NEAR(fade->Darkness(), 0.5f, 1e-4f);
    EXPECT_NEAR(fade->CalculateDarknessRestTime(), 0.25f, 1e-4f);
    EXPECT_EQ(overlay->color.a, fade->Darkness());
    EXPECT_EQ(overlay->color.r, 0.1f) << "the colour keeps its red, green and blue";

    const int frames = 15 + FramesToStop();
    // The exact duration is 30 frames. One more is accepted because summed float steps may end
    // just short of 1.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(fade->Darkness(), 1.0f);
    EXPECT_EQ(overlay->color.a, 1.0f);
    EXPECT_TRUE(Shown());
}

TEST_F(DarknessTest, BackToTheLightWaitsTwoFramesThenFadesForTwoSeconds) {
    fade->ForceChange(1.0f);
    fade->BackToTheLight();
    RunFrames(2);
    EXPECT_EQ(fade->Darkness(), 1.0f) << "two frames without change";
    RunFrames(1);
    EXPECT_LT(fade->Darkness(), 1.0f);
    // The leading 1 is the frame in which the change began; the two waiting frames are left out.
    // From 1 to 0 in 120 frames means a default speed of 0.5 per second.
    const int frames = 1 + FramesToStop();
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 121);
    EXPECT_EQ(fade->Darkness(), 0.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(DarknessTest, ASecondCallForTheSameTargetIsIgnored) {
    fade->SetChangingSpeed(2.0f);
    fade->PlungeIntoDarkness();
    RunFrames(10);
    const float halfway = fade->Darkness();
    fade->PlungeIntoDarkness();
    EXPECT_EQ(fade->Darkness(), halfway);
    // Ten frames are done and about 20 remain, 30 in total. A restart from zero would need about
    // 40 and break the bound.
    EXPECT_LE(10 + FramesToStop(), 31) << "the fade was not started again";

    fade->ForceChange(0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(overlay->color.a, 0.5f);
    // The target equals the current darkness, so no fade begins.
    fade->SmoothChange(0.5f);
    EXPECT_FALSE(fade->IsFading());
    // With false the change is complete when the call returns: no frame runs before the checks.
    fade->BackToTheLight(false);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(overlay->color.a, 0.0f);
}

TEST_F(DarknessTest, AFadeWithNoTimeLandsAtOnceAndBadSpeedsAreRefused) {
    // Zero or negative time yields infinite speed rather than a division result. For positive time
    // the speed is distance over time: 0.5 / 2 = 0.25.
    EXPECT_EQ(fade->CalculateDarknessSpeed(0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(fade->CalculateSpeed(0.5f, -1.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(fade->CalculateSpeed(0.5f, 2.0f), 0.25f);
    // Infinity is an accepted speed. Both directions then finish inside the call, and the
    // two-frame wait of BackToTheLight is skipped as well.
    fade->SetChangingSpeed(fade->CalculateDarknessSpeed(0.0f));
    fade->PlungeIntoDarkness();
    EXPECT_EQ(fade->Darkness(), 1.0f);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_TRUE(Shown());
    fade->BackToTheLight();
    EXPECT_EQ(fade->Darkness(), 0.0f);
    EXPECT_FALSE(Shown());

    fade->SetChangingSpeed(0.5f);
    // NaN is listed because each ordered comparison with it is false, so a plain "speed <= 0" test
    // would let it through. After a refusal the earlier speed of 0.5 must still be in force.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            fade->SetChangingSpeed(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const Nodus::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Changing speed must be greater then 0.");
        }
        EXPECT_EQ(fade->ChangingSpeed(), 0.5f);
    }
    fade->ForceChange(1.0f);
    EXPECT_THROW(fade->SetChangingSpeed(fade->CalculateDarknessSpeed(1.0f)), Nodus::ArgumentException)
        << "already dark: no speed left";
}

class WidgetsTest : public HostTests::HostTest {
protected:
    using Lines = std::vector<std::string>;
    Lines Errors() {
        Lines out;
        for (const LogEntry& entry : Logs(Host::LogKind::Error)) out.push_back(entry.message);
        return out;
    }
};

TEST_F(WidgetsTest, AnIndicatorShowsEveryChildOfTheSkinAndNamesAMissingOne) {
    auto* indicator = Host::SceneObject::Create("Indicator")->AddComponent<UIIndicator>();
    std::vector<Host::SceneObject*> skins;
    // "Red" appears twice on purpose: a lookup that stopped at the first match would leave the
    // third child hidden.
    for (const char* name : {"Red", "Green", "Red"})
        skins.push_back(Host::SceneObject::Create(name, &indicator->transform()));

    indicator->SetSkin("Red");
    EXPECT_TRUE(skins[0]->activeSelf());
    EXPECT_FALSE(skins[1]->activeSelf());
    EXPECT_TRUE(skins[2]->activeSelf());
    EXPECT_TRUE(Errors().empty());

    // An unknown name still hides the children shown before, and logs exactly one error.
    indicator->SetSkin("x");
    for (const Host::SceneObject* skin : skins) EXPECT_FALSE(skin->activeSelf());
    EXPECT_EQ(Errors(), Lines{"Skin 'x' not found."});
}

TEST_F(WidgetsTest, TheItemDatabaseFindsIconsByClassAndRefusesADuplicateKey) {
    using Assets::Scripts::LevelObjects::Models::HeroMisc::InventoryItem;
    auto* database = Host::SceneObject::Create("Icons")->AddComponent<UIInventoryItemDatabase>();
    Host::Sprite first, second;
    const InventoryItem item(Nodus::GuidEx::Empty);
    const auto key = UIInventoryItemDatabase::GetKeyFromItemType(&typeid(InventoryItem));
    ASSERT_TRUE(key.has_value());
    // The key is the fully qualified class name, so renaming the class or moving it to another
    // namespace changes the key.
    EXPECT_EQ(*key, "Assets::Scripts::LevelObjects::Models::HeroMisc::InventoryItem");
    EXPECT_EQ(UIInventoryItemDatabase::GetKeyFromItemType(nullptr), std::nullopt);

    EXPECT_EQ(database->GetSprite(&item), nullptr);
    database->SetSprite(*key, &first);
    EXPECT_EQ(database->GetSprite(&item), &first);
    // Setting an existing key replaces its sprite, so the entry count stays at 1.
    database->SetSprite(*key, &second);
    EXPECT_EQ(database->Database.size(), 1u);
    EXPECT_EQ(database->GetSprite(key), &second);
    EXPECT_EQ(database->GetSprite(static_cast<const InventoryItem*>(nullptr)), nullptr);
    EXPECT_EQ(database->GetSprite(std::optional<std::string>("other")), nullptr);

    // Pushing straight into the list bypasses the replacement done by SetSprite and leaves two
    // entries with one key. The lookup then throws instead of picking one.
    database->Database.push_back({*key, &first});
    EXPECT_THROW(database->GetSprite(&item), Nodus::InvalidOperationException);
}

TEST_F(WidgetsTest, TheHighlightTurnsAndPulsesInUnscaledTime) {
    auto* highlight = Host::SceneObject::Create("Highlight")->AddComponent<UIHighlightBtnAnimation>();
    RunFrames(15);
    const float t = highlight->Time();
    EXPECT_NEAR(t, 0.25f, 1e-4f);
    // 25 degrees after 0.25 s is a turn of 100 degrees per second.
    EXPECT_NEAR(highlight->transform().localEulerAngles().z, 25.0f, 1e-2f);
    // One pulse lasts a second and swings between 1.1 and 1.3. At 0.25 s the sine is 1, giving 1.2
    // + 0.1 = 1.3.
    const float expected = 1.2f + 0.1f * std::sin(t * 2.0f * std::numbers::pi_v<float>);
    EXPECT_NEAR(highlight->transform().localScale().x, expected, 1e-5f);
    EXPECT_NEAR(expected, 1.3f, 1e-4f) << "a quarter second is the top of the pulse";
    EXPECT_EQ(highlight->transform().localScale().z, 1.0f);
}

TEST(BuildVersionInfoTest, TheLabelReadsTheApplicationsVersion) {
    // Declared ahead of the engine so that it is destroyed after it.
    const Assets::Scripts::Core::GameStateScope state;
    Host::EngineOptions options;
    options.contentFolder = std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
    // The process id keeps test processes running at the same time out of each other's folder.
    options.dataFolder = std::filesystem::temp_directory_path() / ("cogmire-version-" + std::to_string(::getpid()));
    options.version = "2.5";
    Host::Engine engine(options);
    Host::SceneObject* label = Host::SceneObject::Create("Version");
    // Kept inactive while the components are added, so the label stays empty until activation
    // writes the version.
    label->SetActive(false);
    auto* text = label->AddComponent<Host::Text>();
    label->AddComponent<UIBuildVersionInfo>();
    EXPECT_EQ(text->text, "");
    label->SetActive(true);
    EXPECT_EQ(text->text, "version:2.5");
    // The overload taking an error code reports a failed removal there instead of throwing, so
    // leftover files don't fail the test.
    std::error_code error;
    std::filesystem::remove_all(options.dataFolder, error);
}

} // namespace
