#include "support/StrategyFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/views/MagnetViews.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace MagnetViewsTests {
namespace {

using namespace StrategyTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
using Assets::Scripts::LevelObjects::Models::Mobs::MagnetModel;

constexpr float Frame = 1.0f / 64.0f;

// What opens a handle on a magnet's machine.
class Reader : public Nodus::Object {};

// Magnets on a machine that only stores their variables, each with a view of its own whose arcs and rings
// are made from particle templates outside the scene and whose hum is a looping sound; frames of 1/64 s.
// The view is driven here frame by frame, as its magnet would drive it.
class MagnetViewsTest : public StrategyTest {
protected:
    MagnetViewsTest() {
        engine.loop().SetFrameLength(Frame);
        hum.SetName("Hum");
        hum.length = 60.0f;
        for (auto* particles : {&mArcs, &mRings}) {
            *particles = std::make_unique<Host::SceneObject>("Particles");
            auto* system = (*particles)->AddComponent<Host::ParticleSystem>();
            system->playOnAwake = false;
            system->startSpeed = Host::MinMaxCurve(0.0f);
            system->startSize = Host::MinMaxCurve(0.1f, 0.2f);
            (*particles)->AddComponent<Host::ParticleSystemRenderer>();
        }
    }
    ~MagnetViewsTest() override {
        for (auto& handle : mHandles) handle->Dispose();
    }

    MagnetModel& Magnet(const Vector2f& position, float width = 0.5f) {
        auto& magnet = Place<MagnetModel>("Magnet", position, Bounds2f(-width * 0.5f, -0.25f, width * 0.5f, 0.25f));
        mDefinitions.push_back(Definition(Storage({"Fly", "Move", "IsMoving"}, {"MoveSpeed", "PhysicalDamage"})));
        magnet.StateMachine = mDefinitions.back().get();
        return magnet;
    }

    Views::MagnetView& ViewOf(MagnetModel& magnet) {
        Host::SceneObject& owner = magnet.sceneObject();
        auto* view = owner.AddComponent<Views::MagnetView>();
        view->Model = &magnet;
        view->RotationRoot = &Host::SceneObject::Create("Body", &owner.transform())->transform();
        Host::SceneObject* arcs = Host::SceneObject::Create("Arcs", &owner.transform());
        view->ElectricLights = arcs->AddComponent<Views::MagnetElectricLights>();
        view->ElectricLights->ElectricLights = mArcs->GetComponent<Host::ParticleSystem>();
        Host::SceneObject* rings = Host::SceneObject::Create("Rings", &owner.transform());
        view->ElectricRings = rings->AddComponent<Views::MagnetElectricRings>();
        view->ElectricRings->ElectricLights = mRings->GetComponent<Host::ParticleSystem>();
        Host::SceneObject* sound = Host::SceneObject::Create("Hum", &owner.transform());
        sound->SetActive(false);
        auto* source = sound->AddComponent<Host::AudioSource>();
        source->clip = &hum;
        source->loop = true;
        view->ElectricLightsSound = sound->AddComponent<Effects::AudioSourceExtended>();
        sound->SetActive(true);
        return *view;
    }

    // Up and moving at this speed, its arcs and rings seen.
    void Run(MagnetModel& magnet, Views::MagnetView& view, float speed) {
        mHandles.push_back(level->SmScene()->GetMachine(mReader, magnet));
        mHandles.back()->GetBool("IsMoving").Set(true);
        mHandles.back()->GetFloat("MoveSpeed").Set(speed);
        view.OnManagedEnable();
        Seen(*view.ElectricLights, true);
        Seen(*view.ElectricRings, true);
    }

    static void Seen(Views::MagnetParticleEffect& effect, bool seen) {
        effect.Instance()->sceneObject().GetComponent<Host::Renderer>()->SetVisible(seen);
    }

    void Frames(Views::MagnetView& view, int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            view.ManagedUpdate();
        }
    }

    static float TurnAboutZ(const Host::Transform& body) {
        const Host::Vector3 right = body.localRotation() * Host::Vector3::right();
        return std::atan2(right.y, right.x);
    }

    // The machine of the magnet run last.
    Nodus::StateMachine::ISmMachine& Machine() { return *mHandles.back(); }

    Host::AudioClip hum;
    Reader mReader;

private:
    std::unique_ptr<Host::SceneObject> mArcs;
    std::unique_ptr<Host::SceneObject> mRings;
    std::vector<std::unique_ptr<Host::TextAsset>> mDefinitions;
    std::vector<std::unique_ptr<Nodus::StateMachine::ISmMachine>> mHandles;
};

// At 1 unit a second on a box 0.5 wide the body turns by 2 x 1 / 0.5 = 4 radians a second: backwards about Z
// crawling with its mirror off, forwards with it on.
TEST_F(MagnetViewsTest, TheBodyRollsByTwiceTheDistanceOverTheWidth) {
    MagnetModel& plain = Magnet(Vector2f(0.0f, 3.0f));
    MagnetModel& mirrored = Magnet(Vector2f(6.0f, 3.0f));
    mirrored.SetOrientation({Nodus::Rotation2::Angle0, Nodus::Flip2::Yes});
    Views::MagnetView& plainView = ViewOf(plain);
    Views::MagnetView& mirroredView = ViewOf(mirrored);
    BringUp();
    Run(plain, plainView, 1.0f);
    Run(mirrored, mirroredView, 1.0f);
    // An eighth of a second: half a radian.
    Frames(plainView, 8);
    Frames(mirroredView, 8);
    EXPECT_NEAR(TurnAboutZ(plainView.Body()), -0.5f, 1e-4f);
    EXPECT_NEAR(TurnAboutZ(mirroredView.Body()), 0.5f, 1e-4f);
    EXPECT_NEAR(plainView.Rolled(), 0.5f, 1e-4f);
    EXPECT_NEAR(plainView.Distance(), 0.125f, 1e-5f);
}

