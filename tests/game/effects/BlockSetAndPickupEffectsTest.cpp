/*
 * Exercises two effects on scene objects built by hand: one spreads particle tracks over a
 * target's meshes and divides a fixed burst budget among them, the other plays a clip from a pass
 * shared between pick-ups and later removes its own object. The tests trigger the effects
 * themselves through Activate and ManualAwake. Track results are read straight after the call,
 * while removal needs frames to run and is watched through Refs.
 */
#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/TakeCollectableEffect.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::BlockSetEffect;
using Host::ParticleSystemShapeType;

class BlockSetEffectTest : public EffectsTest {
protected:
    BlockSetEffect& Effect(int tracks) {
        Host::SceneObject* object = Host::SceneObject::Create("BlockSet");
        auto* effect = object->AddComponent<BlockSetEffect>();
        for (int i = 0; i < tracks; ++i) {
            auto* track = Host::SceneObject::Create("Track" + std::to_string(i), &object->transform())
                              ->AddComponent<Host::ParticleSystem>();
            // Without this a track could play on its own, and isPlaying would no longer show what
            // Activate did.
            track->playOnAwake = false;
            // Cone marks a track that was never bound, since binding replaces it with one of the
            // mesh shapes.
            track->shapeType = ParticleSystemShapeType::Cone;
            // Count reads the first burst, so each track needs one.
            track->bursts = {Host::ParticleBurst{}};
            effect->TrackEffects.push_back(track);
        }
        return *effect;
    }

    // A target with its skinned meshes on itself and its plain meshes on children, one per child.
    static Host::SceneObject& Target(int skinned, int plain) {
        Host::SceneObject* target = Host::SceneObject::Create("Target");
        for (int i = 0; i < skinned; ++i) target->AddComponent<Host::SkinnedMeshRenderer>();
        for (int i = 0; i < plain; ++i)
            Host::SceneObject::Create("Piece" + std::to_string(i), &target->transform())
                ->AddComponent<Host::MeshRenderer>();
        return *target;
    }

    // The count is a curve, sampled here at its middle; the track must have at least one burst.
    static float Count(const Host::ParticleSystem& track) { return track.bursts.front().count.Evaluate(0.5f); }
};

