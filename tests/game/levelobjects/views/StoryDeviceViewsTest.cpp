/*
 * Drives a terminal, a programmer and a caption sign through their models and checks what the
 * attached views show and play. Each test adds a model to the level, puts the view on the model's
 * own object, hangs the view's parts on child objects and calls BringUp once everything is wired.
 * From then on the model's methods are called directly and the view's objects, clips and sounds
 * are read back. Checks that depend on time step the loop with RunFrames at a frame length the
 * test sets first, so frame counts translate into exact seconds.
 */
#include "support/LevelFixture.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BubbleSpeakEffect.h"
#include "game/effects/materials/Texture2DSetter.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/models/static/props/CaptionTableModel.h"
#include "game/levelobjects/views/TerminalViews.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/TextMesh.h"
#include "host/render/Texture2D.h"

#include <gtest/gtest.h>

namespace StoryDeviceViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Interactive = Static::Interactive;
using Assets::Scripts::Core::Localization::LocalizationManager;
using Assets::Scripts::Effects::AudioSourceExtended;
using Nodus::GuidEx;

// "He, get off me!" in the project's packs.
const GuidEx GetOff("bd25d8ccaddf28f93f0228e295e2e1ab");

class StoryDeviceViewsTest : public GameplayTests::LevelTest {
protected:
    // The language packs load as definitions.
    StoryDeviceViewsTest() { Assets::Scripts::DeclareDefinitionClasses(engine.classes()); }

    // Each call makes a new child, so two parts made here never share an object. Where they must,
    // as with the caption's mesh renderer, the second is added through the first one's
    // sceneObject().
    template <class T> T* Part(Host::SceneComponent& owner, const std::string& name) {
        return Host::SceneObject::Create(name, &owner.transform())->AddComponent<T>();
    }
    Host::SceneObject* Object(Host::SceneComponent& owner, const std::string& name) {
        return Host::SceneObject::Create(name, &owner.transform());
    }
};

// Its work state shows and hides light and screens together, the switch-on plays the default clip, and the
// mouth is open in exactly the late frames whose bubble X scale is above 1.015.
TEST_F(StoryDeviceViewsTest, ATerminalLightsUpAndMovesItsMouthWithItsBubble) {
    // At this length the 200 frames below cover about 3.3 s, which has to outlast the spoken line
    // for the closing check on the mouth to hold.
    engine.loop().SetFrameLength(1.0f / 60.0f);
    auto& terminal = Add<Interactive::TerminalModel>("Terminal");
    auto* bubble = Part<Assets::Scripts::Effects::BubbleSpeakEffect>(terminal, "Bubble");
    bubble->Root = &Object(terminal, "BubbleRoot")->transform();
    terminal.SpeakEffect = bubble;
    auto& view = *terminal.sceneObject().AddComponent<Views::TerminalView>();
    view.Model = &terminal;
    view.Status = Object(terminal, "Status");
    view.Screens = Object(terminal, "Screens");
    view.MouthRoot = Object(terminal, "Mouth");
    Host::AnimationClip turnOn;
    turnOn.SetName("TurnOn");
    turnOn.length = 2.0f;
    view.TurnOnAnimation = Part<Host::Animation>(terminal, "Animation");
    view.TurnOnAnimation->clip = &turnOn;
    BringUp();

    terminal.OnHighOnPort();
    EXPECT_TRUE(view.Status->activeSelf());
    EXPECT_TRUE(view.Screens->activeSelf());
    terminal.OnHighOffPort();
    EXPECT_FALSE(view.Status->activeSelf());
    EXPECT_FALSE(view.Screens->activeSelf()) << "switched off, both go dark";

    // No frame runs before the check, so the clip has to start within StartRoutine itself, not
    // after a first wait.
    terminal.StartRoutine(terminal.TurnOn());
    EXPECT_TRUE(view.TurnOnAnimation->IsPlaying("TurnOn"));

    int open = 0;
    int shut = 0;
    bubble->Activate("Hello there, small robot");
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        // Scale and mouth are both read after the same frame has finished. The comparison is
        // strict, so a scale equal to the threshold counts as shut.
        const bool wide = bubble->Root->localScale().x > Views::TerminalView::MouthOpenScale;
        EXPECT_EQ(view.MouthRoot->activeSelf(), wide) << "frame " << frame;
        (wide ? open : shut) += 1;
    }
    // Both counts must be above zero, or the loop would also pass with a bubble that never moved
    // and a mouth that never opened.
    EXPECT_GT(open, 0);
    EXPECT_GT(shut, 0);
    EXPECT_FALSE(view.MouthRoot->activeSelf()) << "the line ran out at scale 1";

    // Disabled, the view follows nothing more.
    view.OnManagedDisable();
    // While the view was enabled this same call lit Status, so its staying dark shows that the
    // handler is gone.
    terminal.OnHighOnPort();
    EXPECT_FALSE(view.Status->activeSelf());
}