// A box of no width would turn by an infinite angle: the body keeps its rotation, and one warning says why.
TEST_F(MagnetViewsTest, AMagnetOfNoWidthDoesNotRoll) {
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 3.0f), 0.0f);
    Views::MagnetView& view = ViewOf(magnet);
    BringUp();
    Run(magnet, view, 1.0f);
    Frames(view, 10);
    EXPECT_EQ(view.Body().localRotation(), Host::Quaternion::identity());
    EXPECT_EQ(view.Rolled(), 0.0f);
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
}

// Ringed by walls and, beyond them, by metal: the first arc jumps past the wall to the metal, starts the hum
// and stops new rings; an arc whose far end moves beyond 1 unit breaks at once, and with the last arc gone
// the hum fades out over 0.2 s.
TEST_F(MagnetViewsTest, ArcsPassWallsToMetalAndTheirHumStopsTheRings) {
    for (const Bounds2f& box : {Bounds2f(-0.6f, -0.6f, 0.6f, -0.4f), Bounds2f(-0.6f, 0.4f, 0.6f, 0.6f),
                                Bounds2f(-0.6f, -0.4f, -0.4f, 0.4f), Bounds2f(0.4f, -0.4f, 0.6f, 0.4f)})
        Block("Wall", Bounds2f(box.MinX, box.MinY + 3.0f, box.MaxX, box.MaxY + 3.0f));
    std::vector<MetalBlock*> metal;
    for (const Bounds2f& box : {Bounds2f(-0.9f, -0.9f, 0.9f, -0.7f), Bounds2f(-0.9f, 0.7f, 0.9f, 0.9f),
                                Bounds2f(-0.9f, -0.7f, -0.7f, 0.7f), Bounds2f(0.7f, -0.7f, 0.9f, 0.7f)})
        metal.push_back(&Block<MetalBlock>("Metal", Bounds2f(box.MinX, box.MinY + 3.0f, box.MaxX, box.MaxY + 3.0f)));
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 3.0f), 0.4f);
    Views::MagnetView& view = ViewOf(magnet);
    view.ElectricLights->MaxLightsCount = 1;
    BringUp();
    Run(magnet, view, 0.0f);
    Frames(view, 1);
    ASSERT_EQ(view.ElectricLights->ActiveLightsCount(), 1);
    const auto& arc = view.ElectricLights->Light(0);
    EXPECT_NE(dynamic_cast<MetalBlock*>(arc.Other), nullptr) << "past the wall";
    EXPECT_EQ(view.ElectricRings->MaxActiveLightsCount, 0);
    EXPECT_TRUE(view.ElectricLightsSound->IsPlaying());
    EXPECT_EQ(view.ElectricRings->ActiveLightsCount(), 0) << "no ring while an arc lives";
    // Standing still, the magnet makes no new arc.
    Machine().GetBool("IsMoving").Set(false);
    view.ElectricLights->Emit(false);
    arc.Other->transform().SetPosition(arc.Other->transform().position() + Host::Vector3(2.0f, 0.0f, 0.0f));
    Frames(view, 1);
    EXPECT_EQ(view.ElectricLights->ActiveLightsCount(), 0) << "stretched beyond 1";
    EXPECT_EQ(view.ElectricRings->MaxActiveLightsCount, 1) << "the arcs' maximum";
    EXPECT_EQ(view.ElectricLightsSound->GetState(), Effects::AudioSourceExtended::State::Changing);
    // The hum took its first step of the fade in the frame the arc broke.
    Frames(view, 11);
    EXPECT_TRUE(view.ElectricLightsSound->IsPlaying()) << "still fading";
    Frames(view, 1);
    EXPECT_FALSE(view.ElectricLightsSound->IsPlaying());
}

// Rings come one at a time (here every 0.02 s, living 1.5 s) up to the array's ten and block more until one dies; off screen nothing of
// them changes, and their lives go on from where they were when seen again.
TEST_F(MagnetViewsTest, TenRingsBlockMoreAndNothingChangesOffScreen) {
    MagnetModel& magnet = Magnet(Vector2f(0.0f, 3.0f));
    Views::MagnetView& view = ViewOf(magnet);
    BringUp();
    Run(magnet, view, 0.0f);
    Views::MagnetElectricRings& rings = *view.ElectricRings;
    rings.CreationInterval = Host::Vector2(0.02f, 0.02f);
    rings.Lifetime = Host::Vector2(1.5f, 1.5f);
    Frames(view, 20);
    EXPECT_EQ(rings.ActiveLightsCount(), 10);
    Frames(view, 10);
    EXPECT_EQ(rings.ActiveLightsCount(), 10);
    Seen(rings, false);
    const std::vector<Host::Particle> before = rings.Particles();
    Frames(view, 128);
    ASSERT_EQ(rings.Particles().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(rings.Particles()[i].remainingLifetime, before[i].remainingLifetime);
        EXPECT_EQ(rings.Particles()[i].position, before[i].position);
    }
    Seen(rings, true);
    Frames(view, 80);
    EXPECT_LT(rings.ActiveLightsCount(), 10) << "the first have died, seen again";
    for (const Host::Particle& particle : rings.Particles()) {
        if (particle.remainingLifetime <= 0.0f) continue;
        EXPECT_NEAR(Host::Vector3::Distance(particle.position, magnet.transform().position()), rings.Radius, 1e-4f);
    }
}

} // namespace
} // namespace MagnetViewsTests
