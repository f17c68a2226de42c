/*
 * Drives device models through their ports and events and checks what the views on the same scene
 * objects then show: clip, pose, colour, halo, skin, key or sound count. The tests share one
 * order: load the level, place the models, write any field the start must already see, start, then
 * fetch the view and read it after each port call. Many reads follow the call with no tick
 * between, so they also require the view to react within the call itself.
 */
#include "../models/heromisc/InteractionFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/static/SecretModel.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/levelobjects/models/static/lamps/LampModel.h"
#include "game/levelobjects/models/static/tubes/TubeModels.h"
#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/levelobjects/views/SecretView.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/core/Ref.h"
#include "host/particles/ParticleSystem.h"

#include <cmath>
#include <string>

namespace DeviceViewsTests {
namespace {

using namespace InteractionTests;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Interactive = Models::Static::Interactive;
using Assets::Scripts::Core::GameContext;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Assets::Scripts::Effects::ComponentWithColorGroup;

// Throws instead of returning null, so a model placed without its view ends the test with the
// object's name in the message and callers can use the reference unchecked. It finds only a view
// on the model's own scene object.
template <class View> View& ViewOf(Common::Model& model) {
    auto* view = model.sceneObject().GetComponent<View>();
    if (view == nullptr) throw std::runtime_error("no view on " + model.sceneObject().name());
    return *view;
}

using DeviceViewsTest = InteractionTest;

// A lever has two ways to a state. The fast ports jump to the end of the clip in silence, while
// the press port plays the clip from its start with one sound.
TEST_F(DeviceViewsTest, ALeverSnapsWhenSetAtOnceAndTurnsWithItsSoundWhenPressed) {
    Load();
    auto& lever = Place<Interactive::LeverModel>("interactive/LeverModel", "Lever", 20.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::LeverView>(lever);
    ASSERT_NE(view.ShownClip(), nullptr);
    EXPECT_EQ(view.ShownClip()->Name(), "LeverOff");
    // Normalized time runs from 0 at the clip's start to 1 at its end, so 1 here means the pose of
    // a finished LeverOff with no turning seen.
    EXPECT_FLOAT_EQ(view.ShownClip()->NormalizedTime(), 1.0f) << "it starts in the off pose";

    lever.OnHighFastTurnOnPort();
    EXPECT_EQ(view.ShownClip()->Name(), "LeverOn");
    EXPECT_FLOAT_EQ(view.ShownClip()->NormalizedTime(), 1.0f);
    EXPECT_EQ(view.Sounds(), 0);
    lever.OnHighFastTurnOffPort();
    EXPECT_EQ(view.ShownClip()->Name(), "LeverOff");
    EXPECT_EQ(view.Sounds(), 0);

    lever.OnHighPressPort();
    Tick();
    // The model still reports Off while the view already shows LeverOn: the view follows the start
    // of the turn, and the state changes only when the turn is done.
    ASSERT_EQ(lever.State(), Interactive::LeverState::Off) << "turning";
    EXPECT_EQ(view.ShownClip()->Name(), "LeverOn");
    EXPECT_FLOAT_EQ(view.ShownClip()->NormalizedTime(), 0.0f) << "the whole clip plays";
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("LeverOn"));
    EXPECT_EQ(view.Sounds(), 1);
    // Enough further ticks for the turn to finish. The count must still be 1 afterwards, so
    // reaching On adds no second sound.
    Tick(80);
    ASSERT_EQ(lever.State(), Interactive::LeverState::On);
    EXPECT_FLOAT_EQ(view.ShownClip()->NormalizedTime(), 1.0f);
    EXPECT_EQ(view.Sounds(), 1);
}

TEST_F(DeviceViewsTest, AKeyholeShowsOneKeyOfItsColourFromTheFirstInsertUntilEmptied) {
    Load();
    auto& keyhole = Place<Interactive::KeyholeModel>("interactive/KeyholeModel", "Keyhole", 20.0f, 6.0f);
    // Set before the start; the key made by the first insert is later compared with this group's
    // colour.
    keyhole.mColorGroup = ColorGroup::Blue;
    Start();
    auto& view = ViewOf<Views::KeyholeView>(keyhole);
    keyhole.OnHighFastRemovePort();
    EXPECT_EQ(view.KeyInSlot(), nullptr) << "emptied without a key, nothing happens";

    keyhole.OnHighInsertPort();
    ASSERT_NE(view.KeyInSlot(), nullptr);
    // The reference follows the key's lifetime and reads null once the key is destroyed. A raw
    // pointer could not be asked that after the removal below.
    const Host::Ref<Views::KeyViewInKeyhole> first(view.KeyInSlot());
    EXPECT_EQ(first->transform().parent(), view.KeyAnchor);
    EXPECT_EQ(first->ColorSetter->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Blue));
    EXPECT_EQ(view.Sounds(), 1);
    // The slot is still full, so the second insert must keep the same key and leave KeysMade at 1,
    // yet it sounds again and brings the count to 2.
    keyhole.OnHighInsertPort();
    EXPECT_EQ(view.KeyInSlot(), first.get()) << "a second insert makes no second key";
    EXPECT_EQ(view.KeysMade(), 1);
    EXPECT_EQ(view.Sounds(), 2);

