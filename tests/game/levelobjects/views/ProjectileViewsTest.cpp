/*
 * Flies slugs, drops, bubbles, cable bullets and charges on the level and checks what their views
 * show: rotation, trail opacity, scale, tail, colour and the effects left behind. The frame length
 * is set to the fixed step, so a call of Frames(1) moves models and views on by the same amount
 * and expected values can be worked out from the distance or state after it. Parts of the
 * content's views are replaced by plain objects built here. Where a test has to dictate a
 * projectile's states, its machine is defined to store floats only, and the test writes them
 * through a handle or raises the model's events itself.
 */
#include "support/ProjectileFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/EffectInstances.h"
#include "game/levelobjects/models/bullets/AcidBubbleData.h"
#include "game/levelobjects/models/bullets/AcidBubbleModel.h"
#include "game/levelobjects/models/bullets/AcidBulletData.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/WanderingChargeBulletModel.h"
#include "game/levelobjects/models/bullets/WanderingChargeData.h"
#include "game/levelobjects/views/ProjectileViews.h"
#include "host/core/Quaternion.h"
#include "host/core/Scene.h"
#include "host/render/Light.h"
#include "host/render/MeshRenderer.h"
#include "host/render/TrailRenderer.h"
#include "host/scenes/SceneManager.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ProjectileViewsTests {
namespace {

using namespace ProjectileTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
using Assets::Scripts::DevTools::ViewRecords;
using Bullets::AcidBulletModel;

// Shared by the frame length and the expected turns per frame, so both keep to the same step.
constexpr float Dt = Nodus::Step::DeltaTime;
// The slug's flight per step.
constexpr float Flight = 3.0f * Dt;

std::string LineOf(const Host::SceneComponent& view) {
    std::string className, values;
    if (!ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}

// Returns -1 when the block has no such parameter. The values expected here are 0 or more, so a
// parameter that was never written fails the comparison.
float FloatIn(const Effects::CommonMaterialPropertyBlock& block, const std::string& name) {
    for (const Effects::FloatParam& param : block.FloatParams())
        if (param.Name == name) return param.Value;
    return -1.0f;
}

class ProjectileViewTest : public ProjectileTest {
protected:
    // With a frame as long as a step, the host's clock and the level's steps advance together;
    // otherwise turns per frame could not be compared with a rate times Dt.
    ProjectileViewTest() { engine.loop().SetFrameLength(Dt); }

    // The block sits on the same new child as its renderer and targets it, so what a view writes
    // can be read back with FloatIn.
    Effects::CommonMaterialPropertyBlock* Block(Host::SceneObject& owner, const std::string& name) {
        auto* renderer = Host::SceneObject::Create(name, &owner.transform())->AddComponent<Host::MeshRenderer>();
        auto* block = renderer->sceneObject().AddComponent<Effects::CommonMaterialPropertyBlock>();
        block->Target = renderer;
        return block;
    }

    // Frames of the game: the host's frame, then the level's fixed step and its per-frame list.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            Tick();
            level->ManagedUpdate();
        }
    }

    // Looks only at root objects of the active scene and matches the start of the name, so a copy
    // with something added to its name is counted too.
    int Made(const std::string& name) {
        int made = 0;
        for (Host::SceneObject* object : engine.scenes().activeScene()->GetRootObjects())
            if (object->name().rfind(name, 0) == 0) ++made;
        return made;
    }

    // The instances of an effect named so under the level, made ahead by the views, or those of them showing.
    template <class Effect> std::vector<Effect*> Kept(const std::string& name, bool showingOnly) {
        std::vector<Effect*> found;
        for (Effect* effect : level->sceneObject().GetComponentsInChildren<Effect>(true))
            if (effect->sceneObject().name().rfind(name, 0) == 0 &&
                (!showingOnly || effect->sceneObject().activeSelf()))
                found.push_back(effect);
        return found;
    }
};

// A slug of the content's template flying right through the air, its view given the parts it turns.
class GaussViewTest : public ProjectileViewTest {
protected:
    // What the view showed after one frame, copied, so a whole flight can be judged once it is
    // over.
    struct Frame {
        float distance;
        Host::Vector3 angles;
        float opacity;
        bool emitting;
    };