// The prepare clip runs into the programming clip; the work sound waits the prepare clip's length, so a stop
// within it leaves the work sound unheard, and the stop clip replaces the queue.
TEST_F(StoryDeviceViewsTest, AProgrammerStoppedWhilePreparingNeverSoundsItsWork) {
    // Twenty frames make the 1 s prepare clip.
    engine.loop().SetFrameLength(0.05f);
    Host::AudioClip hum;
    hum.SetName("Hum");
    // Far longer than the roughly 5 s this test runs, so silence can't come from the sound
    // reaching its end.
    hum.length = 60.0f;
    hum.frequency = 8000;
    Host::AnimationClip prepare, programming, stop;
    prepare.SetName("Prepare");
    prepare.length = 1.0f;
    programming.SetName("Programming");
    programming.length = 3.0f;
    stop.SetName("Stop");
    stop.length = 0.5f;

    auto& programmer = Add<Interactive::ProgrammerModel>("Programmer");
    auto& view = *programmer.sceneObject().AddComponent<Views::ProgrammerView>();
    view.Model = &programmer;
    view.ClipAnimation = Part<Host::Animation>(programmer, "Animation");
    view.ClipAnimation->clips = {&prepare, &programming, &stop};
    view.Prepare = &prepare;
    view.Programming = &programming;
    view.Stop = &stop;
    // The loop walks the addresses of the view's two fields, so one body can build each sound,
    // name its object by comparing addresses and store the result in the right field.
    for (AudioSourceExtended** sound : {&view.PrepareSound, &view.WorkSound}) {
        Host::SceneObject* object = Object(programmer, sound == &view.WorkSound ? "Work" : "PrepareSound");
        object->AddComponent<Host::AudioSource>()->clip = &hum;
        *sound = object->AddComponent<AudioSourceExtended>();
    }
    BringUp();

    // Frames in which the sound was heard: its source playing above silence.
    const auto heard = [this](AudioSourceExtended& sound, int frames) {
        // A missing source counts as unheard, and so does one that is playing at zero volume.
        // Every call advances the level by the given frames, so successive calls add up.
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            const Host::AudioSource* source = sound.Source();
            if (source != nullptr && source->isPlaying() && source->volume() > 0.0f) ++count;
        }
        return count;
    };
    programmer.StartProgramming();
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Prepare"));
    EXPECT_EQ(view.ClipAnimation->queuedClip(), &programming);
    EXPECT_GT(heard(*view.PrepareSound, 1), 0) << "at once";
    // With the frame before, 11 frames or 0.55 s have passed, still inside the prepare clip.
    EXPECT_EQ(heard(*view.WorkSound, 10), 0);
    programmer.StopProgramming();
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Stop"));
    // These 3 s run well past the 0.45 s left of the delay, so a delayed start that survived the
    // stop would be heard here.
    EXPECT_EQ(heard(*view.WorkSound, 60), 0) << "stopped before its delay ran out";
    EXPECT_FALSE(view.ClipAnimation->IsPlaying("Programming"));
    EXPECT_EQ(heard(*view.PrepareSound, 1), 0);

    programmer.StartProgramming();
    // The delay counts afresh from the second start: 18 frames reach 0.9 s, and the next 4 reach
    // 1.1 s, just past it.
    EXPECT_EQ(heard(*view.WorkSound, 18), 0) << "0.9 s of the 1 s prepare clip";
    EXPECT_GT(heard(*view.WorkSound, 4), 0);
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Programming"));
}

