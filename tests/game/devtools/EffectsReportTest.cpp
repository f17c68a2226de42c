#include "support/HostFixture.h"

#include "AllocCounter.h"

#include "game/core/GameState.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/MeltingDestructionEffect.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/effects/StretchEffects.h"
#include "game/effects/TakeCollectableEffect.h"
#include "game/effects/lighting/BakeLight.h"
#include "game/effects/screen/CameraDarknessEffect.h"
#include "game/effects/screen/ScreenDistortion.h"
#include "game/effects/surface/Boil.h"
#include "game/effects/surface/Waves.h"
#include "game/levelobjects/views/PropViews.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/render/Camera.h"
#include "host/scenes/SceneManager.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/Scene.h"
#include "host/core/SceneObservers.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "nodus/base/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <sstream>
#include <string>

namespace EffectsReportTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Assets::Scripts::DevTools::EffectRecords;

class EffectsReportTest : public HostTests::HostTest {};

// Each kind's line names its class and its values; an effect never activated, or a component of no known
// kind, has no line.
TEST_F(EffectsReportTest, EachKindOfEffectDescribesItsOwnValues) {
    Nodus::Random::Reset();
    Host::SceneObject* object = Host::SceneObject::Create("Effects");
    auto* rust = object->AddComponent<Effects::RustDestructionEffect>();
    auto* melting = object->AddComponent<Effects::MeltingDestructionEffect>();
    auto* pressure = object->AddComponent<Effects::PressureDestructionEffect>();
    auto* virus = object->AddComponent<Effects::VirusDestructionEffect>();
    auto* fragments = object->AddComponent<Effects::FragmentsFromExplosionEffect>();
    auto* splitting = object->AddComponent<Effects::SplittingOfMatterEffect>();
    splitting->ModelRoot = &Host::SceneObject::Create("Model")->transform();
    std::string name, values;
    for (const Host::SceneComponent* idle :
         {static_cast<Host::SceneComponent*>(rust), static_cast<Host::SceneComponent*>(melting),
          static_cast<Host::SceneComponent*>(pressure), static_cast<Host::SceneComponent*>(virus),
          static_cast<Host::SceneComponent*>(fragments), static_cast<Host::SceneComponent*>(splitting),
          static_cast<Host::SceneComponent*>(object->AddComponent<Host::MeshRenderer>())})
        EXPECT_FALSE(EffectRecords::Describe(*idle, name, values)) << values;

    auto* body = Host::SceneObject::Create("Body")->AddComponent<Host::MeshRenderer>();
    rust->Renderers = {body};
    melting->Renderers = {body};
    rust->Activate({1.0f, 2.0f});
    melting->Activate({0.5f, -1.0f});
    virus->Activate(*object, 2.5f);
    fragments->Activate(0.5f);
    splitting->Activate(false);
    struct Case {
        const Host::SceneComponent* effect;
        const char* name;
        const char* values;
    };
    const Case cases[] = {
        {rust, "RustDestructionEffect",
         "activations 1, color (0.537, 0.376, 0.000, 1.000), drop size 0.050, timer 0.000, params (1.000, 2.000, "
         "0.050, 0.200)"},
        {melting, "MeltingDestructionEffect",
         "activations 1, emitter size 0.000, timer 0.000, params (0.500, -1.000, 0.000, 0.200)"},
        {virus, "VirusDestructionEffect", "activations 1, length 2.500"},
        {fragments, "FragmentsFromExplosionEffect",
         "activations 1, state StartWithDelay, pieces 0, records 0, lifetime 2.000"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(EffectRecords::Describe(*c.effect, name, values)) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(values, c.values);
    }
    ASSERT_TRUE(EffectRecords::Describe(*splitting, name, values));
    EXPECT_EQ(name, "SplittingOfMatterEffect");
    const float angle = Host::Quaternion::Angle(Host::Quaternion::identity(), splitting->EndRotation());
    EXPECT_EQ(values, "activations 1, creation no, running yes, angle to end " + fmt::format("{:.3f}", angle));
}

// The small effects' lines: landings with their bursts, a turn with where and how far it went, a shake, a
// stretch and a signal; those never activated have none, a turn always has one.
TEST_F(EffectsReportTest, TheSmallEffectsDescribeTheirOwnValues) {
    Host::SceneObject* object = Host::SceneObject::Create("Small");
    object->SetActive(false);
    auto* dust = object->AddComponent<Effects::LandingDustEffect>();
    auto* sparks = object->AddComponent<Effects::LandingSparksEffect>();
    auto* shake = object->AddComponent<Effects::ShakeEffect>();
    auto* stretch = object->AddComponent<Effects::StretchEffectWhenFalling>();
    auto* signal = object->AddComponent<Effects::RoboSignalEffect>();
    auto* particles = object->AddComponent<Host::ParticleSystem>();
    particles->playOnAwake = false;
    particles->bursts = {{0.0f, Host::MinMaxCurve(10.0f)}};
    dust->Particles = particles;
    Host::SceneObject* fan = Host::SceneObject::Create("Fan");
    fan->transform().SetPosition({2.0f, 1.0f, 0.0f});
    fan->SetActive(false);
    auto* rotate = fan->AddComponent<Effects::RotateEffect>();
    rotate->speed = 90.0f;
    std::string name, values;
    for (const Host::SceneComponent* idle :
         {static_cast<Host::SceneComponent*>(dust), static_cast<Host::SceneComponent*>(shake),
          static_cast<Host::SceneComponent*>(stretch), static_cast<Host::SceneComponent*>(signal)})
        EXPECT_FALSE(EffectRecords::Describe(*idle, name, values)) << values;
    object->SetActive(true);
    fan->SetActive(true);
    engine.loop().SetFrameLength(0.25f);
    RunFrames(4);

    dust->ManagedAwake();
    dust->Activate({0.0f, -1.0f});
    dust->Activate({1.0f, -7.5f});
    dust->Activate({0.0f, 2.0f});
    sparks->Activate({0.0f, -1.0f});
    shake->Activate(0.5f);
    Host::SceneObject* relay = Host::SceneObject::Create("Relay");
    relay->transform().SetPosition({3.0f, 0.0f, 0.0f});
    Host::SceneObject* symbol = Host::SceneObject::Create("Symbol");
    auto* symbols = symbol->AddComponent<Host::ParticleSystem>();
    symbols->startSpeed = 3.0f;
    symbols->startSize = 1.0f;
    signal->Create(object->transform(), relay->transform(), *symbol, 2);
    signal->ManualEmit(0.5f);
    const struct {
        const Host::SceneComponent* effect;
        const char* name;
        const char* values;
    } cases[] = {
        {dust, "LandingDustEffect",
         "activations 3, bursts 1, last speed 7.500, last count 15.000, authored count 10.000"},
        {sparks, "LandingSparksEffect",
         "activations 1, bursts 0, last speed 0.000, last count 0.000, authored count 0.000"},
        {rotate, "RotateEffect", "at (2.000, 1.000), speed 90.000, start -270.000, turned 90.000 over 1.000 s"},
        {shake, "ShakeEffect", "state StartWithDelay, amount 3.000, activations 1"},
        {signal, "RoboSignalEffect", "symbols 1 of 2, complete no"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(EffectRecords::Describe(*c.effect, name, values)) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(values, c.values);
    }
}

// The records list the effects in the order they were activated, whatever their kinds, each once, with the
// values last seen; one whose object went keeps those and tells when.
TEST_F(EffectsReportTest, TheRecordsKeepTheOrderOfActivationAndTellWhenAnEffectWent) {
    Host::SceneObject* figure = Host::SceneObject::Create("Figure");
    auto* melting = figure->AddComponent<Effects::MeltingDestructionEffect>();
    Host::SceneObject* acidObject = Host::SceneObject::Create("Acid", &figure->transform());
    auto* acid = acidObject->AddComponent<Effects::AcidDestructionEffect>();
    acid->Renderers = {Host::SceneObject::Create("Body")->AddComponent<Host::MeshRenderer>()};
    EffectRecords records;
    const Host::Scene* scene = figure->scene();
    records.Refresh(scene, "0.500 s");
    std::ostringstream none;
    records.Print(none);
    EXPECT_EQ(none.str(), "");

    melting->Activate({0.0f, 0.0f});
    records.Refresh(scene, "1.000 s");
    acid->Activate({2.0f, 1.0f});
    records.Refresh(scene, "1.500 s");
    records.Refresh(scene, "1.750 s");
    Host::DestroyImmediate(acidObject);
    records.Refresh(scene, "2.500 s");
    records.Refresh(scene, "3.000 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(),
              "effect MeltingDestructionEffect Figure: activations 1, emitter size 0.000, timer 0.000, params "
              "(0.000, 0.000, 0.000, 0.000)\n"
              "effect AcidDestructionEffect Figure/Acid: activations 1, color (0.016, 1.000, 0.078, 1.000), drop "
              "size 0.050, timer 0.000, params (2.000, 1.000, 0.050, 0.200), gone at 2.500 s\n");
}

// The runner takes the records up every frame: once each text has been as long as it gets, taking up effects
// and views whose values change every frame, and walking the scene for new ones, allocates nothing.
TEST_F(EffectsReportTest, RecordsTakenUpEveryFrameAllocateNothingOnceWarm) {
    Host::SceneObject* fan = Host::SceneObject::Create("Fan");
    fan->transform().SetPosition({2.0f, 1.0f, 0.0f});
    auto* rotate = fan->AddComponent<Effects::RotateEffect>();
    rotate->speed = 90.0f;
    auto* melting = fan->AddComponent<Effects::MeltingDestructionEffect>();
    Host::SceneObject* watcher = Host::SceneObject::Create("Watcher");
    auto* camera = watcher->AddComponent<Assets::Scripts::LevelObjects::Views::SurveillanceCameraView>();
    camera->mViewPoint = {-12.5f, 3.25f, 0.0f};
    Host::SceneObject::Create("Idle")->AddComponent<Effects::ShakeEffect>();
    EffectRecords effects;
    Assets::Scripts::DevTools::ViewRecords views;
    const Host::Scene* scene = fan->scene();
    engine.loop().SetFrameLength(0.25f);
    const std::string now = "1.000 s";
    const auto frame = [&] {
        RunFrames(1);
        const Bench::AllocationScope taken;
        effects.Refresh(scene, now);
        views.Refresh(scene, now);
        return taken.Count();
    };
    melting->Activate({0.0f, 0.0f});
    // Long enough for each text to have reached its longest.
    for (int i = 0; i < 8; ++i) frame();
    std::ostringstream before;
    effects.Print(before);
    std::uint64_t allocations = 0;
    for (int i = 0; i < 16; ++i) allocations += frame();
    std::ostringstream after;
    effects.Print(after);
    std::ostringstream viewed;
    views.Print(viewed);

    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(before.str(), after.str());
    EXPECT_EQ(
        after.str(),
        fmt::format("effect MeltingDestructionEffect Fan: activations 1, emitter size {:.3f}, timer {:.3f}, "
                    "params (0.000, 0.000, 0.000, 0.000)\n",
                    melting->EmitterSize(), melting->Timer()) +
            fmt::format("effect RotateEffect Fan: at (2.000, 1.000), speed 90.000, start {:.3f}, turned "
                        "{:.3f} over {:.3f} s\n",
                        rotate->StartAngle(), rotate->Turned(), rotate->TurnTime()));
    EXPECT_EQ(viewed.str(),
              "view SurveillanceCameraView Watcher: view point (-12.500, 3.250, 0.000), turned 0.000 "
              "degrees in 0.000 s\n");
}

// A record seen every frame keeps its last values and writes them only when printed: the line of one whose
// object went is the one its values made in the last frame before, though the effect turned on after.
TEST_F(EffectsReportTest, ARecordWhoseObjectWentPrintsItsLastFramesValues) {
    Host::SceneObject* fan = Host::SceneObject::Create("Fan");
    auto* rotate = fan->AddComponent<Effects::RotateEffect>();
    rotate->speed = 90.0f;
    EffectRecords records;
    const Host::Scene* scene = fan->scene();
    engine.loop().SetFrameLength(0.25f);
    std::string name, values, last, before;
    for (int i = 0; i < 4; ++i) {
        RunFrames(1);
        records.Refresh(scene, "1.000 s");
        before = last;
        ASSERT_TRUE(EffectRecords::Describe(*rotate, name, values));
        last = "effect " + name + " Fan: " + values;
    }
    ASSERT_NE(before, last) << "the values change from frame to frame";
    RunFrames(1);
    ASSERT_TRUE(EffectRecords::Describe(*rotate, name, values));
    ASSERT_NE("effect " + name + " Fan: " + values, last);
    Host::DestroyImmediate(fan);
    records.Refresh(scene, "2.000 s");
    RunFrames(2);
    records.Refresh(scene, "2.500 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(), last + ", gone at 2.000 s\n");
}

// Values kept now and written later read as formatting them at once would, though the texts they came from
// changed or went; copies and moves write the same, and keeping again forgets what was kept before.
TEST(RecordValuesTest, KeptValuesWrittenLaterReadAsFormattingThemAtOnce) {
    using Assets::Scripts::DevTools::NumbersText;
    using Assets::Scripts::DevTools::PartText;
    using Assets::Scripts::DevTools::RecordValues;
    std::string name = "Crusher_3/Body/Wheel, longer than a short text";
    auto* viewed = new std::string("clip Walk");
    const std::string_view view = *viewed;
    const char* literal = "yes";
    RecordValues values;
    EXPECT_TRUE(values.Empty());
    values.Keep("name {}, clip {}, {}, count {}, size {}, ratio {:.3f}, wide {:8.2f}, on {}, part {}, at {}, colour {}",
                name, view, literal, -42, std::size_t{7}, 0.12345f, -3.5, true, PartText("({}, {})", 1, 2),
                NumbersText{1.0f, -0.0f, 2.5f}, NumbersText::None());
    const std::string expected = fmt::format("name {}, clip {}, {}, count {}, size {}, ratio {:.3f}, wide {:8.2f}, on {}",
                                             name, view, literal, -42, std::size_t{7}, 0.12345f, -3.5, true) +
                                 ", part (1, 2), at (1.000, -0.000, 2.500), colour none";
    name.assign("other");
    name.shrink_to_fit();
    viewed->assign(64, 'x');
    delete viewed;
    EXPECT_EQ(values.Text(), expected);

    RecordValues copy = values;
    RecordValues moved = std::move(values);
    EXPECT_EQ(copy.Text(), expected);
    EXPECT_EQ(moved.Text(), expected);
    EXPECT_TRUE(values.Empty());
    copy.Keep("state {}, clip {}", 3, std::string_view("Idle"));
    EXPECT_EQ(copy.Text(), "state 3, clip Idle");
    EXPECT_EQ(moved.Text(), expected);
}

// Components of a small class tree described through a list: the first describer of each group a class is
// takes it, with its cast (to a base that lies at an offset in the object) found once; a later group is
// tried when that one has no line.
struct Counted {
    virtual ~Counted() = default;
    int Count = 0;
};
class PlainPart final : public Host::SceneComponent {};
class LampPart : public Host::SceneComponent, public Counted {};
class BigLampPart final : public LampPart {
public:
    std::string Label = "big";
};

bool CountedLine(const Counted* counted, Assets::Scripts::DevTools::RecordLine& line) {
    if (counted->Count == 0) return false;
    line.Class = "Counted";
    line.Values.Keep("count {}", counted->Count);
    return true;
}
bool LampLine(const LampPart*, Assets::Scripts::DevTools::RecordLine& line) {
    line.Class = "Lamp";
    line.Values.Keep("unlit");
    return true;
}
bool BigLampLine(const BigLampPart* lamp, Assets::Scripts::DevTools::RecordLine& line) {
    line.Class = "BigLamp";
    line.Values.Keep("label {}", lamp->Label);
    return true;
}

TEST_F(EffectsReportTest, EachClassTakesTheFirstDescriberOfEachGroupItIs) {
    using namespace Assets::Scripts::DevTools;
    static constexpr RecordDescriber Describers[] = {
        Describing<Counted, &CountedLine>(0),
        Describing<LampPart, &LampLine>(0),
        Describing<BigLampPart, &BigLampLine>(1),
    };
    Host::SceneObject* object = Host::SceneObject::Create("Parts");
    auto* lamp = object->AddComponent<LampPart>();
    auto* big = object->AddComponent<BigLampPart>();
    auto* plain = object->AddComponent<PlainPart>();
    const auto lineOf = [&](const Host::SceneComponent& component) {
        std::string name, values;
        if (!DescribeRecorded(component, Describers, name, values)) return std::string("no line");
        return name + ": " + values;
    };
    EXPECT_EQ(lineOf(*lamp), "no line");
    EXPECT_EQ(lineOf(*big), "BigLamp: label big");
    EXPECT_EQ(lineOf(*plain), "no line");
    EXPECT_TRUE(RecordClass(*plain, Describers).Empty());
    lamp->Count = 3;
    big->Count = 2;
    EXPECT_EQ(lineOf(*lamp), "Counted: count 3");
    EXPECT_EQ(lineOf(*big), "Counted: count 2");
    // Found once for the class, the describers read the object given.
    const RecordClass lamps(*lamp, Describers);
    auto* other = object->AddComponent<LampPart>();
    other->Count = 5;
    RecordLine line;
    ASSERT_TRUE(lamps.Describe(*other, line));
    EXPECT_EQ(line.Class, "Counted");
    EXPECT_EQ(line.Values.Text(), "count 5");
}

// A part that counts how often its line was asked for.
class WatchedPart final : public Host::SceneComponent {
public:
    int Count = 0;
    mutable int Looks = 0;
};

bool WatchedLine(const WatchedPart* part, Assets::Scripts::DevTools::RecordLine& line) {
    ++part->Looks;
    if (part->Count == 0) return false;
    line.Class = "Watched";
    line.Values.Keep("count {}", part->Count);
    return true;
}

// A candidate whose line comes only when told is looked at as it comes, then not again until it tells it
// activated; one whose line may come in any frame is looked at every frame, and so is every candidate of a
// list of active components, whose objects may turn active in any frame.
TEST_F(EffectsReportTest, ACandidateWaitingToBeToldIsLookedAtOnlyOnceItTells) {
    using namespace Assets::Scripts::DevTools;
    static constexpr RecordDescriber Told[] = {Describing<WatchedPart, &WatchedLine>(0, LineComes::WhenTold)};
    static constexpr RecordDescriber Any[] = {Describing<WatchedPart, &WatchedLine>(0)};
    const struct {
        std::span<const RecordDescriber> describers;
        bool activeOnly;
        int looksWaiting;
        bool listedUntold;
    } cases[] = {
        {Told, false, 1, false},
        {Any, false, 6, true},
        {Told, true, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.looksWaiting);
        Host::SceneObject* object = Host::SceneObject::Create("Watched");
        auto* part = object->AddComponent<WatchedPart>();
        const std::vector<const Host::Scene*> scenes{object->scene()};
        RecordCandidates candidates(
            [](const Host::SceneComponent& component) { return dynamic_cast<const WatchedPart*>(&component) ? 0 : -1; },
            c.describers, c.activeOnly);
        RecordedList list;
        for (int i = 0; i < 6; ++i) candidates.Track(list, scenes);
        EXPECT_EQ(part->Looks, c.looksWaiting);
        part->Count = 1;
        candidates.Track(list, scenes);
        EXPECT_EQ(list.Entries.size(), c.listedUntold ? 1u : 0u);
        Host::SceneObservers::TellActivated(*part);
        candidates.Track(list, scenes);
        ASSERT_EQ(list.Entries.size(), 1u);
        EXPECT_EQ(list.Entries[0].Line.Values.Text(), "count 1");
        Host::DestroyImmediate(object);
    }
}

// The lines' class and path, without their values.
std::string ClassesAndPaths(const EffectRecords& records) {
    std::ostringstream out;
    records.Print(out);
    std::istringstream lines(out.str());
    std::string kept;
    for (std::string line; std::getline(lines, line);) kept += line.substr(0, line.find(':')) + "\n";
    return kept;
}

// Effects that come into the scene after the records first looked, or are added to an object already there,
// are found as they come and listed as a walk of the scene would list them (by kind, then in scene order),
// each once though moved within the scene; one made and gone between two looks never shows.
TEST_F(EffectsReportTest, EffectsThatComeLaterAreListedInTheOrderOfAWalkEachOnce) {
    Host::SceneObject* first = Host::SceneObject::Create("First");
    const Host::Scene* scene = first->scene();
    EffectRecords records;
    records.Refresh(scene, "0.500 s");
    Host::SceneObject* holder = Host::SceneObject::Create("Holder");
    Host::SceneObject* later = Host::SceneObject::Create("Later", &holder->transform());
    later->AddComponent<Effects::RotateEffect>();
    first->AddComponent<Effects::Boil>();
    first->AddComponent<Effects::RotateEffect>();
    later->transform().SetParent(&first->transform());
    Host::SceneObject* deep = Host::SceneObject::Create("Deep", &later->transform());
    deep->SetActive(false);
    deep->AddComponent<Effects::RotateEffect>();
    Host::SceneObject* brief = Host::SceneObject::Create("Brief");
    brief->AddComponent<Effects::Boil>();
    Host::DestroyImmediate(brief);
    records.Refresh(scene, "1.000 s");
    Host::SceneObject::Create("Last")->AddComponent<Effects::Boil>();
    records.Refresh(scene, "1.500 s");
    EXPECT_EQ(ClassesAndPaths(records), "effect RotateEffect First\n"
                                        "effect RotateEffect First/Later\n"
                                        "effect RotateEffect First/Later/Deep\n"
                                        "effect Boil First\n"
                                        "effect Boil Last\n");
}

// Effects waiting for their line, some going while they wait, each get theirs in the frame that gives it, with
// their own class, path and values; one activated in a scene the records do not follow is listed in the frame
// its object is moved into the followed one, and not before.
TEST_F(EffectsReportTest, WaitingEffectsGetTheirOwnLinesInTheFrameTheyHaveThem) {
    Host::SceneObject* first = Host::SceneObject::Create("First");
    Host::Scene* scene = first->scene();
    auto* shake = first->AddComponent<Effects::ShakeEffect>();
    Host::SceneObject* goneObject = Host::SceneObject::Create("Gone");
    goneObject->AddComponent<Effects::ShakeEffect>();
    Host::SceneObject* melt = Host::SceneObject::Create("Melt");
    auto* melting = melt->AddComponent<Effects::MeltingDestructionEffect>();
    Host::SceneObject* away = Host::SceneObject::Create("Away", *engine.scenes().CreateScene("Elsewhere"));
    auto* awayMelting = away->AddComponent<Effects::MeltingDestructionEffect>();
    EffectRecords records;
    records.Refresh(scene, "0.500 s");
    EXPECT_EQ(ClassesAndPaths(records), "");

    Host::DestroyImmediate(goneObject);
    melting->Activate({0.0f, 0.0f});
    awayMelting->Activate({0.0f, 0.0f});
    records.Refresh(scene, "1.000 s");
    EXPECT_EQ(ClassesAndPaths(records), "effect MeltingDestructionEffect Melt\n");

    engine.scenes().MoveObjectToScene(*away, *scene);
    records.Refresh(scene, "1.500 s");
    EXPECT_EQ(ClassesAndPaths(records), "effect MeltingDestructionEffect Melt\n"
                                        "effect MeltingDestructionEffect Away\n");

    shake->Activate(0.5f);
    records.Refresh(scene, "2.000 s");
    std::ostringstream out;
    records.Print(out);
    EXPECT_EQ(out.str(),
              "effect MeltingDestructionEffect Melt: activations 1, emitter size 0.000, timer 0.000, params "
              "(0.000, 0.000, 0.000, 0.000)\n"
              "effect MeltingDestructionEffect Away: activations 1, emitter size 0.000, timer 0.000, params "
              "(0.000, 0.000, 0.000, 0.000)\n"
              "effect ShakeEffect First: state StartWithDelay, amount 3.000, activations 1\n");
}

// Effects that wait for their activation are not looked at again until they tell of it, yet each is listed in
// the frame it activates, in the order of a walk: after waiting many frames, in the frame it came into the
// scene, in the scene kept across loads; one that goes before, or in the frame it activates, never shows. A
// frame that finds a woken one allocates nothing.
TEST_F(EffectsReportTest, WaitingEffectsAreListedInTheFrameTheyActivate) {
    Host::SceneObject* room = Host::SceneObject::Create("Room");
    Host::Scene* scene = room->scene();
    const auto make = [&](const char* name) { return Host::SceneObject::Create(name, &room->transform()); };
    auto* body = Host::SceneObject::Create("Body")->AddComponent<Host::MeshRenderer>();
    auto* rust = make("Rust")->AddComponent<Effects::RustDestructionEffect>();
    rust->Renderers = {body};
    auto* melting = make("Melt")->AddComponent<Effects::MeltingDestructionEffect>();
    Host::SceneObject* virusObject = make("Virus");
    auto* virus = virusObject->AddComponent<Effects::VirusDestructionEffect>();
    auto* fragments = make("Fragments")->AddComponent<Effects::FragmentsFromExplosionEffect>();
    auto* splitting = make("Split")->AddComponent<Effects::SplittingOfMatterEffect>();
    splitting->ModelRoot = &Host::SceneObject::Create("Model")->transform();
    auto* outline = make("Outline")->AddComponent<Effects::BlockSetEffect>();
    auto* dust = make("Dust")->AddComponent<Effects::LandingDustEffect>();
    auto* shake = make("Shake")->AddComponent<Effects::ShakeEffect>();
    auto* explosion = make("Explosion")->AddComponent<Effects::ExplosionPostEffect>();
    auto* waves = make("Waves")->AddComponent<Effects::Waves>();
    Host::SceneObject* goneObject = make("Gone");
    goneObject->AddComponent<Effects::ShakeEffect>();
    Host::SceneObject* brieflyObject = make("Briefly");
    auto* briefly = brieflyObject->AddComponent<Effects::MeltingDestructionEffect>();
    Host::SceneObject* eye = Host::SceneObject::Create("Eye");
    Host::Camera* camera = eye->AddComponent<Host::Camera>();
    engine.scenes().DontDestroyOnLoad(*eye);
    RunFrames(1);
    EffectRecords records;
    for (int i = 0; i < 4; ++i) records.Refresh(scene, "0.500 s");
    ASSERT_EQ(ClassesAndPaths(records), "");

    Host::DestroyImmediate(goneObject);
    const struct {
        std::function<void()> activate;
        const char* listed;
    } cases[] = {
        {[&] { rust->Activate({1.0f, 2.0f}); }, "effect RustDestructionEffect Room/Rust\n"},
        {[&] { melting->Activate({0.5f, -1.0f}); }, "effect MeltingDestructionEffect Room/Melt\n"},
        {[&] { virus->Activate(*virusObject, 2.5f); },
         "effect VirusDestructionEffect Room/Virus\n"},
        {[&] { fragments->Activate(0.5f); }, "effect FragmentsFromExplosionEffect Room/Fragments\n"},
        {[&] { splitting->Activate(false); }, "effect SplittingOfMatterEffect Room/Split\n"},
        {[&] { outline->Activate(Host::SceneObject::Create("Bare")); }, "effect BlockSetEffect Room/Outline\n"},
        {[&] { dust->Activate({0.0f, -1.0f}); }, "effect LandingDustEffect Room/Dust\n"},
        {[&] {
             briefly->Activate({0.0f, 0.0f});
             Host::DestroyImmediate(brieflyObject);
             shake->Activate(0.5f);
         },
         "effect ShakeEffect Room/Shake\n"},
        {[&] { explosion->Add({0.5f, 0.5f}); }, "effect ExplosionPostEffect Room/Explosion\n"},
        {[&] { waves->AddWave({64.0f, 64.0f}); }, "effect Waves Room/Waves\n"},
        {[&] { Effects::CameraDarknessEffect::PlungeIntoDarkness(*camera, Effects::DarknessValues::One, this); },
         "effect CameraDarknessEffect Eye\n"},
        // Made and activated between two looks, under an object of its own.
        {[&] { make("Late")->AddComponent<Effects::ShakeEffect>()->Activate(0.0f); }, "effect ShakeEffect Room/Late\n"},
    };
    std::string listed;
    for (const auto& c : cases) {
        records.Refresh(scene, "1.000 s");
        records.Refresh(scene, "1.000 s");
        ASSERT_EQ(ClassesAndPaths(records), listed) << "listed before it activated: " << c.listed;
        c.activate();
        records.Refresh(scene, "1.000 s");
        listed += c.listed;
        ASSERT_EQ(ClassesAndPaths(records), listed) << "not listed in the frame it activated: " << c.listed;
    }

    // Two woken in one frame, the later in the walk first, listed as the walk meets them.
    auto* first = make("First")->AddComponent<Effects::ShakeEffect>();
    auto* second = make("Second")->AddComponent<Effects::ShakeEffect>();
    records.Refresh(scene, "1.000 s");
    RunFrames(1);
    records.Refresh(scene, "1.000 s");
    const Bench::AllocationScope taken;
    second->Activate(0.0f);
    first->Activate(0.0f);
    records.Refresh(scene, "1.500 s");
    EXPECT_EQ(taken.Count(), 0u);
    EXPECT_EQ(ClassesAndPaths(records), listed + "effect ShakeEffect Room/First\neffect ShakeEffect Room/Second\n");
}

// The level art's effects: those that something must start have no line until then; the camera's darkness is
// followed in the scene kept across loads.
TEST_F(EffectsReportTest, TheArtsEffectsDescribeThemselvesAndTheKeptCamerasDarknessIsFollowed) {
    Host::SceneObject* art = Host::SceneObject::Create("Art");
    art->SetActive(false);
    auto* explosion = art->AddComponent<Effects::ExplosionPostEffect>();
    auto* waves = art->AddComponent<Effects::Waves>();
    auto* cone = art->AddComponent<Effects::ConeMap>();
    cone->size = 8;
    auto* boil = art->AddComponent<Effects::Boil>();
    art->SetActive(true);
    std::string name, values;
    for (const Host::SceneComponent* idle : {static_cast<Host::SceneComponent*>(explosion),
                                             static_cast<Host::SceneComponent*>(waves),
                                             static_cast<Host::SceneComponent*>(cone)})
        EXPECT_FALSE(EffectRecords::Describe(*idle, name, values)) << values;
    ASSERT_TRUE(EffectRecords::Describe(*boil, name, values));
    EXPECT_EQ(values, "points (0.000, 0.000, 0.000, 0.000)");

    RunFrames(1);
    explosion->Add({0.5f, 0.5f});
    waves->AddWave({64.0f, 64.0f});
    Host::SceneObject* eye = Host::SceneObject::Create("Eye");
    Host::Camera* camera = eye->AddComponent<Host::Camera>();
    engine.scenes().DontDestroyOnLoad(*eye);
    EffectRecords records;
    Effects::CameraDarknessEffect::PlungeIntoDarkness(*camera, Effects::DarknessValues::One, this);
    RunFrames(2);
    records.Refresh(art->scene(), "1.000 s");
    std::ostringstream out;
    records.Print(out);
    // The ring's sixteen points still lie close together, so their segments pile up in a few cells.
    EXPECT_GT(waves->peak(), 1.0f);
    EXPECT_EQ(out.str(),
              "effect ConeMap Art: size 8, centre blue 1.000, corner blue 0.000\n"
              "effect Boil Art: points (1.000, 1.000, 1.000, 1.000)\n"
              "effect ExplosionPostEffect Art: slots running 1, passes 0\n" +
                  fmt::format("effect Waves Art: waves 1, peak {:.3f}\n", waves->peak()) +
                  "effect CameraDarknessEffect Eye: darkness 1.000, holders 1, passes 2\n");
}

// The girder tool's outline tells what its last activation bound and played and how many particles each bound
// track got; a pick-up's sound the clip it drew. Neither has a line before it was activated or woke.
TEST_F(EffectsReportTest, TheOutlineAndThePickUpSoundDescribeTheirOwnValues) {
    Assets::Scripts::Core::ResetGameState();
    std::string name, values;
    Host::SceneObject* tool = Host::SceneObject::Create("Tool");
    auto* outline = tool->AddComponent<Effects::BlockSetEffect>();
    for (int i = 0; i < 3; ++i) {
        auto* track = Host::SceneObject::Create("Track", &tool->transform())->AddComponent<Host::ParticleSystem>();
        track->playOnAwake = false;
        track->bursts = {Host::ParticleBurst{}};
        outline->TrackEffects.push_back(track);
    }
    EXPECT_FALSE(EffectRecords::Describe(*outline, name, values)) << values;
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    target->AddComponent<Host::SkinnedMeshRenderer>();
    Host::SceneObject::Create("Piece", &target->transform())->AddComponent<Host::MeshRenderer>();
    outline->Activate(target);
    ASSERT_TRUE(EffectRecords::Describe(*outline, name, values));
    EXPECT_EQ(name, "BlockSetEffect");
    EXPECT_EQ(values, "activations 1, tracks bound 2, played 2, track count 30");
    outline->Activate(Host::SceneObject::Create("Bare"));
    ASSERT_TRUE(EffectRecords::Describe(*outline, name, values));
    EXPECT_EQ(values, "activations 2, tracks bound 0, played 2, track count 30")
        << "a target without meshes leaves the tracks as they were";

    Host::SceneObject* level = Host::SceneObject::Create("Level");
    level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
    Host::AudioClip take;
    take.SetName("Take");
    Host::SceneObject* sounding = Host::SceneObject::Create("PickUp", &level->transform());
    auto* pickUp = sounding->AddComponent<Effects::TakeCollectableEffect>();
    pickUp->Sound = sounding->AddComponent<Effects::AudioSourceExtended>();
    pickUp->Sound->SoundSource = sounding->AddComponent<Host::AudioSource>();
    pickUp->Playlist = sounding->AddComponent<Effects::SoundPlaylist>();
    pickUp->Playlist->Clips = {&take};
    auto* mute = Host::SceneObject::Create("Mute", &level->transform())->AddComponent<Effects::TakeCollectableEffect>();
    EXPECT_FALSE(EffectRecords::Describe(*pickUp, name, values)) << values;
    pickUp->ManualAwake();
    mute->ManualAwake();
    const struct {
        const Effects::TakeCollectableEffect* effect;
        const char* values;
    } cases[] = {
        {pickUp, "clip Take, played yes"},
        {mute, "clip none, played no"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(EffectRecords::Describe(*c.effect, name, values)) << c.values;
        EXPECT_EQ(name, "TakeCollectableEffect");
        EXPECT_EQ(values, c.values);
    }
    Host::DestroyImmediate(level);
    Assets::Scripts::Core::ResetGameState();
}

} // namespace
} // namespace EffectsReportTests