    // The parts are put in after Make, into a view the template already carries. The broken model
    // starts switched off, so that seeing it active later means the slug's death switched it on.
    GaussBulletModel& Slug(const Vector2f& at) {
        Common::PositionedData data;
        data.SetPosition(at);
        GaussBulletModel& slug = Make<GaussBulletModel>("bullets/GaussBulletModel", data);
        auto* view = slug.ViewPart;
        view->RollRotationRoot = &Host::SceneObject::Create("Roll", &slug.transform())->transform();
        view->YawPitchRotationRoot = &Host::SceneObject::Create("YawPitch", &slug.transform())->transform();
        view->Trail = Host::SceneObject::Create("Trail", &slug.transform())->AddComponent<Host::TrailRenderer>();
        view->TrailPropertyBlock = view->Trail->sceneObject().AddComponent<Effects::CommonMaterialPropertyBlock>();
        view->TrailPropertyBlock->Target = view->Trail;
        view->WholeModel = Host::SceneObject::Create("Whole", &slug.transform());
        view->BrokenModel = Host::SceneObject::Create("Broken", &slug.transform());
        view->BrokenModel->SetActive(false);
        return slug;
    }

    // The view after each frame, until the slug has flown that far.
    std::vector<Frame> Fly(GaussBulletModel& slug, float until) {
        std::vector<Frame> frames;
        // The limit of 1000 frames ends the loop for a slug that stops short of the distance. The
        // last frame taken is the first at or past it, so it can overshoot by up to one step's
        // flight.
        while (slug.CoveredDistance() < until && frames.size() < 1000) {
            Frames(1);
            const Views::GaussBulletView& view = *slug.ViewPart;
            frames.push_back({slug.CoveredDistance(), view.RotationAngles(), view.TrailOpacity(), view.TrailEmitting()});
        }
        return frames;
    }
};

