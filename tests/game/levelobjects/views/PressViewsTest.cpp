/*
 * Checks how the views of presses and actuators turn a model's length, speed and direction into
 * scales, positions, texture offsets, shakes and sounds. The views are put together by hand: the
 * fixture adds the component, gives it its model and parts, and calls OnManagedEnable last,
 * because the mesh is measured there. Tests then write values into the model by name and raise its
 * events themselves; a written value shows in the view only once the event is raised. LineOf reads
 * the same state back as the text of the view's record.
 */
#include "../models/mobs/PushOutFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CameraShakeSource.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/materials/Vector4Setter.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/levelobjects/views/PressViews.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Mesh.h"
#include "host/time/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace PressViewsTests {
namespace {

using namespace PushOutTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
using Host::Vector3;
using Host::Vector4;

// The runner's line of a view: its class and values.
std::string LineOf(const Host::SceneComponent& view) {
    // A view that Describe does not know gives "no line", so a comparison fails with readable text
    // instead of an empty string.
    std::string className, values;
    if (!Assets::Scripts::DevTools::ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}

// Presses and actuators of the content, each with a view of the test's own built part by part: a mesh of the
// height asked for and transforms below the model.
class PressViewsTest : public PushOutTest {
protected:
    // Two opposite corners are enough to give a mesh its height: 1.0 puts them at y -0.5 and 0.5.
    // The fixture owns the mesh through a unique_ptr, so the returned pointer stays valid when
    // mMeshes grows.
    Host::Mesh* MeshOfHeight(float height) {
        auto& mesh = *mMeshes.emplace_back(std::make_unique<Host::Mesh>());
        mesh.vertices = {{-0.5f, -height * 0.5f, 0.0f}, {0.5f, height * 0.5f, 0.0f}};
        return &mesh;
    }
    Host::Transform* Part(Common::Model& model, const std::string& name) {
        return &Host::SceneObject::Create(name, &model.transform())->transform();
    }
    Effects::AudioSourceExtended* Sound(Common::Model& model, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &model.transform());
        // The object stays inactive while it is put together, so it first becomes active with its
        // source, clip and sound component all in place.
        object->SetActive(false);
        object->AddComponent<Host::AudioSource>()->clip = &mClip;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        object->SetActive(true);
        return sound;
    }

    // Every part is set before the closing OnManagedEnable, which measures the mesh and takes up
    // the model's events. A part assigned later would miss that, and a mesh changed later is not
    // measured again.
    Views::PressView& PressViewOf(Mobs::PressModel& press, float stockHeight) {
        auto* view = press.sceneObject().AddComponent<Views::PressView>();
        view->Model = &press;
        view->StockMesh = MeshOfHeight(stockHeight);
        view->Stock = Part(press, "Stock");
        view->Jaw = Part(press, "Jaw");
        view->CameraShakeEffect = press.sceneObject().AddComponent<Effects::CameraShakeSource>();
        view->JawShakeEffect = view->Jaw->sceneObject().AddComponent<Effects::ShakeEffect>();
        view->HitSound = Sound(press, "Hit");
        view->WorkSound = Sound(press, "Work");
        view->HitPlaylist = press.sceneObject().AddComponent<Effects::SoundPlaylist>();
        // The playlist holds pointers to the fixture's own three clips, so a test can compare the
        // clip that sounds by address.
        for (Host::AudioClip& clip : mHits) view->HitPlaylist->Clips.push_back(&clip);
        view->OnManagedEnable();
        return *view;
    }

    // Same order as for the press: parts first, enabling last. Screw and rails each get a vector
    // setter on an object of its own, which lets their texture values be checked apart.
    Views::ActuatorView& ActuatorViewOf(Mobs::ActuatorModel& actuator, float screwHeight) {
        auto* view = actuator.sceneObject().AddComponent<Views::ActuatorView>();
        view->Model = &actuator;
        view->ScrewMesh = MeshOfHeight(screwHeight);
        view->Screw = Part(actuator, "Screw");
        view->Rails = Part(actuator, "Rails");
        view->Platform = Part(actuator, "Platform");
        view->ScrewUVController = Part(actuator, "ScrewUV")->sceneObject().AddComponent<Effects::Vector4Setter>();
        view->RailsUVController = Part(actuator, "RailsUV")->sceneObject().AddComponent<Effects::Vector4Setter>();
        view->OnManagedEnable();
        return *view;
    }

    PressViewsTest() {
        for (int i = 0; i < 3; ++i) {
            mHits[i].SetName("Hit" + std::to_string(i));
            mHits[i].length = 0.5f;
        }
        mClip.length = 1.0f;
    }

    // Shared by the hit and the work sound as their first clip. The hit sound changes to clips of
    // mHits as blows come, so finding three different ones there shows that the playlist chose
    // them.
    Host::AudioClip mClip;
    Host::AudioClip mHits[3];
    std::vector<std::unique_ptr<Host::Mesh>> mMeshes;
};

// The stock stretches by (L + h) / h from the jaw's place at -L; the mesh is measured once, at enable.
TEST_F(PressViewsTest, ThePressStretchesItsStockToTheJawAtItsLength) {
    auto& press = FromTemplate<Mobs::PressModel>("mobs/PressModel", "Press", {0.0f, 4.0f});
    BringUp();
    Views::PressView& view = PressViewOf(press, 1.0f);
    struct Row {
        float length;
        float stretch;
    };
    // With a mesh 1 high, length 2 gives (2 + 1) / 1 = 3 and length 0.5 gives 1.5. Length 0 stands
    // between them so that the stretch has to come back to 1, and a view that scaled on top of the
    // last scale would fail.
    for (const Row row : {Row{2.0f, 3.0f}, Row{0.0f, 1.0f}, Row{0.5f, 1.5f}}) {
        SCOPED_TRACE(row.length);
        SetFloat(press, "CurrentLength", row.length);
        press.OnResizing.Raise();
        EXPECT_EQ(view.Stock->localScale(), Vector3(1.0f, row.stretch, 1.0f));
        EXPECT_EQ(view.Stock->localPosition(), Vector3(0.0f, -row.length, 0.0f));
        EXPECT_EQ(view.Jaw->localPosition(), Vector3(0.0f, -row.length, 0.0f));
    }
    EXPECT_EQ(LineOf(view), "PressView: length 0.500, mesh height 1.000, stock scale (1.000, 1.500, 1.000), stock at "
                            "(0.000, -0.500, 0.000), jaw at (0.000, -0.500, 0.000), hits 0");
    // The new vertices are 4 high. Measured again, length 2 would give (2 + 4) / 4 = 1.5; the
    // expected 3 can only come from the height of 1 taken at enable.
    view.StockMesh->vertices = {{0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}};
    SetFloat(press, "CurrentLength", 2.0f);
    press.OnResizing.Raise();
    EXPECT_EQ(view.Stock->localScale(), Vector3(1.0f, 3.0f, 1.0f)) << "measured at enable only";
    EXPECT_EQ(view.MeshHeight(), 1.0f);
}

// A flat stock cannot stretch: it only moves, and the view says so once.
TEST_F(PressViewsTest, AFlatStockOnlyMovesAndIsToldOnce) {
    auto& press = FromTemplate<Mobs::PressModel>("mobs/PressModel", "Press", {0.0f, 4.0f});
    BringUp();
    Views::PressView& view = PressViewOf(press, 0.0f);
    // With a height of 0 the stretch would divide by zero, so the scale has to stay at 1 while the
    // jaw still follows the length. Two lengths are tried to show that the second one logs nothing
    // more.
    for (float length : {2.0f, 3.0f}) {
        SetFloat(press, "CurrentLength", length);
        press.OnResizing.Raise();
        EXPECT_EQ(view.Stock->localScale(), Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(view.Jaw->localPosition(), Vector3(0.0f, -length, 0.0f));
    }
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 1u);
}

// Each blow shakes the camera and the jaw and sounds the next clip of the playlist's pass: three blows, three
// different clips; the motor's pitch follows the way the press goes.
TEST_F(PressViewsTest, EachHitShakesAndSoundsTheNextClipOfThePlaylist) {
    auto& press = FromTemplate<Mobs::PressModel>("mobs/PressModel", "Press", {0.0f, 4.0f});
    BringUp();
    Views::PressView& view = PressViewOf(press, 1.0f);
    std::vector<const Host::AudioClip*> clips;
    for (int i = 0; i < 3; ++i) {
        press.OnHit.Raise();
        // The clip is noted straight after each blow, since the next blow replaces it.
        clips.push_back(view.HitSound->Clip());
    }
    // A set drops duplicates, so a size of three means that no clip came twice.
    EXPECT_EQ(std::set<const Host::AudioClip*>(clips.begin(), clips.end()).size(), 3u);
    EXPECT_EQ(view.Hits(), 3);
    EXPECT_EQ(view.HitSound->PlayCount(), 3);
    EXPECT_EQ(view.CameraShakeEffect->Activations(), 3);
    EXPECT_EQ(view.CameraShakeEffect->Source(), view.Jaw) << "the shake comes from the jaw";
    EXPECT_EQ(view.JawShakeEffect->Activations(), 3);

    press.OnStartIncreasing.Raise();
    EXPECT_EQ(view.WorkSound->PitchScale(), 1.0f);
    press.OnStartDecreasing.Raise();
    // The press on its way back runs the same work sound at three quarters of the pitch it has
    // while growing.
    EXPECT_EQ(view.WorkSound->PitchScale(), 0.75f);
    press.OnStartResizing.Raise();
    EXPECT_TRUE(view.WorkSound->IsPlayingOrActive());

    // The event is raised once more after disabling; a count still at 3 shows that the view let go
    // of it.
    view.OnManagedDisable();
    press.OnHit.Raise();
    EXPECT_EQ(view.Hits(), 3) << "no handler after disable";
}

// A screw 0.5 high at length 1 stretches by 3 with the platform on top at 1.5; the screw's texture runs by
// speed x direction x step time / pitch, 16 x the step time at speed 1, and back with direction -1.
TEST_F(PressViewsTest, TheActuatorStretchesItsScrewAndRunsItsThread) {
    auto& actuator = FromTemplate<Mobs::ActuatorModel>("mobs/ActuatorModel", "Actuator", {0.0f, 0.5f});
    BringUp();
    Views::ActuatorView& view = ActuatorViewOf(actuator, 0.5f);
    engine.loop().SetFrameLength(1.0f / 64.0f);
    // One frame has to run before deltaTime is read, so that the new frame length has reached the
    // clock. The expected offsets are built from the value read and not from 1/64.
    RunFrames(1);
    const float dt = engine.time().deltaTime();
    SetFloat(actuator, "CurrentLength", 1.0f);
    SetFloat(actuator, "MoveSpeed", 1.0f);
    SetFloat(actuator, "Direction", 1.0f);
    // The offset builds up over calls, so each check compares the difference from this start.
    const float before = view.ScrewOffset();
    actuator.OnResizing.Raise();
    // The stretch is (1 + 0.5) / 0.5 = 3, and the platform sits at length plus screw height, 1 +
    // 0.5 = 1.5.
    EXPECT_EQ(view.Screw->localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(view.Rails->localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(view.Platform->localPosition(), Vector3(0.0f, 1.5f, 0.0f));
    const float offset = view.ScrewOffset();
    EXPECT_FLOAT_EQ(offset - before, 16.0f * dt);
    // The first two numbers repeat the stretch as tiling, so the thread keeps its size on a longer
    // screw. The third is the running offset, which stays 0 for the rails.
    EXPECT_EQ(view.ScrewUVController->Value(), Vector4(1.0f, 3.0f, offset, 0.0625f * offset));
    EXPECT_EQ(view.RailsUVController->Value(), Vector4(1.0f, 3.0f, 0.0f, 0.0f));

    SetFloat(actuator, "Direction", -1.0f);
    // Raised twice: the first call undoes the earlier 16 x dt and the second goes as far below the
    // start, hence -16 x dt in all.
    actuator.OnResizing.Raise();
    actuator.OnResizing.Raise();
    EXPECT_FLOAT_EQ(view.ScrewOffset() - before, -16.0f * dt);
    SetFloat(actuator, "Direction", 0.0f);
    // With direction and pitch both 0 the formula would be 0 / 0, a NaN that fails the comparison.
    // An unchanged offset shows that the division is left out.
    view.ScrewStep = 0.0f;
    actuator.OnResizing.Raise();
    EXPECT_FLOAT_EQ(view.ScrewOffset() - before, -16.0f * dt) << "without a pitch the thread stands";
    EXPECT_EQ(LineOf(view), fmt::format("ActuatorView: length 1.000, screw height 0.500, scale (1.000, 3.000, 1.000), "
                                        "platform at (0.000, 1.500, 0.000), screw uv (1.000, 3.000, {:.3f}, 0.000)",
                                        view.ScrewOffset()));
}

} // namespace
} // namespace PressViewsTests
