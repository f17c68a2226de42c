/*
 * Drives a camera's darkness effect through its two static requests, a timed fade and an immediate
 * value, each made in the name of a holder. The effect keeps one record per holder and shows the
 * darkest of them, so the tests compare that shown value with the records behind it. Expected
 * numbers come from counting frames of 1/60 s, with a tolerance of one or two frames where a fade
 * is caught midway. The remaining tests cover a shader that is missing or unsupported and the
 * search for a camera by tag.
 */
#include "EffectsFixture.h"

#include "game/effects/screen/CameraDarknessEffect.h"
#include "host/core/Engine.h"
#include "host/render/Shader.h"
#include "host/routines/RoutineScheduler.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::CameraDarknessEffect;
using Assets::Scripts::Effects::DarknessValues;

// A camera of its own, rendered by the loop every frame (1/60 s).
class DarknessTest : public EffectsTest {
protected:
    DarknessTest() { camera = Host::SceneObject::Create("DarkCamera")->AddComponent<Host::Camera>(); }

    // The constructor adds only a Camera, so the effect found here has come with an earlier Fade
    // or AtOnce. Make a request before calling this, or there is no component to dereference.
    CameraDarknessEffect& Effect() { return *camera->sceneObject().GetComponent<CameraDarknessEffect>(); }
    // The holder is the key of the request: a later one from the same holder takes over its record
    // instead of adding a second.
    void Fade(float time, DarknessValues from, DarknessValues to, const void* holder) {
        CameraDarknessEffect::PlungeIntoDarkness(*camera, time, from, to, holder);
    }
    void AtOnce(DarknessValues value, const void* holder) {
        CameraDarknessEffect::PlungeIntoDarkness(*camera, value, holder);
    }

    Host::Camera* camera = nullptr;
    // Only the addresses of a and b matter, as two distinct holders; their equal values play no
    // part.
    const int a = 0;
    const int b = 0;
};

TEST_F(DarknessTest, TheDarkestHolderWinsAndAFadeDoesNotLightenADarkerRequest) {
    Fade(1.0f, DarknessValues::Zero, DarknessValues::One, &a);
    // 15 frames of 1/60 s are a quarter of the 1 s fade, hence 0.25.
    RunFrames(15);
    EXPECT_NEAR(Effect().darkness(), 0.25f, 0.03f);
    EXPECT_TRUE(Effect().enabled());
    AtOnce(DarknessValues::One, &b);
    EXPECT_EQ(Effect().darkness(), 1.0f);
    // The fade of a climbs from 0.25 to its end during these frames, yet the shown value must not
    // dip below b's 1 in any of them.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Effect().darkness(), 1.0f) << frame;
    }
    ASSERT_EQ(Effect().holders().size(), 2u);
    EXPECT_EQ(Effect().holders()[0].Holder, &a);
    EXPECT_TRUE(Effect().holders()[0].CalculationCompleted());
    const Host::Material* material = Effect().material();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetFloat("_DarknessValue"), 1.0f);
    EXPECT_EQ(material->shader, CameraDarknessEffect::DefaultShader);
}

TEST_F(DarknessTest, AFadeToZeroRemovesItsRecordAndSwitchesThePassOffInItsLastFrame) {
    AtOnce(DarknessValues::One, &a);
    RunFrames(2);
    const int passes = Effect().passes();
    EXPECT_EQ(passes, 2);
    Fade(0.5f, DarknessValues::One, DarknessValues::Zero, &a);
    // 27 of the fade's 30 frames leave about a tenth of the darkness, so the record must still be
    // there; the next three finish it.
    RunFrames(27);
    EXPECT_EQ(Effect().holders().size(), 1u);
    EXPECT_GT(Effect().darkness(), 0.0f);
    RunFrames(3);
    EXPECT_TRUE(Effect().holders().empty());
    EXPECT_EQ(Effect().darkness(), 0.0f);
    EXPECT_FALSE(Effect().enabled());
    const int after = Effect().passes();
    RunFrames(5);
    EXPECT_EQ(Effect().passes(), after);
    EXPECT_FALSE(Effect().fading());
}

TEST_F(DarknessTest, AFadeOfNoTimeTakesItsEndValueWithinTheCall) {
    Fade(0.0f, DarknessValues::Zero, DarknessValues::One, &a);
    // No frame runs between request and check, so the value, the enabled state and the end of the
    // fade are all settled inside the call.
    EXPECT_EQ(Effect().darkness(), 1.0f);
    EXPECT_TRUE(Effect().enabled());
    EXPECT_FALSE(Effect().fading());
    Fade(0.0f, DarknessValues::One, DarknessValues::Zero, &a);
    EXPECT_TRUE(Effect().holders().empty());
    EXPECT_FALSE(Effect().enabled());
    // Zero at once for a holder without a record only recomputes.
    AtOnce(DarknessValues::Zero, &b);
    EXPECT_TRUE(Effect().holders().empty());
    EXPECT_EQ(Effect().darkness(), 0.0f);
}