// Before 2 units the slug only spins; the wobble grows with the travel over UnbalanceInterval (half of it at
// 2.75 with 1.5); past it the slug keeps turning by the largest per-frame changes the wobble gave and fades
// its trail over one unit: half at 4.0, gone and no longer emitting at 4.5.
TEST_F(GaussViewTest, TheSlugSpinsWobblesAndFadesItsTrailByItsTravel) {
    BringUp();
    GaussBulletModel& slug = Slug(Vector2f(0.0f, 0.0f));
    const Views::GaussBulletView& view = *slug.ViewPart;
    // The borders used below rest on this value: the wobble runs from 2 to 2 + 1.5 = 3.5 and the
    // fade from there to 4.5.
    ASSERT_EQ(view.UnbalanceInterval, 1.5f);
    const Host::Vector3 offset = view.UnbalancedFrequencyOffset();
    // Flies a little past 4.5, so that the last frames lie after the end of the fade.
    const std::vector<Frame> frames = Fly(slug, 4.6f);
    ASSERT_GT(frames.size(), 90u);

    // Starts at zero, so the first frame's change is measured from an unturned slug.
    Host::Vector3 before;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.distance);
        const float d = frame.distance;
        if (d < 2.0f) {
            // The roll is a rate of 180 degrees a second, checked as a change per frame; yaw and
            // pitch must stay at exactly 0 until the wobble starts.
            EXPECT_NEAR(frame.angles.x - before.x, 180.0f * Dt, 1e-3f) << "spin only";
            EXPECT_EQ(frame.angles.y, 0.0f);
            EXPECT_EQ(frame.angles.z, 0.0f);
            EXPECT_EQ(frame.opacity, 1.0f);
        } else if (d < 3.5f) {
            // The share of the wobble reached: 0 at distance 2, (2.75 - 2) / 1.5 = 0.5 at 2.75 and
            // 1 at 3.5. It scales an amplitude of 15 degrees, and the sine makes one full turn per
            // unit flown, shifted by the slug's own offset.
            const float k = (d - 2.0f) / 1.5f;
            const float turn = 2.0f * std::numbers::pi_v<float>;
            EXPECT_NEAR(frame.angles.y, 15.0f * k * std::sin(turn * (d - 2.0f + offset.y)), 1e-3f);
            EXPECT_NEAR(frame.angles.z, 15.0f * k * std::sin(turn * (d - 2.0f + offset.z)), 1e-3f);
            // Half a step's flight to either side picks out the frame nearest to 2.75, as no frame
            // need land on it exactly.
            if (std::abs(d - 2.75f) < Flight / 2.0f) {
                EXPECT_NEAR(k, 0.5f, 0.02f);
                EXPECT_LE(std::abs(frame.angles.y), 7.5f + 0.2f) << "half the amplitude";
            }
        } else {
            // Read after the flight is over, yet compared with every frame past 3.5. That holds
            // only if the largest changes stop growing once the wobble ends and the slug turns
            // evenly from then on.
            const Host::Vector3 most = view.AccumulatedUnbalancedSpeed();
            EXPECT_NEAR(frame.angles.x - before.x, most.x, 1e-3f);
            EXPECT_NEAR(frame.angles.y - before.y, most.y, 1e-3f);
            EXPECT_NEAR(frame.angles.z - before.z, most.z, 1e-3f);
            // The opacity drops by one per unit flown: at 3.75 it is 0.75, at 4.0 it is 0.5, and
            // the clamp holds it at 0 beyond 4.5.
            EXPECT_NEAR(frame.opacity, std::clamp(1.0f - (d - 3.5f), 0.0f, 1.0f), 1e-4f);
            // The small margin keeps a frame that lands on 4.5 up to rounding on the side where
            // emitting has ended.
            EXPECT_EQ(frame.emitting, d < 4.5f - 1e-4f);
        }
        // Updated in all three phases, so the first frame of a phase is measured against the last
        // one of the phase before.
        before = frame.angles;
    }
    const Host::Vector3 most = view.AccumulatedUnbalancedSpeed();
    // The roll never turned faster than its even spin, so its largest change is that spin; yaw and
    // pitch have one only because the wobble ran.
    EXPECT_NEAR(most.x, 180.0f * Dt, 1e-3f);
    EXPECT_GT(most.y, 0.0f);
    EXPECT_GT(most.z, 0.0f);
    // The first frame at or past 4.0 may be up to one step's flight late. The opacity falls by as
    // much as the slug flies, so that flight is also the tolerance.
    const auto at4 = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.distance >= 4.0f - 1e-4f; });
    ASSERT_NE(at4, frames.end());
    EXPECT_NEAR(at4->opacity, 0.5f, Flight);
    EXPECT_FALSE(view.TrailEmitting());
    EXPECT_EQ(FloatIn(*view.TrailPropertyBlock, "_AlphaScale"), 0.0f);
    // The roots show the angles: the roll about X, the rest as Euler angles.
    const Host::Vector3 angles = view.RotationAngles();
    // Compares the angle between two rotations and not their components, since a quaternion and
    // its negative stand for the same rotation.
    EXPECT_LT(Host::Quaternion::Angle(view.RollRotationRoot->localRotation(),
                                      Host::Quaternion::AngleAxis(angles.x, Host::Vector3::right())),
              0.01f);
    EXPECT_LT(Host::Quaternion::Angle(view.YawPitchRotationRoot->localRotation(),
                                      Host::Quaternion::Euler(0.0f, angles.y, angles.z)),
              0.01f);
    EXPECT_EQ(LineOf(view), "GaussBulletView: distance " + fmt::format("{:.3f}", slug.CoveredDistance()) +
                                ", trail opacity 0.000, trail emitting no");
}

TEST_F(GaussViewTest, TwoSlugsWobbleDifferently) {
    BringUp();
    GaussBulletModel& first = Slug(Vector2f(0.0f, 0.0f));
    GaussBulletModel& second = Slug(Vector2f(0.0f, 3.0f));
    const Host::Vector3 a = first.ViewPart->UnbalancedFrequencyOffset();
    const Host::Vector3 b = second.ViewPart->UnbalancedFrequencyOffset();
    // The offset shifts the sine of the wobble. X stays 0, as the roll does not wobble, while Y
    // and Z are each drawn from 0 to 10.
    for (const Host::Vector3& offset : {a, b}) {
        EXPECT_EQ(offset.x, 0.0f);
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LE(offset.y, 10.0f);
        EXPECT_GE(offset.z, 0.0f);
        EXPECT_LE(offset.z, 10.0f);
    }
    EXPECT_NE(a.y, b.y);
    EXPECT_NE(a.z, b.z);
    // Frames moves the whole level, so the second slug flies along. At 2.5 the wobble has (2.5 -
    // 2) / 1.5, a third of its strength, enough for different offsets to show in the yaw.
    Fly(first, 2.5f);
    EXPECT_NE(first.ViewPart->RotationAngles().y, second.ViewPart->RotationAngles().y);
}