// The caption shows the localized text at the model's size and colour, and a language switch rewrites it at
// once; an empty id hides it, a sign without a picture hides the holder; the override material is put on.
TEST_F(StoryDeviceViewsTest, ACaptionShowsItsTextInTheLanguageAndHidesWhatItLacks) {
    LocalizationManager::Reload();
    // The language is held statically by the manager, so the test sets it instead of relying on
    // what ran before.
    LocalizationManager::SetLanguage(Host::SystemLanguage::English);
    // The word override is special only in member function declarations and is a legal variable
    // name here.
    Host::Material plain, override;
    Host::Texture2D picture(4, 4);
    auto& sign = Add<Static::CaptionTableModel>("Sign");
    sign.mGuid = GetOff;
    sign.mCharacterSize = 0.25f;
    sign.mCharactersColor = {0.1f, 0.2f, 0.3f, 1.0f};
    auto& view = *sign.sceneObject().AddComponent<Views::CaptionTableView>();
    view.Model = &sign;
    view.Caption = Part<Host::TextMesh>(sign, "Caption");
    view.CaptionRenderer = view.Caption->sceneObject().AddComponent<Host::MeshRenderer>();
    view.CaptionRenderer->sharedMaterials = {&plain};
    view.CaptionOverrideMaterial = &override;
    view.BaseImageSetter = Part<Assets::Scripts::Effects::Texture2DSetter>(sign, "Picture");
    BringUp();
    EXPECT_EQ(view.CaptionRenderer->sharedMaterial(), &override);

    const std::string english = LocalizationManager::GetText(GetOff);
    // Null is a valid picture: it hides the holder and leaves the caption showing.
    sign.SetBaseImage(nullptr);
    EXPECT_EQ(view.Caption->text, english);
    EXPECT_FLOAT_EQ(view.Caption->characterSize, 0.25f);
    EXPECT_EQ(view.Caption->color, Host::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_TRUE(view.CaptionShown());
    EXPECT_FALSE(view.PictureShown()) << "no picture, no holder";
    sign.SetBaseImage(&picture);
    EXPECT_TRUE(view.PictureShown());
    EXPECT_EQ(view.BaseImageSetter->Value(), &picture);

    // Neither a frame nor a model call follows, so the rewrite must happen inside SetLanguage.
    // Size and colour are checked again because the rewrite must keep them.
    LocalizationManager::SetLanguage(Host::SystemLanguage::German);
    EXPECT_EQ(view.Caption->text, "He, runter von mir!");
    EXPECT_NE(view.Caption->text, english);
    EXPECT_FLOAT_EQ(view.Caption->characterSize, 0.25f);
    EXPECT_EQ(view.Caption->color, Host::Color(0.1f, 0.2f, 0.3f, 1.0f));

    sign.SetGuid(GuidEx::Empty);
    EXPECT_FALSE(view.CaptionShown());

    view.OnManagedDisable();
    // The field is written directly, not through SetGuid, so the id is valid again without the
    // setter being involved. With the id still empty the caption would stay hidden even if the
    // view were listening, and the last check would prove nothing.
    sign.mGuid = GetOff;
    LocalizationManager::SetLanguage(Host::SystemLanguage::English);
    EXPECT_FALSE(view.CaptionShown()) << "unregistered, a language switch no longer reaches it";
}

} // namespace
} // namespace StoryDeviceViewsTests