    keyhole.OnHighFastRemovePort();
    EXPECT_EQ(view.KeyInSlot(), nullptr);
    // The slot is empty as soon as the port returns, but the key object itself is only expected to
    // be gone after a frame has run.
    Frames(1);
    EXPECT_EQ(first.get(), nullptr) << "exactly the key shown is destroyed";
    // The key was a child of the anchor, so destroying the anchor would also have removed the key.
    // The anchor has to survive for the next insert.
    EXPECT_NE(view.KeyAnchor, nullptr);

    keyhole.OnHighFastInsertPort();
    EXPECT_NE(view.KeyInSlot(), nullptr);
    // KeysMade is a running total: one key from the first insert and one from this, with nothing
    // taken off for the removal.
    EXPECT_EQ(view.KeysMade(), 2);
    EXPECT_EQ(view.Sounds(), 2) << "a fast insert is silent";
}

TEST_F(DeviceViewsTest, AKeyholeWithoutAKeyTemplateStillSoundsAndSaysSoOnce) {
    Load();
    auto& keyhole = Place<Interactive::KeyholeModel>("interactive/KeyholeModel", "Keyhole", 20.0f, 6.0f);
    // The component already exists once the model is placed, so its template can be taken away
    // before the start.
    ViewOf<Views::KeyholeView>(keyhole).KeyTemplate = nullptr;
    Start();
    auto& view = ViewOf<Views::KeyholeView>(keyhole);
    // Errors logged so far are counted first, so that only those caused by the inserts are judged.
    const std::size_t before = Logs(Host::LogKind::Error).size();
    // Two full rounds of insert and remove give two sounds but a single error, so emptying the
    // slot must not make the view report again.
    for (int i = 0; i < 2; ++i) {
        keyhole.OnHighInsertPort();
        keyhole.OnHighFastRemovePort();
    }
    EXPECT_EQ(view.KeyInSlot(), nullptr);
    EXPECT_EQ(view.KeysMade(), 0);
    EXPECT_EQ(view.Sounds(), 2);
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), before + 1);
    EXPECT_NE(errors.back().message.find("Keyhole"), std::string::npos);
}