// Dying it breaks apart, stops emitting and fades what the trail left over the 0.25 s of its dying.
TEST_F(GaussViewTest, ADyingSlugFadesItsTrailOverAQuarterSecond) {
    AddTaker<PhysicalTaker>("Wall", Vector2f(1.0f, 0.0f));
    BringUp();
    GaussBulletModel& slug = Slug(Vector2f(0.0f, 0.0f));
    const Views::GaussBulletView& view = *slug.ViewPart;
    // Flies until the slug meets the wall one unit ahead; the limit of 64 frames keeps a missed
    // hit from looping on, and the assertion after it reports one.
    for (int frame = 0; frame < 64 && !slug.IsDying(); ++frame) Frames(1);
    ASSERT_TRUE(slug.IsDying());
    EXPECT_FALSE(view.WholeModel->activeSelf());
    EXPECT_TRUE(view.BrokenModel->activeSelf());
    EXPECT_FALSE(view.TrailEmitting());
    std::vector<float> opacities;
    for (int frame = 0; frame < 16 && slug.IsDying(); ++frame) {
        opacities.push_back(view.TrailOpacity());
        // DyingState runs from 0 to 1 over the dying, and the opacity is what is left of it. The
        // sample is taken before the next frame, so the first one belongs to the frame in which
        // the slug began to die.
        EXPECT_NEAR(view.TrailOpacity(), 1.0f - std::clamp(slug.DyingState(), 0.0f, 1.0f), 1e-4f);
        Frames(1);
    }
    ASSERT_GE(opacities.size(), 8u);
    EXPECT_NEAR(opacities[8], 0.5f, 0.1f) << "half way through the quarter second";
    // Read from the back the opacities must rise, so from the front they never go up again during
    // the fade.
    EXPECT_TRUE(std::is_sorted(opacities.rbegin(), opacities.rend()));
}

// A drop on a machine that only stores its states, its view given a body and a block for the tail.
class AcidDropViewTest : public ProjectileViewTest {
protected:
    // An empty object that stands as the holder when the test asks for its own handle on the
    // drop's machine.
    struct Reader : Nodus::Object {};

    AcidBulletModel& Drop() {
        Bullets::AcidBulletData data;
        data.SetPosition(Vector2f(0.0f, 10.0f));
        // The drop gets the storing definition in place of its own, so growState and dropState
        // keep whatever the test writes to them.
        AcidBulletModel& drop = Make<AcidBulletModel>("bullets/AcidBulletModel", data, still.get());
        auto* view = drop.View;
        view->Body = Host::SceneObject::Create("Body", &drop.transform());
        view->BodyPropertyBlock = Block(*view->Body, "Drop");
        // A second handle on the machine the drop already runs on; what is set through it is what
        // the view reads in its next frame.
        handle = level->SmScene()->GetMachine(reader, drop);
        return drop;
    }
    ~AcidDropViewTest() override {
        // The handle is given back while the level still stands, because this body runs before the
        // base fixture is torn down. It is empty in a test that makes its drops without Drop.
        if (handle) handle->Dispose();
    }

    // Declared before the handle, and so destroyed after it, as is the reader.
    std::unique_ptr<Host::TextAsset> still = Definition(Storage({"Collision"}, {"growState", "dropState"}));
    Reader reader;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> handle;
};

