/*
 * Checks the routines that show characters and devices in a preview scene: what they ask of the
 * camera, and when they raise the On and Off ports or arm a snare. The fixture hands two ports of
 * a trace model to the preview under test and reads their signals back from the trace. Routines
 * advance with the host's frames while signals arrive on a level Tick, so the tests step both. A
 * working preview is wired before BringUp; the ones meant to fail are added after it.
 */
#include "support/LevelFixture.h"

#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/static/previews/LaserPreview.h"
#include "game/levelobjects/models/static/previews/NpcPreview.h"
#include "game/levelobjects/models/static/previews/SnarePreview.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"
#include "host/time/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PreviewTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
using Static::PreviewCameraMode;

// The preview scene's camera, noting what it is asked.
class CameraNotes : public Static::IPreviewScene {
public:
    std::vector<std::string> Asked;

    void SetCameraRotationMode(PreviewCameraMode mode) override {
        // The mode is noted as its enum number, so Sector45 reads "mode 1" in the expectations
        // below, and renumbering the enum changes these strings.
        Asked.push_back("mode " + std::to_string(static_cast<int>(mode)));
    }
    void SetCustomCameraPose(float vertical, float horizontal, float look) override {
        Asked.push_back("pose " + Text(vertical) + " " + Text(horizontal) + " " + Text(look));
    }
    void SetCustomCameraDepth(float depth) override { Asked.push_back("depth " + Text(depth)); }

private:
    static std::string Text(float value) {
        // std::to_string gives six decimals; cutting the zeros and then a bare point turns
        // -2.500000 into "-2.5" and 13.000000 into "13". The point stops the cutting, so 0.000000
        // ends as "0", not as an empty string.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

// A character whose On and Off in-ports note their signals; its preview runs as the reader runs it, a routine
// on the host's frames, and the level delivers the signals in its steps.
class PreviewTest : public GameplayTests::LevelTest {
protected:
    // Both bindings sit on the High signal, Off's too. Off is told apart by its handler alone, so
    // raising it shows in the trace as "Npc:Low Start".
    PreviewTest() : character(AddTrace("Npc")) {
        AddInPort(character, "On").High.AddBinding(character, "OnHighStartPort");
        AddInPort(character, "Off").High.AddBinding(character, "OnLowStartPort");
    }

    template <class T> T& AddPreview() {
        T* preview = character.sceneObject().AddComponent<T>();
        // The indices follow the order in which the constructor adds the ports, On before Off.
        preview->OnPort = character.InPorts[0];
        preview->OffPort = character.InPorts[1];
        return *preview;
    }

    // Runs frames until the engine's clock has reached the time, delivering the signals of each frame.
    void RunUntil(double seconds) {
        // The frame comes first, so that a signal raised in it is delivered by the Tick of the
        // same pass. The loop ends on the first frame at or past the time, hence the 0.1 s the
        // tests leave around a switch; a time already reached runs nothing.
        while (engine.time().timeAsDouble() < seconds) {
            RunFrames(1);
            Tick();
        }
    }

    // The signals delivered so far, as "on" and "off".
    std::vector<std::string> Signals() {
        std::vector<std::string> out;
        // Taking the trace empties it, so each call reports just the signals since the previous
        // one, and a test that skips a call gets them together at the next.
        for (const std::string& entry : TakeTrace()) {
            if (entry == "Npc:High Start") out.push_back("on");
            if (entry == "Npc:Low Start") out.push_back("off");
        }
        return out;
    }

    GameplayTests::TraceModel& character;
    // Routines get the camera by reference and go on after StartRoutine returns, so it lives in
    // the fixture, not in a temporary.
    CameraNotes camera;
};

TEST_F(PreviewTest, TheCharacterSwitchesEveryThreeSecondsUntilQuitting) {
    auto& preview = AddPreview<Static::NpcPreview>();
    BringUp();
    const double start = engine.time().timeAsDouble();
    const Host::RoutineHandle running = preview.StartRoutine(preview.Preview(camera));
    // StartRoutine has already run the preview up to its first wait; the Tick only delivers the On
    // it raised.
    Tick();
    EXPECT_EQ(Signals(), std::vector<std::string>{"on"});
    RunUntil(start + 2.9);
    EXPECT_TRUE(Signals().empty());
    RunUntil(start + 3.1);
    EXPECT_EQ(Signals(), std::vector<std::string>{"off"});
    RunUntil(start + 6.1);
    EXPECT_EQ(Signals(), std::vector<std::string>{"on"});
    // The switches fall at 0, 3, 6, 9 and 12 seconds, so this stretch holds the off of 9 and the
    // on of 12.
    RunUntil(start + 12.1);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"off", "on"}));
    // Left as it is, the camera keeps its own pose.
    EXPECT_TRUE(camera.Asked.empty());

    engine.application().Quit();
    // The last signal was the on of 12. One off may still follow the quit, but an on at 18 would
    // show that the routine had not stopped.
    RunUntil(start + 20.0);
    EXPECT_FALSE(preview.IsRoutineRunning(running));
    EXPECT_EQ(Signals(), std::vector<std::string>{"off"});
}

TEST_F(PreviewTest, CustomCameraSettingsComeFirst) {
    auto& preview = AddPreview<Static::NpcPreview>();
    preview.CustomViewMode = true;
    preview.CameraMode = PreviewCameraMode::Sector45;
    preview.CustomCameraPose = true;
    preview.CustomCameraDepth = true;
    preview.CameraDepth = -2.5f;
    preview.OffPort = nullptr;
    BringUp();
    preview.StartRoutine(preview.Preview(camera));
    // Read before any frame has run: the three requests are made inside StartRoutine, in this
    // order.
    EXPECT_EQ(camera.Asked, (std::vector<std::string>{"mode 1", "pose 0.3 0 13", "depth -2.5"}));
    // The turn for Off still takes its three seconds, so the second On comes at 6, not at 3.
    RunUntil(engine.time().timeAsDouble() + 6.1);
    // Without an Off port only On is raised.
    EXPECT_EQ(Signals(), (std::vector<std::string>{"on", "on"}));
}