TEST_F(DeviceViewsTest, ALampKeepsItsHaloToItsOnStateAndItsColourToItsColourState) {
    Load();
    auto& lamp = Place<Models::Static::LampModel>("static/LampModel", "Lamp", 20.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::LampView>(lamp);
    EXPECT_FALSE(view.HaloShown());
    // On or off and red or green are separate states of the lamp. Each is changed here while the
    // other stays put, to show that recolouring never switches the halo.
    lamp.OnHighGreenPort();
    EXPECT_EQ(view.Colour(), view.GreenStateColor);
    EXPECT_FALSE(view.HaloShown()) << "recoloured while off";
    lamp.OnHighOnPort();
    EXPECT_TRUE(view.HaloShown());
    lamp.OnHighRedPort();
    EXPECT_EQ(view.Colour(), view.RedStateColor);
    EXPECT_TRUE(view.HaloShown());
    lamp.OnHighOffPort();
    EXPECT_FALSE(view.HaloShown());
}

TEST_F(DeviceViewsTest, APlatePressedAndReleasedPlaysBothClipsWithBothSoundsOnOneSource) {
    Load();
    auto& plate = Place<Interactive::SensorModel>("interactive/SensorModel", "Plate", 20.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::SensorView>(plate);
    ASSERT_NE(view.PressDownAudioClip, view.PressUpAudioClip);
    std::vector<std::string> seen;
    // Subscribed after the start, so this handler runs after the view's own and records what the
    // view has already made of the change.
    const Nodus::Subscription watch = plate.OnPressStateChanged.Subscribe([&] {
        seen.push_back(view.ShownClip()->Name() + " " + view.PressSound->Clip()->name() + " " +
                       std::to_string(view.Sounds()));
    });
    // Setting the flag does not announce it, so the event is raised by hand. The expected list has
    // exactly two entries, one for each raise.
    for (const bool pressed : {true, false}) {
        plate.SetIsPressed(pressed);
        plate.OnPressStateChanged.Raise();
    }
    // Each entry joins the clip shown, the audio clip on the source and the running sound count,
    // so the release reads 2 and not 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"PlateDown PlatePressDown 1", "PlateUp PlatePressUp 2"}));
}

TEST_F(DeviceViewsTest, AButtonPressPlaysItsSoundAndItsPushClip) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 20.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::ButtonView>(button);
    button.OnHighPressPort({});
    EXPECT_EQ(view.Presses(), 1);
    EXPECT_EQ(view.Sounds(), 1);
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("ButtonPush"));
    // Recoloured after the start and read back without a tick, so the view has to follow the
    // change and not just the group it started with.
    button.SetColorGroup(ColorGroup::Green);
    EXPECT_EQ(view.ColorPart->Value(), ComponentWithColorGroup::ToColor(ColorGroup::Green));
}

TEST_F(DeviceViewsTest, ACabinetRestoredBeforeTheStartShowsTheRestoredSkinAtOnce) {
    namespace Post = Assets::Scripts::Core::CMDefines::Progress::Part2::Post;
    // Recorded before the level is loaded, so the cabinet meets a finished quest when it starts
    // and nothing has to call Restore on it.
    GameContext::Current().Progress().CompleteQuest(Post::WiringCabinetRepairedG);
    Load();
    auto& repaired = Place<Interactive::WiringCabinetModel>("interactive/WiringCabinetModel", "Repaired", 20.0f, 6.0f);
    // The result name ties a cabinet to its progress entry. Only the entry ending in G is
    // complete, so the other cabinet has to start broken.
    repaired.SetResultName(Post::WiringCabinetRepairedG);
    auto& broken = Place<Interactive::WiringCabinetModel>("interactive/WiringCabinetModel", "Broken", 24.0f, 6.0f);
    broken.SetResultName(Post::WiringCabinetRepairedR);
    Start();
    for (auto* cabinet : {&repaired, &broken}) {
        SCOPED_TRACE(cabinet->sceneObject().name());
        auto& view = ViewOf<Views::WiringCabinetView>(*cabinet);
        // Both skins are checked on both cabinets, since showing the right one without hiding the
        // other would leave two in the scene.
        EXPECT_EQ(view.RestoredSkin->activeSelf(), cabinet == &repaired);
        EXPECT_EQ(view.BrokenSkin->activeSelf(), cabinet != &repaired);
    }
    broken.Restore();
    EXPECT_TRUE(ViewOf<Views::WiringCabinetView>(broken).RestoredSkin->activeSelf());
    EXPECT_FALSE(ViewOf<Views::WiringCabinetView>(broken).BrokenSkin->activeSelf());
    // The entry was set through the game context and not on the level, so the test takes it back
    // itself.
    GameContext::Current().Progress().RemoveVariable(Post::WiringCabinetRepairedG);
}