// Below grow state 0.7 the drop grows from its box's top down to its centre; at 0.7 nothing changes; above it
// its body, whole, hangs lower and its tail grows to TailSize; once the drop state is 1 the view leaves it.
TEST_F(AcidDropViewTest, TheDropGrowsAndStretchesItsTailByItsGrowState) {
    BringUp();
    AcidBulletModel& drop = Drop();
    // Half the height of the drop's box: the distance from its centre to its top, where the body
    // starts to grow.
    const float h = drop.LocalBounds().Height() / 2.0f;
    Host::Transform& body = drop.View->Body->transform();
    struct Case {
        float grow;
        float drop;
        float scale;
        float y;
        float tail;
    };
    // Rows run in order on one drop, and two of them rest on the row before. Grow 0.35 gives 0.35
    // / 0.7 = 0.5, so half scale at h / 2. Grow 0.7 changes nothing and keeps the 0 and h of the
    // row above it. Grow 0.85 is (0.85 - 0.7) / 0.3 = 0.5 of the stretch, which puts the body at
    // -0.1 and the tail at 0.15 + 0.5 x 0.2 = 0.25. In the last row the drop state is 1, so grow
    // 0.35 no longer counts.
    const Case cases[] = {{0.35f, 0.0f, 0.5f, h / 2.0f, 0.15f}, {0.0f, 0.0f, 0.0f, h, 0.15f},
                          {0.7f, 0.0f, 0.0f, h, 0.15f},         {0.85f, 0.0f, 1.0f, -0.1f, 0.25f},
                          {1.0f, 0.0f, 1.0f, -0.2f, 0.35f},     {0.35f, 1.0f, 1.0f, -0.2f, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grow) + " dropping " + std::to_string(c.drop));
        handle->GetFloat("growState").Set(c.grow);
        handle->GetFloat("dropState").Set(c.drop);
        Frames(1);
        EXPECT_NEAR(body.localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(body.localPosition().y, c.y, 1e-5f);
        EXPECT_NEAR(FloatIn(*drop.View->BodyPropertyBlock, "_TailHeight"), c.tail, 1e-5f);
        EXPECT_NEAR(drop.View->TailHeight(), c.tail, 1e-5f);
    }
    // The record gives the machine's grow state of the last row beside the scale and tail left
    // from the row before it.
    EXPECT_EQ(LineOf(*drop.View), "AcidBulletView: grow 0.350, scale 1.000, tail height 0.350");
}

// Growing shows the body; the drop's end hides it and leaves a splash where the drop was.
TEST_F(AcidDropViewTest, TheDropSplashesWhereItEnds) {
    Host::SceneObject splash("Splash");
    auto* effect = splash.AddComponent<Effects::AcidDropDestructionEffect>();
    BringUp();
    AcidBulletModel& drop = Drop();
    drop.View->DropDestructionEffectTemplate = effect;
    // Hidden by hand first, so that finding it active afterwards can only come from the drop
    // starting to grow.
    drop.View->Body->SetActive(false);
    drop.GrowOnEnter();
    EXPECT_TRUE(drop.View->Body->activeSelf());
    drop.OnDestroy.Raise();
    EXPECT_FALSE(drop.View->Body->activeSelf());
    EXPECT_EQ(Made("Splash"), 1);
}

// The drops' views make the content's splashes ahead, as the first starts, and each drop's end shows the next of
// them where the drop was, playing its sound, then puts it away after its life: the drops after the first make
// none, and once the splashes have all been shown the first one shows again.
TEST_F(AcidDropViewTest, SplashesAreMadeAheadAndReusedInTurn) {
    BringUp();
    using Splash = Effects::AcidDropDestructionEffect;
    const auto kept = Effects::EffectInstances::KeptPerTemplate;
    std::vector<Splash*> made;
    std::vector<Splash*> shown;
    // One round more than there are kept splashes, so that the last drop has to take one that was
    // already used.
    for (std::size_t i = 0; i <= kept; ++i) {
        SCOPED_TRACE("drop " + std::to_string(i));
        Bullets::AcidBulletData data;
        // Each drop ends at a place of its own, so a splash left at an earlier drop's position is
        // found out.
        data.SetPosition(Vector2f(static_cast<float>(i), 10.0f));
        AcidBulletModel& drop = Make<AcidBulletModel>("bullets/AcidBulletModel", data, still.get());
        ASSERT_NE(drop.View->DropDestructionEffectTemplate, nullptr) << "the content's drop splashes";
        // Noted once, after the first drop is made and before it ends: this is the full set that
        // later rounds must find unchanged.
        if (i == 0) made = Kept<Splash>("AcidDropSplash", false);
        ASSERT_EQ(made.size(), kept);
        EXPECT_EQ(Kept<Splash>("AcidDropSplash", false), made) << "nothing made after the first drop";
        EXPECT_TRUE(Kept<Splash>("AcidDropSplash", true).empty()) << "none shows before its drop ends";

        drop.OnDestroy.Raise();
        const std::vector<Splash*> showing = Kept<Splash>("AcidDropSplash", true);
        ASSERT_EQ(showing.size(), 1u);
        Splash& splash = *showing.front();
        EXPECT_EQ(splash.transform().position(), drop.View->transform().position());
        ASSERT_NE(splash.DropSound, nullptr);
        EXPECT_TRUE(splash.DropSound->IsPlaying());
        ASSERT_NE(splash.DropSound->Clip(), nullptr) << "drawn from the splash's playlist";
        shown.push_back(&splash);

        // The life rounded up to whole frames, and one more so that its end has surely passed.
        // Only the host's frames run here, not the level's steps.
        RunFrames(static_cast<int>(std::ceil(splash.LifeTime / Dt)) + 1);
        EXPECT_FALSE(splash.sceneObject().activeSelf()) << "put away after its life";
        EXPECT_EQ(Kept<Splash>("AcidDropSplash", false), made) << "kept, not removed";
    }
    // Compares every pair among the first round of splashes: none may come twice before all have
    // had their turn.
    for (std::size_t i = 0; i < kept; ++i)
        for (std::size_t j = i + 1; j < kept; ++j) EXPECT_NE(shown[i], shown[j]) << i << " and " << j;
    // With n kept, drop n shows the splash of drop 0 again, so that one counts two showings.
    EXPECT_EQ(shown[kept], shown[0]);
    EXPECT_EQ(shown[0]->Life().Shown(), 2);
}