TEST_F(PreviewTest, AStaticDeviceIsShownFromTheSectorAndSwitched) {
    auto& preview = AddPreview<Static::StaticPreviewWithOnOff>();
    BringUp();
    const double start = engine.time().timeAsDouble();
    preview.StartRoutine(preview.Preview(camera));
    EXPECT_EQ(camera.Asked, std::vector<std::string>{"mode 1"});
    // On at 0 and 6, off at 3 and 9 make the four signals.
    RunUntil(start + 9.1);
    EXPECT_EQ(Signals(), (std::vector<std::string>{"on", "off", "on", "off"}));
}

TEST_F(PreviewTest, TheLaserPreviewSetsTheGunStraightAheadAtOnce) {
    // The storage holds the values the turret works with, but there are no layers, so the machine
    // has no states that could move the angle by themselves.
    const auto definition = std::make_unique<Host::TextAsset>(
        R"({"Storage": [{"Name": "Angle", "StartingValue": 0.0}, {"Name": "DesiredAngle", "StartingValue": 0.0},
            {"Name": "PhysicalDamage", "StartingValue": 0.0}, {"Name": "AngularSpeed", "StartingValue": 10.0},
            {"Name": "Length", "StartingValue": 5.0}, {"Name": "TurnOnTrg", "StartingValue": false},
            {"Name": "TurnOffTrg", "StartingValue": false}, {"Name": "OnState", "StartingValue": 0.0}],
            "Layers": []})");
    auto& turret = Add<Mobs::LaserModel>("Laser");
    turret.StateMachine = definition.get();
    auto& preview = AddPreview<Static::LaserPreview>();
    preview.Model = &turret;
    BringUp();
    // The gun stands turned, as its machine left it.
    turret.Machine()->GetFloat("Angle").Set(45.0f);
    ASSERT_FLOAT_EQ(turret.GunAngle(), 45.0f);
    int forced = 0;
    turret.OnForceRotate.Add([&] { ++forced; });
    // The angle is checked before any Tick, so the turn from 45 to 0 has to happen within
    // StartRoutine, announced by a single OnForceRotate.
    preview.StartRoutine(preview.Preview(camera));
    EXPECT_FLOAT_EQ(turret.GunAngle(), 0.0f);
    EXPECT_EQ(forced, 1);
    Tick();
    EXPECT_EQ(Signals(), std::vector<std::string>{"on"});

    // Without its turret the preview fails before anything is switched.
    auto& alone = AddPreview<Static::LaserPreview>();
    // The first preview's On was taken from the trace above, so a signal found now would be this
    // one's. The failure is logged as an exception and does not leave StartRoutine.
    alone.StartRoutine(alone.Preview(camera));
    Tick();
    EXPECT_TRUE(Signals().empty());
    EXPECT_FALSE(Logs(Host::LogKind::Exception).empty());
}

// The snare preview arms its snare at once and every three seconds after, leaving the character's ports alone.
TEST_F(PreviewTest, TheSnarePreviewArmsItsSnareEveryThreeSeconds) {
    const auto definition = std::make_unique<Host::TextAsset>(
        R"({"Storage": [{"Name": "Actively", "StartingValue": false}, {"Name": "Death", "StartingValue": false},
            {"Name": "PhysicalDamage", "StartingValue": 0.0}, {"Name": "AttackTime", "StartingValue": 0.0},
            {"Name": "ReloadTime", "StartingValue": 0.0}], "Layers": []})");
    auto& spikes = Add<Static::SpikesModel>("Spikes");
    spikes.Rect->SetMinX(-0.5f);
    spikes.Rect->SetMaxX(0.5f);
    spikes.Rect->SetMinY(-0.5f);
    spikes.Rect->SetMaxY(0.5f);
    spikes.StateMachine = definition.get();
    auto* preview = spikes.sceneObject().AddComponent<Static::SnarePreview>();
    preview->Model = &spikes;
    preview->CustomViewMode = true;
    preview->CameraMode = PreviewCameraMode::Sector45;
    BringUp();
    GameplayTests::TraceModel witness;
    // A separate object asks for the handle, which gives the test the spikes' own "Actively" to
    // read and to reset.
    auto handle = level->SmScene()->GetMachine(witness, spikes);
    auto& actively = handle->GetBool("Actively");
    const double start = engine.time().timeAsDouble();
    preview->StartRoutine(preview->Preview(camera));
    EXPECT_EQ(camera.Asked, std::vector<std::string>{"mode 1"});
    EXPECT_TRUE(actively.Get());
    // Nothing in a machine without layers clears the flag, so the test does it after each arming;
    // a true at 3.1 or 6.1 then proves a new one.
    actively.Set(false);
    RunUntil(start + 2.9);
    EXPECT_FALSE(actively.Get());
    RunUntil(start + 3.1);
    EXPECT_TRUE(actively.Get());
    actively.Set(false);
    RunUntil(start + 6.1);
    EXPECT_TRUE(actively.Get());
    EXPECT_TRUE(Signals().empty());

    // Without its snare the preview fails at once.
    auto* alone = character.sceneObject().AddComponent<Static::SnarePreview>();
    alone->StartRoutine(alone->Preview(camera));
    EXPECT_FALSE(Logs(Host::LogKind::Exception).empty());
    handle->Dispose();
}

} // namespace
} // namespace PreviewTests
