/*
 * Loads a preset from content, pushes it onto a source through the setter, then pulls the altered
 * source settings into a second, default-built preset. All steps share one source and one setter,
 * so each later expectation builds on what the steps before it left there.
 */
#include "EffectsFixture.h"

#include "game/effects/AudioSourcePreset.h"
#include "game/effects/AudioSourcePresetSetter.h"
#include "host/audio/AudioSource.h"
#include "host/content/Resources.h"

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;

// A preset from content goes onto a source with its seven spatial settings, and a source's settings go back
// into the preset; the source's own sound (clip, volume, pitch) is none of the preset's business.
TEST_F(EffectsTest, APresetCopiesItsSpatialSettingsOntoASourceAndBack) {
    Write("presets/Near.asset", R"({"type": "AudioSourcePreset", "fields": {"RolloffMode": 1,
        "Rolloff": [[0, 1], [5, 0.25]], "Spread": [[0, 0], [5, 90]], "MinDistance": 0.5, "MaxDistance": 6,
        "DopplerLevel": 0.25, "SpatialBlend": 0.75}})");
    auto* preset = engine.resources().Load<Effects::AudioSourcePreset>("presets/Near");
    ASSERT_NE(preset, nullptr);
    Host::SceneObject* speaker = Host::SceneObject::Create("Speaker");
    auto* source = speaker->AddComponent<Host::AudioSource>();
    source->SetVolume(0.3f);
    auto* setter = speaker->AddComponent<Effects::AudioSourcePresetSetter>();
    setter->Source = source;
    setter->Preset = preset;

    setter->Set();
    EXPECT_EQ(source->rolloffMode, Host::AudioRolloffMode::Linear);
    EXPECT_EQ(source->rolloffCurve, preset->Rolloff);
    // Time 5 is the curve's last key, so the value is the key's own 0.25 with no interpolation.
    EXPECT_FLOAT_EQ(source->rolloffCurve.Evaluate(5.0f), 0.25f);
    EXPECT_EQ(source->spreadCurve, preset->Spread);
    EXPECT_EQ(source->minDistance, 0.5f);
    EXPECT_EQ(source->maxDistance, 6.0f);
    EXPECT_EQ(source->dopplerLevel, 0.25f);
    EXPECT_EQ(source->spatialBlend, 0.75f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);

    Effects::AudioSourcePreset fresh;
    // These defaults differ from the 0.5, 12, 0.25 and 0.75 expected after the copy, so a field
    // that was not copied would show.
    EXPECT_EQ(fresh.MinDistance, 1.0f);
    EXPECT_EQ(fresh.MaxDistance, 10.0f);
    EXPECT_EQ(fresh.DopplerLevel, 0.0f);
    EXPECT_EQ(fresh.SpatialBlend, 1.0f);
    // Changing two settings on the source proves that the copy reads the source: the loaded preset
    // still says Linear and 6.
    source->rolloffMode = Host::AudioRolloffMode::Custom;
    source->maxDistance = 12.0f;
    setter->Preset = &fresh;
    setter->CopyFromObject();
    EXPECT_EQ(fresh.RolloffMode, Host::AudioRolloffMode::Custom);
    EXPECT_EQ(fresh.Rolloff, preset->Rolloff);
    EXPECT_EQ(fresh.Spread, preset->Spread);
    EXPECT_EQ(fresh.MinDistance, 0.5f);
    EXPECT_EQ(fresh.MaxDistance, 12.0f);
    EXPECT_EQ(fresh.DopplerLevel, 0.25f);
    EXPECT_EQ(fresh.SpatialBlend, 0.75f);

    // Falling back to the loaded preset would bring the distance back to 6.
    setter->Preset = nullptr;
    setter->Set();
    EXPECT_EQ(source->maxDistance, 12.0f) << "nothing without a preset";
}

} // namespace
} // namespace EffectsTests
