#include "EffectsFixture.h"

#include "game/effects/BlinkEffect.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/HeatingEffect.h"
#include "game/effects/materials/ColorSetter.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::BlinkEffect;
using Assets::Scripts::Effects::ColorSetter;
using Assets::Scripts::Effects::CommonHeatingEffect;
using Assets::Scripts::Effects::CommonMaterialPropertyBlock;
using Assets::Scripts::Effects::HeatingEffect;

bool Emits(Host::Renderer& renderer) {
    return renderer.material()->IsKeywordEnabled("_EMISSION");
}

// The glow is the colour times the value, alpha included; a first 0 and an unchanged value touch nothing,
// and 0 or less switches the emission off.
TEST_F(EffectsTest, TheHeatGlowFollowsItsValueAndTouchesTheRendererOnlyOnAChange) {
    Host::SceneObject* object = Host::SceneObject::Create("Figure");
    auto* renderer = object->AddComponent<Host::MeshRenderer>();
    auto* heating = object->AddComponent<HeatingEffect>();
    heating->Renderer = renderer;
    heating->ManualAwake();
    renderer->material()->EnableKeyword("_EMISSION");

    heating->ManualUpdate(0.0f);
    EXPECT_TRUE(Emits(*renderer)) << "a first 0 leaves the material's own emission";
    EXPECT_EQ(renderer->propertyBlockWrites(), 0);

    heating->ManualUpdate(0.5f);
    EXPECT_EQ(renderer->propertyBlock().GetColor("_EmissionColor"), Host::Color(0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_TRUE(Emits(*renderer));
    heating->ManualUpdate(0.5f);
    EXPECT_EQ(renderer->propertyBlockWrites(), 1) << "an unchanged value";

    heating->ManualUpdate(-1.0f);
    EXPECT_FALSE(Emits(*renderer));
    EXPECT_EQ(renderer->propertyBlockWrites(), 1);
    EXPECT_FLOAT_EQ(heating->Heating(), -1.0f);
}

// The common glow goes through its curve; the keyword switches only when the glow starts or ends, the
// colour follows every positive value.
TEST_F(EffectsTest, TheCommonGlowSwitchesItsKeywordOnlyWhenItStartsOrEnds) {
    Host::SceneObject* object = Host::SceneObject::Create("Cleaner");
    auto* renderer = object->AddComponent<Host::MeshRenderer>();
    auto* part = object->AddComponent<CommonMaterialPropertyBlock>();
    part->Target = renderer;
    auto* glow = object->AddComponent<CommonHeatingEffect>();
    glow->Parts = {part};
    glow->ParameterDependency = Host::AnimationCurve({{0.0f, -1.0f}, {1.0f, 1.0f}});

    glow->SetValue(0.25f);
    EXPECT_FALSE(glow->Glowing()) << "the curve gives -0.5";
    EXPECT_FALSE(Emits(*renderer));
    glow->SetValue(1.0f);
    EXPECT_TRUE(glow->Glowing());
    EXPECT_TRUE(Emits(*renderer));
    EXPECT_EQ(renderer->propertyBlock().GetColor("_EmissionColor"), Host::Color(1.0f, 0.0f, 0.0f, 1.0f));

    // The keyword is the flag's alone: put off by hand, it stays off while the glow goes on.
    renderer->material()->DisableKeyword("_EMISSION");
    glow->SetValue(0.75f);
    EXPECT_FALSE(Emits(*renderer));
    const Host::Color c = renderer->propertyBlock().GetColor("_EmissionColor");
    EXPECT_NEAR(c.r, glow->ParameterDependency.Evaluate(0.75f), 1e-6f);
    EXPECT_GT(c.r, 0.0f);

    renderer->material()->EnableKeyword("_EMISSION");
    glow->SetValue(0.0f);
    EXPECT_FALSE(glow->Glowing());
    EXPECT_FALSE(Emits(*renderer));
}

class BlinkTest : public EffectsTest {
protected:
    BlinkEffect* blink = nullptr;
    ColorSetter* setter = nullptr;
    Host::Renderer* renderer = nullptr;
    const Host::Color saved{0.0f, 0.0f, 1.0f, 1.0f};

    void SetUp() override {
        Host::SceneObject* object = Host::SceneObject::Create("Lamp");
        object->SetActive(false);
        renderer = object->AddComponent<Host::MeshRenderer>();
        setter = object->AddComponent<ColorSetter>();
        setter->Target = renderer;
        setter->SetValue(saved);
        blink = object->AddComponent<BlinkEffect>();
        blink->ColorSetter = setter;
        blink->SetEnabled(false);
        object->SetActive(true);
        engine.loop().SetFrameLength(0.0625f);
    }
};

// Activate every frame: a blink of Interval back to the saved colour, then the saved colour until
// RepeatInterval has passed, then the next blink; the emission keyword returns to what it was.
TEST_F(BlinkTest, ActivatingEveryFrameFlashesOncePerRepeatInterval) {
    std::vector<int> flashes;
    bool wasSaved = true;
    for (int frame = 0; frame < 25; ++frame) {
        blink->Activate();
        RunFrames(1);
        const bool atSaved = setter->Value() == saved;
        if (wasSaved && !atSaved) flashes.push_back(frame);
        wasSaved = atSaved;
    }
    // Frames of 1/16 s: a blink of four frames, then the saved colour until the timer passes 0.4 s.
    EXPECT_EQ(flashes, (std::vector<int>{0, 7, 14, 21}));
    EXPECT_FALSE(Emits(*renderer)) << "off as it was before";
}

// A single Activate whose timer stopped below RepeatInterval in an earlier blink ends in one frame at the
// saved colour; a blink without length ends at once, even in a paused frame.
TEST_F(BlinkTest, AShortBlinkAfterAnEarlierOneAndABlinkWithoutLengthEndAtOnce) {
    blink->Activate();
    RunFrames(5);
    ASSERT_FALSE(blink->enabled());
    EXPECT_LT(blink->Timer(), blink->RepeatInterval);
    blink->Activate();
    EXPECT_TRUE(Emits(*renderer));
    RunFrames(1);
    EXPECT_FALSE(blink->enabled());
    EXPECT_EQ(setter->Value(), saved);

    blink->Interval = 0.0f;
    blink->RepeatInterval = -1.0f;
    engine.time().SetTimeScale(0.0f);
    blink->Activate();
    RunFrames(1);
    EXPECT_FALSE(blink->enabled());
    EXPECT_EQ(setter->Value(), saved);
}

// Switched on in its template, a blink refuses to be made.
TEST_F(EffectsTest, ABlinkSwitchedOnInItsTemplateFailsAtCreation) {
    ClearLogs();
    Load<BlinkEffect>(R"([{"name": "Lamp", "components": [{"type": "BlinkEffect"}]}])");
    bool told = false;
    for (const auto& entry : Logs(Host::LogKind::Exception))
        told = told || entry.message.find("Initially effect must be disabled.") != std::string::npos;
    EXPECT_TRUE(told);
}

} // namespace
} // namespace EffectsTests