// Tracks go to the skinned meshes first, then the plain ones, in search order; the budget of 60 is shared by
// integer division among the tracks bound, which play, while the others stop.
TEST_F(BlockSetEffectTest, BindsTracksSkinnedFirstAndSharesTheBudget) {
    // The bound number is the smaller of meshes and tracks. One skinned and two plain meshes on
    // four tracks bind 3, giving 60 / 3 = 20 each; seven bound tracks get 60 / 7 = 8, the
    // remainder being dropped.
    const struct {
        const char* name;
        int skinned, plain, tracks;
        int bound;
        int skinnedBound;
        float count;
    } cases[] = {
        {"one skinned, two plain, four tracks", 1, 2, 4, 3, 1, 20.0f},
        {"more meshes than tracks", 2, 3, 2, 2, 2, 30.0f},
        {"plain meshes fill what the skinned leave", 1, 6, 7, 7, 1, 8.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlockSetEffect& effect = Effect(c.tracks);
        Host::SceneObject& target = Target(c.skinned, c.plain);
        // The same search gives the order in which the effect is expected to hand out its tracks.
        const auto skinned = target.GetComponentsInChildren<Host::SkinnedMeshRenderer>();
        const auto plain = target.GetComponentsInChildren<Host::MeshRenderer>();
        effect.Activate(&target);
        EXPECT_EQ(effect.TracksBound(), c.bound);
        EXPECT_EQ(effect.TracksPlaying(), c.bound);
        for (int i = 0; i < c.tracks; ++i) {
            SCOPED_TRACE(i);
            const Host::ParticleSystem& track = *effect.TrackEffects[static_cast<std::size_t>(i)];
            // The share is written to the stopped tracks too: in the first case the fourth track
            // also holds 20.
            EXPECT_FLOAT_EQ(Count(track), c.count);
            EXPECT_EQ(track.isPlaying(), i < c.bound);
            if (i < c.skinnedBound) {
                EXPECT_EQ(track.shapeType, ParticleSystemShapeType::SkinnedMeshRenderer);
                EXPECT_EQ(track.shapeSkinnedMeshRenderer, skinned[static_cast<std::size_t>(i)]);
                EXPECT_TRUE(track.shapeEnabled);
            } else if (i < c.bound) {
                EXPECT_EQ(track.shapeType, ParticleSystemShapeType::MeshRenderer);
                // Plain meshes count from zero after the skinned ones, so with one skinned mesh
                // track 1 takes plain[0].
                EXPECT_EQ(track.shapeMeshRenderer, plain[static_cast<std::size_t>(i - c.skinnedBound)]);
                EXPECT_TRUE(track.shapeEnabled);
            } else {
                EXPECT_EQ(track.shapeType, ParticleSystemShapeType::Cone);
            }
        }
    }
}

// A target without meshes leaves every track as it was; a track bound before and not now stops but keeps the
// shape it had. Inactive meshes are not outlined.
TEST_F(BlockSetEffectTest, UnboundTracksStopKeepingTheirShapeAndNoMeshesChangeNothing) {
    BlockSetEffect& effect = Effect(4);
    Host::SceneObject& first = Target(1, 2);
    // The skinned mesh takes track 0 and the plain ones tracks 1 and 2, so the second piece
    // belongs to track 2, which is checked at the end.
    const auto* firstPiece = first.GetComponentsInChildren<Host::MeshRenderer>()[1];
    effect.Activate(&first);
    ASSERT_EQ(effect.TracksPlaying(), 3);

    Host::SceneObject& bare = Target(0, 1);
    // The target's only mesh is now inactive, so the search finds none.
    bare.transform().GetChild(0)->sceneObject().SetActive(false);
    effect.Activate(&bare);
    // The activation still counts, and TracksBound falls to 0 while the three tracks from the
    // first target go on playing.
    EXPECT_EQ(effect.Activations(), 2);
    EXPECT_EQ(effect.TracksBound(), 0);
    EXPECT_EQ(effect.TracksPlaying(), 3) << "nothing played or stopped";
    for (const Host::ParticleSystem* track : effect.TrackEffects) EXPECT_FLOAT_EQ(Count(*track), 20.0f);

    Host::SceneObject& second = Target(0, 1);
    effect.Activate(&second);
    EXPECT_EQ(effect.TracksBound(), 1);
    EXPECT_TRUE(effect.TrackEffects[0]->isPlaying());
    EXPECT_EQ(effect.TrackEffects[0]->shapeType, ParticleSystemShapeType::MeshRenderer);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(effect.TrackEffects[i]->isPlaying());
        // One bound mesh gets the whole budget, 60 / 1, and the stopped tracks are given that
        // count as well.
        EXPECT_FLOAT_EQ(Count(*effect.TrackEffects[i]), 60.0f);
    }
    EXPECT_EQ(effect.TrackEffects[2]->shapeType, ParticleSystemShapeType::MeshRenderer);
    EXPECT_EQ(effect.TrackEffects[2]->shapeMeshRenderer, firstPiece);
    effect.Activate(nullptr);
    EXPECT_EQ(effect.Activations(), 3) << "no target, no activation";
}

class TakeCollectableEffectTest : public EffectsTest {
protected:
    TakeCollectableEffectTest() {
        // Four frames make one second; the frame counts in the tests below rest on this.
        engine.loop().SetFrameLength(0.25f);
        a.SetName("A");
        b.SetName("B");
        c.SetName("C");
        level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
    }