TEST_F(DeviceViewsTest, ASecretFoundWithoutAPlayScreenStillSounds) {
    Load();
    auto& secret = Place<Models::Static::SecretModel>("static/SecretModel", "Secret", 20.0f, 6.0f);
    secret.mVariableName = Nodus::GuidEx("5ec0000000000000000000000000000b");
    Start();
    ASSERT_NE(level->UIPart(), nullptr);
    // Taken away only after the start, so activation meets a UI part that exists but has no panel.
    // Counting and sounding must not depend on the panel.
    level->UIPart()->GamePanel = nullptr;
    auto& view = ViewOf<Views::SecretView>(secret);
    secret.Activate();
    EXPECT_EQ(view.FoundCount(), 1);
    ASSERT_NE(view.Sound, nullptr);
    EXPECT_EQ(view.Sound->PlayCount(), 1);
}

// Working, the tube plays its default clip and runs both particle systems; stopped, all three stop.
TEST_F(DeviceViewsTest, ATubeSensorWorksItsClipAndParticlesAndAReaderSoundsAnInsert) {
    Load();
    auto& tube = Place<Models::Static::TubeSensorModel>("static/TubeSensorModel", "Tube", 20.0f, 6.0f);
    auto& reader = Place<Interactive::StoryChipReaderModel>("interactive/StoryChipReaderModel", "Reader", 24.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::TubeSensorView>(tube);
    ASSERT_NE(view.ClipAnimation, nullptr);
    ASSERT_NE(view.ClipAnimation->clip, nullptr);
    // Two rounds, so that starting again after a stop is covered as well as the first start.
    for (const bool work : {true, false, true, false}) {
        SCOPED_TRACE(work);
        (work ? tube.OnHighOnPort() : tube.OnHighOffPort());
        EXPECT_EQ(view.ClipAnimation->IsPlaying(view.ClipAnimation->clip->name()), work);
        EXPECT_EQ(view.Left->isPlaying(), work);
        EXPECT_EQ(view.Right->isPlaying(), work);
    }

    auto& readerView = ViewOf<Views::StoryChipReaderView>(reader);
    // Raised directly on the model: this checks the view's answer to the event, not what leads the
    // model to raise it.
    reader.OnCartridgeInsert.Raise();
    EXPECT_EQ(readerView.InsertSound->PlayCount(), 1);
}

// The tube's clip is content marked looping: while the tube works it goes round past its length instead of
// holding its end; stopped, it stays where it was; working again, it starts over.
TEST_F(DeviceViewsTest, ATubeSensorsClipGoesRoundWhileItWorks) {
    Load();
    auto& tube = Place<Models::Static::TubeSensorModel>("static/TubeSensorModel", "Tube", 20.0f, 6.0f);
    Start();
    auto& view = ViewOf<Views::TubeSensorView>(tube);
    ASSERT_NE(view.ClipAnimation, nullptr);
    const Host::AnimationClip* work = view.ClipAnimation->clip;
    ASSERT_NE(work, nullptr);
    // The rest relies on looping. A clip that holds its end would stand at 1 after one and a half
    // lengths, not at 0.5.
    ASSERT_EQ(work->wrapMode, Host::WrapMode::Loop);
    ASSERT_GT(work->length, 0.0f);
    const std::string& name = work->name();

    tube.OnHighOnPort();
    // Turns one and a half lengths into whole steps. A clip of 2 seconds with a step of 0.02 would
    // give 150; rounding keeps a quotient of 149.9999 from being cut to 149.
    const int frames = static_cast<int>(std::lround(1.5f * work->length / Nodus::Step::DeltaTime));
    Frames(frames);
    EXPECT_TRUE(view.ClipAnimation->IsPlaying(name)) << "one and a half lengths on, it still plays";
    // The time is the place within the current round: 1.5 lengths leave 0.5.
    EXPECT_NEAR(view.ClipAnimation->NormalizedTime(name), 0.5f, 1e-3f);

    tube.OnHighOffPort();
    const float stoppedAt = view.ClipAnimation->NormalizedTime(name);
    Frames(10);
    EXPECT_FALSE(view.ClipAnimation->isPlaying());
    EXPECT_EQ(view.ClipAnimation->NormalizedTime(name), stoppedAt);

    tube.OnHighOnPort();
    // Read before any frame runs, so the port itself must rewind the clip. Had it gone on from
    // 0.5, the same number of frames would end near a whole round instead of at 0.5 again.
    EXPECT_EQ(view.ClipAnimation->NormalizedTime(name), 0.0f);
    Frames(frames);
    EXPECT_NEAR(view.ClipAnimation->NormalizedTime(name), 0.5f, 1e-3f);
}

// Every colour part a device's template hands its view takes the colour of the model's group, and follows the
// group when it changes.
TEST_F(DeviceViewsTest, EveryColourPartOfADeviceTakesItsGroupsColour) {
    using Parts = std::vector<Assets::Scripts::Effects::ColorSetter*>;
    struct Case {
        const char* path;
        // A plain function pointer is enough because the lambdas below capture nothing. Each knows
        // its own view type and returns a list, so views with one part and the cabinet with
        // several go through the same loop.
        Parts (*parts)(Common::Model&);
    };
    const Case cases[] = {
        {"interactive/ButtonModel", [](Common::Model& m) { return Parts{ViewOf<Views::ButtonView>(m).ColorPart}; }},
        {"interactive/LeverModel", [](Common::Model& m) { return Parts{ViewOf<Views::LeverView>(m).ColorPart}; }},
        {"interactive/KeyholeModel",
         [](Common::Model& m) { return Parts{ViewOf<Views::KeyholeView>(m).ColorSetter}; }},
        {"interactive/SensorModel",
         [](Common::Model& m) { return Parts{ViewOf<Views::SensorView>(m).ButtonColorPart}; }},
        {"interactive/WiringCabinetModel",
         [](Common::Model& m) { return ViewOf<Views::WiringCabinetView>(m).ColorParts; }},
        {"static/TubeSensorModel",
         [](Common::Model& m) { return Parts{ViewOf<Views::TubeSensorView>(m).ColorPart}; }},
        {"static/TubeModel", [](Common::Model& m) { return Parts{ViewOf<Views::TubeView>(m).ColorSetter}; }},
        {"static/TunnelModel", [](Common::Model& m) { return Parts{ViewOf<Views::TunnelView>(m).ColorSetter}; }},
        {"collected/KeyModel", [](Common::Model& m) { return Parts{ViewOf<Views::KeyView>(m).ColorPart}; }},
    };
    Load();
    // Filled in the order of the table, so one index finds both the model and its case. A new row
    // needs no other change.
    std::vector<Common::Model*> placed;
    // The models stand 3 units apart in one level: the first at 14, the second at 17, the ninth at
    // 38.
    float x = 14.0f;
    for (const Case& c : cases) {
        // The path also serves as the object's name, so an exception from ViewOf tells which
        // template lacks its view.
        placed.push_back(&Place<Common::Model>(c.path, c.path, x, 6.0f));
        x += 3.0f;
    }
    Start();
    // Two groups in turn: the second pass can only succeed if the parts follow a change, whatever
    // colour they began with.
    for (const ColorGroup group : {ColorGroup::Blue, ColorGroup::Yellow}) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(cases[i].path);
            // A tube sensor is a coloured prop rather than a coloured device.
            if (auto* coloured = dynamic_cast<Common::IColorGroup*>(placed[i]))
                coloured->SetColorGroup(group);
            else if (auto* prop = dynamic_cast<Models::Static::PropsModelColor*>(placed[i]))
                prop->SetColorGroup(group);
            else
                FAIL() << "not coloured";
            const Parts parts = cases[i].parts(*placed[i]);
            // An empty list would let the loop below pass without checking anything.
            ASSERT_FALSE(parts.empty());
            for (const auto* part : parts) {
                ASSERT_NE(part, nullptr);
                EXPECT_EQ(part->Value(), ComponentWithColorGroup::ToColor(group)) << static_cast<int>(group);
            }
        }
    }
}

} // namespace
} // namespace DeviceViewsTests