TEST_F(DarknessTest, FadesRunWhileTheGameIsPaused) {
    engine.time().SetTimeScale(0.0f);
    Fade(0.5f, DarknessValues::Zero, DarknessValues::One, &a);
    // 30 frames make the full 0.5 s only if the fade counts unscaled time; with the time scale at
    // 0 it would otherwise stay at its start.
    RunFrames(30);
    EXPECT_EQ(Effect().darkness(), 1.0f);
    EXPECT_TRUE(Effect().holders()[0].CalculationCompleted());
}

// Each request used to start one more routine, and each routine advanced every record.
TEST_F(DarknessTest, OverlappingFadesKeepTheirOwnTimeUnderOneRoutine) {
    const std::size_t routinesBefore = engine.routines().runningCount();
    Fade(1.0f, DarknessValues::Zero, DarknessValues::One, &a);
    RunFrames(30);
    Fade(1.0f, DarknessValues::Zero, DarknessValues::One, &b);
    EXPECT_EQ(engine.routines().runningCount(), routinesBefore + 1);
    // The records now stand at 44/60 = 0.73 and 14/60 = 0.23. Were each advanced twice a frame
    // during the overlap, the first would already be at 58/60.
    RunFrames(14);
    ASSERT_EQ(Effect().holders().size(), 2u);
    EXPECT_NEAR(Effect().holders()[0].GetValue(), 0.75f, 0.02f);
    EXPECT_NEAR(Effect().holders()[1].GetValue(), 0.25f, 0.02f);
    // 61 frames in all complete the first fade, while the second has had only 31 of its 60.
    RunFrames(17);
    EXPECT_TRUE(Effect().holders()[0].CalculationCompleted());
    EXPECT_FALSE(Effect().holders()[1].CalculationCompleted());
    RunFrames(31);
    EXPECT_TRUE(Effect().holders()[1].CalculationCompleted());
    EXPECT_FALSE(Effect().fading());
}

TEST_F(DarknessTest, WithoutAShaderTheEffectFailsAndAnUnsupportedOneIsLoggedAndIgnoresRequests) {
    Host::SceneObject* bare = Host::SceneObject::Create("Bare");
    auto* effect = bare->AddComponent<CameraDarknessEffect>();
    EXPECT_FALSE(effect->ready());
    bool missing = false;
    // The failure may be logged as an exception or as an error, so both kinds are searched.
    for (const Host::LogKind kind : {Host::LogKind::Exception, Host::LogKind::Error})
        for (const auto& entry : Logs(kind))
            missing = missing ||
                      entry.message.find("Effect shader not assigned. (Parameter 'Shader')") != std::string::npos;
    EXPECT_TRUE(missing);

    // Support is withdrawn before this camera's first request, so its effect meets the unsupported
    // shader from the start.
    Host::Shader::SetSupported(CameraDarknessEffect::DefaultShader, false);
    AtOnce(DarknessValues::One, &a);
    Fade(1.0f, DarknessValues::Zero, DarknessValues::One, &b);
    EXPECT_FALSE(Effect().ready());
    EXPECT_FALSE(Effect().enabled());
    EXPECT_TRUE(Effect().holders().empty());
    EXPECT_EQ(Effect().darkness(), 0.0f);
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().message, "Camera darkness effect not supported. Using shader : Hidden/CameraDarkness.");
}

TEST_F(DarknessTest, TheCameraIsFoundAmongTheRootsByItsTag) {
    // Both cameras are named Cam and sit below a root, so only the tag can tell them apart, and
    // the parent's name shows which one was found.
    Write("scenes/Test.json", R"({"objects": [
        {"name": "A", "children": [{"name": "Cam", "tag": "Untagged", "components": [{"type": "Camera"}]}]},
        {"name": "B", "children": [{"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera"}]}]}]})");
    Host::Scene& scene = *engine.scenes().LoadScene("Test");
    Host::Camera* found = CameraDarknessEffect::FindCameraInScene(scene, "MainCamera");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->sceneObject().transform().parent()->sceneObject().name(), "B");
    EXPECT_EQ(CameraDarknessEffect::FindCameraInScene(scene, "Player"), nullptr);
}

} // namespace
} // namespace EffectsTests