// A bubble's view makes its popping effect where it bursts, and names it for the warm-up.
TEST_F(ProjectileViewTest, TheBubblePopsWhereItBurstsAndListsItsEffect) {
    // The template has no parent and stands outside the level, so Kept, which searches below the
    // level, finds only the instances.
    Host::SceneObject pop("Pop");
    auto* effect = pop.AddComponent<Effects::AcidBubbleDestructionEffect>();
    BringUp();
    Bullets::AcidBubbleData data;
    data.SetPosition(Vector2f(2.0f, 3.0f));
    data.SetLifetime(10.0f);
    // A machine that merely stores the bubble's floats, so the bubble bursts when the test raises
    // the event and not by a course of its own.
    const auto still = Definition(Storage({"Collision"}, {"MoveSpeed", "Scale", "Lifetime"}));
    auto& bubble = Make<Bullets::AcidBubbleModel>("bullets/AcidBubbleModel", data, still.get());
    auto* view = bubble.sceneObject().AddComponent<Views::AcidBubbleView>();
    view->Model = &bubble;
    view->DestructionEffect = effect;
    ASSERT_NE(view->Templates(), nullptr);
    // The list names the template's object itself, which has to be known before any instance
    // exists; it is therefore checked before the view is enabled.
    EXPECT_EQ(*view->Templates(), (std::vector<Host::SceneObject*>{&pop}));
    view->OnManagedEnable();
    const auto made = Kept<Effects::AcidBubbleDestructionEffect>("Pop", false);
    EXPECT_EQ(made.size(), Effects::EffectInstances::KeptPerTemplate) << "made as the view starts";
    bubble.OnStartDestruction.Raise();
    const auto showing = Kept<Effects::AcidBubbleDestructionEffect>("Pop", true);
    ASSERT_EQ(showing.size(), 1u);
    EXPECT_EQ(showing.front()->transform().position(), view->transform().position());
    EXPECT_EQ(showing.front()->Life().Shown(), 1);
    // No frame has run since the burst, so the first pop still shows. After disabling, a second
    // burst must leave both lists as they were, with no other pop shown and none made.
    view->OnManagedDisable();
    bubble.OnStartDestruction.Raise();
    EXPECT_EQ(Kept<Effects::AcidBubbleDestructionEffect>("Pop", true), showing);
    EXPECT_EQ(Kept<Effects::AcidBubbleDestructionEffect>("Pop", false), made) << "none made in the step";
}