    Assets::Scripts::Effects::TakeCollectableEffect& Effect(Host::SceneObject* parent) {
        using namespace Assets::Scripts::Effects;
        Host::SceneObject* object = Host::SceneObject::Create("TakeEffect", &parent->transform());
        // Kept inactive while it is put together, so that the components wake with their clip list
        // and references already set.
        object->SetActive(false);
        auto* source = object->AddComponent<Host::AudioSource>();
        auto* sound = object->AddComponent<AudioSourceExtended>();
        sound->SoundSource = source;
        auto* playlist = object->AddComponent<SoundPlaylist>();
        playlist->Clips = {&a, &b, &c};
        auto* effect = object->AddComponent<TakeCollectableEffect>();
        effect->Sound = sound;
        effect->Playlist = playlist;
        object->SetActive(true);
        return *effect;
    }

    Host::AudioClip a, b, c;
    Host::SceneObject* level = nullptr;
};

// Pick-ups in a row play successive clips of their shared pass, never one twice running, and each effect goes
// after its AutoDestroyTime.
TEST_F(TakeCollectableEffectTest, PickUpsPlaySuccessiveClipsOfTheSharedPassAndGoAfterTheirTime) {
    // A Ref reads as null once its object is destroyed, so the list can be checked after the
    // effects are gone.
    std::vector<Host::Ref<Host::SceneObject>> made;
    std::vector<std::string> clips;
    for (int i = 0; i < 6; ++i) {
        auto& effect = Effect(level);
        // Only the first effect is shortened; the others keep their default time, which lets one
        // run tell the two apart.
        if (i == 0) effect.AutoDestroyTime = 1.0f;
        effect.ManualAwake();
        ASSERT_NE(effect.Clip(), nullptr);
        EXPECT_EQ(effect.Sound->Clip(), effect.Clip());
        EXPECT_TRUE(effect.Sound->IsPlaying());
        EXPECT_TRUE(effect.Played());
        clips.push_back(effect.Clip()->name());
        made.emplace_back(&effect.sceneObject());
    }
    // This also covers the step from the third clip to the fourth, where one pass ends and the
    // next begins.
    for (std::size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << i;
    // Sorted because the order within a pass is not fixed, only its content.
    std::vector<std::string> firstPass(clips.begin(), clips.begin() + 3);
    std::sort(firstPass.begin(), firstPass.end());
    EXPECT_EQ(firstPass, (std::vector<std::string>{"A", "B", "C"})) << "one pass holds each clip once";
    // Each of the six effects has its own SoundPlaylist component, yet the same clips lead to a
    // single pass held for the game.
    ASSERT_EQ(Assets::Scripts::Effects::SoundPlaylist::GlobalPlaylists::Of(
                  Assets::Scripts::Core::GameContext::Current()).Passes().size(), 1u);

    // Five frames are 1.25 s, past the first effect's 1 s but short of the default time; the four
    // after them bring the total to 2.25 s, past both.
    RunFrames(5);
    EXPECT_EQ(made[0].get(), nullptr) << "gone after its own second";
    EXPECT_NE(made[1].get(), nullptr);
    RunFrames(4);
    for (const auto& object : made) EXPECT_EQ(object.get(), nullptr);
}

// Without a sound it draws nothing, and still goes.
TEST_F(TakeCollectableEffectTest, WithoutASoundItStillGoes) {
    // This object is active from the start and has no source, sound or playlist, so ManualAwake
    // finds nothing to play.
    Host::SceneObject* object = Host::SceneObject::Create("Bare", &level->transform());
    auto* effect = object->AddComponent<Assets::Scripts::Effects::TakeCollectableEffect>();
    Host::Ref<Host::SceneObject> kept(object);
    effect->ManualAwake();
    EXPECT_TRUE(effect->Awoken());
    EXPECT_EQ(effect->Clip(), nullptr);
    EXPECT_FALSE(effect->Played());
    // Nine frames, 2.25 s, outlast the default time here too.
    RunFrames(9);
    EXPECT_EQ(kept.get(), nullptr);
}

} // namespace
} // namespace EffectsTests