// The spark takes entry ShotDamage of both lists, its light half that colour; a bullet without a light only
// changes its body, and lists too short keep the authored look, logged once.
TEST_F(ProjectileViewTest, ACableBulletIsSizedAndColouredByItsDamage) {
    BringUp();
    const std::vector<Host::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0.2f, 0.4f, 1.0f, 0.8f}};
    const std::vector<float> scales{0.5f, 0.75f, 1.25f};
    struct Case {
        ShotDamage damage;
        bool light;
        std::size_t entries;
        float scale;
        const char* line;
    };
    // One reads entry 2 of the lists and Half entry 1. With two entries Half still finds its own,
    // while One is beyond the end and keeps scale 1 and no colour.
    const Case cases[] = {
        {ShotDamage::One, true, 3, 1.25f, "damage One, scale 1.250, colour (0.200, 0.400, 1.000, 0.800)"},
        {ShotDamage::Half, false, 3, 0.75f, "damage Half, scale 0.750, colour (0.000, 1.000, 0.000, 1.000)"},
        {ShotDamage::One, true, 2, 1.0f, "damage One, scale 1.000, colour none"},
        {ShotDamage::Half, true, 2, 0.75f, "damage Half, scale 0.750, colour (0.000, 1.000, 0.000, 1.000)"},
    };
    const Host::Color authored(0.9f, 0.9f, 0.9f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CableBulletModel& bullet = Cable(Vector2f(0.0f, 0.0f), c.damage);
        auto* view = bullet.sceneObject().AddComponent<Views::CableBulletView>();
        view->Model = &bullet;
        view->Body = &Host::SceneObject::Create("Body", &bullet.transform())->transform();
        view->BodyPropertyBlock = Block(view->Body->sceneObject(), "Spark");
        // The light is there in every case but handed to the view only in some, so its colour also
        // shows that a view without one leaves it alone.
        Host::Light* light = view->Body->sceneObject().AddComponent<Host::Light>();
        light->color = authored;
        if (c.light) view->Light = light;
        // Takes the first entries of both lists, which makes a list too short for its damage
        // without moving the entries before the end.
        view->ShotDamageColors.assign(colours.begin(), colours.begin() + static_cast<long>(c.entries));
        view->ShotDamageScales.assign(scales.begin(), scales.begin() + static_cast<long>(c.entries));
        view->OnManagedEnable();
        EXPECT_EQ(view->Body->localScale(), Host::Vector3(c.scale, c.scale, c.scale));
        const auto index = static_cast<std::size_t>(c.damage);
        if (c.light && index < c.entries) {
            const Host::Color& e = colours[index];
            // All four channels are halved, alpha as well: (0.2, 0.4, 1.0, 0.8) becomes (0.1, 0.2,
            // 0.5, 0.4).
            EXPECT_EQ(light->color, Host::Color(e.r * 0.5f, e.g * 0.5f, e.b * 0.5f, e.a * 0.5f));
        } else {
            EXPECT_EQ(light->color, authored);
        }
        EXPECT_EQ(LineOf(*view), std::string("CableBulletView: ") + c.line);
        // Every case puts its bullet at the same spot, so the old one is removed and a step run
        // before the next is made.
        level->DestroyObject(&bullet);
        Tick();
    }
    // Only the case of One with two entries is too short. Both of its lists lack the entry, yet a
    // single warning is expected.
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u) << "one bullet lacked its entry";
}

// The charge's view holds a handle of its own on the charge's machine while it is enabled.
TEST_F(ProjectileViewTest, TheWanderingChargeViewHoldsAHandleOnTheChargesMachine) {
    BringUp();
    Bullets::WanderingChargeData data;
    data.SetPosition(Vector2f(0.0f, 0.0f));
    auto& charge = Make<Bullets::WanderingChargeBulletModel>("bullets/WanderingChargeBulletModel", data);
    auto* view = charge.sceneObject().AddComponent<Views::WanderingChargeBulletView>();
    view->Model = &charge;
    // Before it is enabled the view has no handle, though its model is already set; the handle is
    // taken in OnManagedEnable.
    EXPECT_EQ(view->Machine(), nullptr);
    view->OnManagedEnable();
    ASSERT_NE(view->Machine(), nullptr);
    ASSERT_NE(charge.Machine(), nullptr);
    // Written through the view's handle and read through the charge's: equal values mean that both
    // lead to one machine and not to two of the same definition.
    view->Machine()->GetFloat("MoveSpeed").Set(0.25f);
    EXPECT_EQ(charge.Machine()->GetFloat("MoveSpeed").Get(), 0.25f) << "the same machine";
    // Disabling gives back the view's handle alone; the charge's own must outlast it, since the
    // charge still runs on that machine.
    view->OnManagedDisable();
    EXPECT_EQ(view->Machine(), nullptr);
    EXPECT_NE(charge.Machine(), nullptr) << "the charge keeps its own";
}

} // namespace
} // namespace ProjectileViewsTests
