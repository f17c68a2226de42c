#include "support/ProgressRulesFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/IReasonableNpc.h"
#include "host/content/ClassTable.h"
#include "host/core/SceneComponent.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Tests {
namespace {

using LevelObjects::Models::Common::DamageSourceInfo;
using LevelObjects::Models::Common::DamageType;
using LevelObjects::Models::Common::IDamageSource;
using Nodus::GuidEx;
namespace KillerMarks = LevelObjects::Models::Common::KillerMarks;
namespace Achievements = CMDefines::Progress::Achievements;
namespace Progress = CMDefines::Progress;

constexpr GuidEx kLevelA(0xa, 0, 0, 2);
constexpr GuidEx kLevelB(0xb, 0, 0, 2);
constexpr GuidEx kHub(0xc, 0, 0, 2);
// The real id is needed here, since the ThunderRod rule is tied to this one level; the other
// levels only need ids that differ.
constexpr GuidEx F01 = Progress::Part3::CodeDoor::F01LevelId;

// The mob, projectile and device classes the rules know, each stood in for by a component type declared under
// its name with the marks the class declares.
struct StandIn {
    // Both the name declared to the class table and the key of the killer in mKillers. It must be
    // neither null nor repeated: a std::string is built from it, and the map would not take a
    // second equal key.
    const char* name;
    // Null for a class without a mark: Register then leaves out the Mark call, so the class is in
    // the table but is of no kind.
    const char* kind = nullptr;
    // Independent of the kind: CrusherModel has a kind and is not reasonable, while CrusherData is
    // reasonable and has no kind.
    bool reasonable = false;
};
// An entry's position is the template argument of its Killer, so new entries are best added at the
// end, with the size raised to match. The first 26 entries carry marks, but of 19 kinds only,
// because some classes share one, as the three acid classes do.
constexpr std::array<StandIn, 30> kClasses{{
    {"SawModel", KillerMarks::Chopper},
    {"ChopperModel", KillerMarks::Chopper},
    {"AcidModel", KillerMarks::Acid},
    {"AcidBulletModel", KillerMarks::Acid},
    {"AcidBubbleModel", KillerMarks::Acid},
    {"ArmatureModel", KillerMarks::Armature},
    {"TrapModel", KillerMarks::Trap},
    {"BurnerModel", KillerMarks::Burner},
    {"RadiationSubstanceModel", KillerMarks::RadiationSubstance},
    {"SpikesModel", KillerMarks::Spikes},
    {"TeslaModel", KillerMarks::Tesla},
    {"BallLightingModel", KillerMarks::BallLighting},
    {"CableModel", KillerMarks::Cable},
    {"CableBulletModel", KillerMarks::Cable},
    {"DamagedWiresModel", KillerMarks::Cable},
    {"CleanerModel", KillerMarks::Cleaner, true},
    {"CoilModel", KillerMarks::Coil},
    {"CopterModel", KillerMarks::Copter, true},
    {"CrusherModel", KillerMarks::Crusher},
    {"GaussModel", KillerMarks::Gauss},
    {"GaussBulletModel", KillerMarks::Gauss},
    {"MagnetModel", KillerMarks::Magnet},
    {"PlasmaGunModel", KillerMarks::PlasmaGun},
    {"PlasmaGunBulletModel", KillerMarks::PlasmaGun},
    {"PressModel", KillerMarks::Press, true},
    {"GarbageBriquetteModel", KillerMarks::GarbageBriquette},
    {"CrusherData", nullptr, true},
    {"OtherRegisteredModel"},
    {"HeroModel"},
    {"DoorModel"},
}};

struct Kill {
    GuidEx key;
    const char* name;
};
// One entry for each of the 19 kinds. The class chain test also resets and reads the marks through
// this list, so a kind left out here would neither be cleared between its cases nor show up in its
// results.
const Kill kKills[] = {
    {Achievements::KilledAcid, "KilledAcid"},
    {Achievements::KilledArmature, "KilledArmature"},
    {Achievements::KilledTrap, "KilledTrap"},
    {Achievements::KilledBurner, "KilledBurner"},
    {Achievements::KilledChopper, "KilledChopper"},
    {Achievements::KilledRadiationSubstance, "KilledRadiationSubstance"},
    {Achievements::KilledSpikes, "KilledSpikes"},
    {Achievements::KilledTesla, "KilledTesla"},
    {Achievements::KilledBallLighting, "KilledBallLighting"},
    {Achievements::KilledCable, "KilledCable"},
    {Achievements::KilledCleaner, "KilledCleaner"},
    {Achievements::KilledCoil, "KilledCoil"},
    {Achievements::KilledCopter, "KilledCopter"},
    {Achievements::KilledCrusher, "KilledCrusher"},
    {Achievements::KilledGauss, "KilledGauss"},
    {Achievements::KilledMagnet, "KilledMagnet"},
    {Achievements::KilledPlasmaGun, "KilledPlasmaGun"},
    {Achievements::KilledPress, "KilledPress"},
    {Achievements::KilledGarbageBriquette, "KilledGarbageBriquette"},
};

// The robots the hero can reason with are marked by their interface.
struct UnreasonableKiller {};
// Each index gives a separate type, so that each entry can be declared under its own name. The
// last base is picked from the entry: IReasonableNpc for a reasonable one, otherwise an empty
// struct, because the base list needs some type in that place.
template <std::size_t N>
class Killer : public Host::SceneComponent,
               public IDamageSource,
               public std::conditional_t<kClasses[N].reasonable, LevelObjects::Models::Mobs::IReasonableNpc,
                                         UnreasonableKiller> {};
constexpr std::size_t kSaw = 0;
constexpr std::size_t kTesla = 10;
constexpr std::size_t kOther = 27;
constexpr std::size_t kGaussBullet = 20;
static_assert(std::string_view(kClasses[kSaw].name) == "SawModel");
static_assert(std::string_view(kClasses[kTesla].name) == "TeslaModel");
static_assert(std::string_view(kClasses[kOther].name) == "OtherRegisteredModel");
static_assert(std::string_view(kClasses[kGaussBullet].name) == "GaussBulletModel");
// Unlike SawVariant further down, it is not declared to the class table here, so its only link to
// a kind is its base, Killer<kTesla>.
class DerivedTesla : public Killer<kTesla> {};
// A source the host knows nothing of.
class PlainSource : public IDamageSource {};
// A robot of no class the host knows, reasonable all the same.
class ReasonableSource : public IDamageSource, public LevelObjects::Models::Mobs::IReasonableNpc {};

// Adds a stock of killers to the shared rules fixture, and the helpers that turn one into a
// reported death: By wraps the killer in damage info, DieIn reports the death, and SetFalse takes
// back what an earlier case earned.
class ProgressAchievementsTest : public ProgressRulesTest {
protected:
    ProgressAchievementsTest() {
        RegisterKillers(std::make_index_sequence<kClasses.size()>{});
        // The two playable levels offer 40 + 30 = 70 loot, the exact value GoldRush is announced
        // at. The hub offers 1000 that must not count; if it did, the mark would be 1070. The
        // order of these calls matters too, as the Flash test reaches A01 and F01 as Levels[0] and
        // Levels[1].
        AddLevel("A01", kLevelA).AvailableLoot = 40;
        AddLevel("F01", F01).AvailableLoot = 30;
        AddLevel("Workshop", kHub, TypeOfLevels::Included | TypeOfLevels::Hub).AvailableLoot = 1000;
        Start();
        // Recording is switched on last, so that what start-up raises stays out of the lists the
        // tests compare.
        Record();
    }

    // Expands to Register<0>() up to Register<29>(), in that order. An ordinary loop would not do,
    // since the index has to be a compile-time constant to name a Killer type.
    template <std::size_t... I> void RegisterKillers(std::index_sequence<I...>) {
        (Register<I>(), ...);
    }
    template <std::size_t I> void Register() {
        auto type = engine.classes().Class<Killer<I>>(kClasses[I].name);
        if (kClasses[I].kind != nullptr) type.Mark(kClasses[I].kind);
        mKillers.emplace(kClasses[I].name, std::make_unique<Killer<I>>());
    }

    // Damage type and amount are fixed, so deaths in these tests differ only in killer and level.
    // By(nullptr) also lands here, because a null pointer converts to a pointer parameter in
    // preference to a std::string, and gives damage info with no source, which is not the same
    // input as std::nullopt.
    static std::optional<DamageSourceInfo> By(IDamageSource* source) {
        return DamageSourceInfo(DamageType::Physical, 1.0f, source);
    }
    // A name that is not in kClasses makes at() throw std::out_of_range, so a misspelt class fails
    // the test instead of passing for a death without a killer.
    std::optional<DamageSourceInfo> By(const std::string& className) {
        return By(mKillers.at(className).get());
    }

    // A death as the play level reports it: recorded first, then measured.
    void DieIn(GuidEx level, const std::optional<DamageSourceInfo>& source) {
        // Die has to come first, because the rules read the death counts from the level's record.
        // With 98 deaths on record, one call of DieIn gives Stoic 99; measured before recording,
        // it would still be 98.
        Die(level);
        GameContext::Current().Progress().UpdateInformationOfAchievementsWhenHeroIsDiesInLevel(level, source);
    }

    // The full expected text, colour and closing full stop included, so a change of format in the
    // rules shows in each test that compares lines.
    static std::string Line(const std::string& name) { return "<color=#FFCCCC>" + name + ".</color>"; }

    // Writing a value that is already held raises nothing, so a flag has to go back to false
    // before completing it can be announced again.
    void SetFalse(std::initializer_list<GuidEx> keys) {
        for (const GuidEx& key : keys)
            GameContext::Current().Progress().SetBoolVariable(key, false, ProgressEventType::Normal);
    }

    // Owns the killers for the whole test, so the plain pointers taken by By stay valid until the
    // fixture goes. They are destroyed through IDamageSource, which therefore needs a virtual
    // destructor.
    std::map<std::string, std::unique_ptr<IDamageSource>> mKillers;
};

TEST_F(ProgressAchievementsTest, EachAchievementIsAnnouncedWhenItsVariableReachesItsMark) {
    struct Flag {
        GuidEx key;
        const char* name;
    };
    // Nothing here is reset after its turn, so when Flash comes last, MasterOfKey and MasterOfLore
    // are already set. Absolute still does not follow, because GoldRush has not reached its mark,
    // and the recorded list holds Flash alone.
    const Flag flags[] = {
        {Achievements::Waking, "Waking"},
        {Achievements::FirstSteps, "FirstSteps"},
        {Achievements::Crest, "Crest"},
        {Achievements::Mechanic, "Mechanic"},
        {Achievements::Electrician, "Electrician"},
        {Achievements::Hopelessness, "Hopelessness"},
        {Achievements::ArmedAndDangerous, "ArmedAndDangerous"},
        {Achievements::Renegade, "Renegade"},
        {Achievements::Samurai, "Samurai"},
        {Achievements::Immortal, "Immortal"},
        {Achievements::Master, "Master"},
        {Achievements::OneHundredYearsOld, "OneHundredYearsOld"},
        {Achievements::Brutus, "Brutus"},
        {Achievements::Angler, "Angler"},
        {Achievements::FakeGold, "FakeGold"},
        {Achievements::Grandmaster, "Grandmaster"},
        {Achievements::ThunderRod, "ThunderRod"},
        {Achievements::FastFoot, "FastFoot"},
        {Achievements::XRayVision, "XRayVision"},
        {Achievements::AbsolutePrecision, "AbsolutePrecision"},
        {Achievements::Walker, "Walker"},
        {Achievements::Mnemonic, "Mnemonic"},
        {Achievements::Munchkin, "Munchkin"},
        {Achievements::SolomonsKey, "SolomonsKey"},
        {Achievements::MountainKing, "MountainKing"},
        {Achievements::Odd, "Odd"},
        {Achievements::LazyRise, "LazyRise"},
        {Achievements::MasterOfKey, "MasterOfKey"},
        {Achievements::MasterOfLore, "MasterOfLore"},
        {Achievements::Flash, "Flash"},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        ClearRecorded();
        GameContext::Current().Progress().SetBoolVariable(f.key, false, ProgressEventType::Normal);
        EXPECT_TRUE(mAchievements.empty());
        GameContext::Current().Progress().CompleteQuest(f.key);
        // The repeat changes no value, so the single entry expected below is from the first
        // completion.
        GameContext::Current().Progress().CompleteQuest(f.key);
        EXPECT_EQ(mAchievements, std::vector<GuidEx>{f.key});
        EXPECT_EQ(AchievementLines(), std::vector<std::string>{Line(f.name)});
    }

    struct Counter {
        GuidEx key;
        const char* name;
        std::int32_t mark;
    };
    // GoldRush is earned at the loot on offer in the playable levels; alone, without Absolute.
    SetFalse({Achievements::Flash, Achievements::MasterOfKey, Achievements::MasterOfLore});
    const Counter counters[] = {
        {Achievements::Stoic, "Stoic", 100},
        {Achievements::Gourmet, "Gourmet", 19},
        {Achievements::Enigma, "Enigma", 100},
        {Achievements::GoldRush, "GoldRush", 70},
    };
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.name);
        ClearRecorded();
        // The mark must be met exactly, not merely passed. For Stoic the writes are 99, 101 and 0:
        // one short, one over, then back, and none of them announces. Ending on 0 also makes the
        // write of the mark below a real change.
        for (const std::int32_t value : {c.mark - 1, c.mark + 1, 0}) {
            GameContext::Current().Progress().SetIntVariable(c.key, value, ProgressEventType::Normal);
            EXPECT_TRUE(mAchievements.empty()) << value;
        }
        GameContext::Current().Progress().SetIntVariable(c.key, c.mark, ProgressEventType::Normal);
        // Forced writes announce a counter at its mark again: only a change of value is filtered.
        GameContext::Current().Progress().SetIntVariable(c.key, c.mark, ProgressEventType::Normal, Storage::SaveType::Storage,
                                        true);
        // The first entry is from the change from 0 to the mark, the second from the forced write
        // of the same value.
        EXPECT_EQ(mAchievements, (std::vector<GuidEx>{c.key, c.key}));
        EXPECT_EQ(AchievementLines(), (std::vector<std::string>{Line(c.name), Line(c.name)}));
    }
}

TEST_F(ProgressAchievementsTest, CountersAndKillMarksAnnounceNothing) {
    // 1000 deaths bring Immortal when a death is reported, as a later test shows, but writing the
    // counter directly to that number announces nothing.
    GameContext::Current().Progress().SetIntVariable(Achievements::NumberOfDeaths, 100, ProgressEventType::Normal);
    GameContext::Current().Progress().SetIntVariable(Achievements::NumberOfDeaths, 1000, ProgressEventType::Normal);
    GameContext::Current().Progress().CompleteQuest(Achievements::UsedSaves);
    EXPECT_TRUE(AchievementLines().empty());

    // A kill mark is half an achievement: setting it gives a message line, but it does not raise
    // the achievement event, so lines and mAchievements are checked apart.
    for (const Kill& m : kKills) {
        SCOPED_TRACE(m.name);
        ClearRecorded();
        GameContext::Current().Progress().SetBoolVariable(m.key, false, ProgressEventType::Normal);
        EXPECT_TRUE(AchievementLines().empty());
        GameContext::Current().Progress().CompleteQuest(m.key);
        EXPECT_EQ(AchievementLines(), std::vector<std::string>{Line(m.name)});
    }
    EXPECT_TRUE(mAchievements.empty());
}

TEST_F(ProgressAchievementsTest, TheRuleAnnouncesBeforeLaterSubscribersSeeTheChange) {
    // The progress is started afresh so that both handlers below are added after the rules are in
    // place; the order of the calls is the point of the test.
    GameContext::Current().Progress().Reset();
    Start();
    std::vector<std::string> calls;
    // Both handlers refer to the local calls, so neither event may be raised after this body
    // returns while they are still subscribed.
    GameContext::Current().Progress().OnAchivementChanged().Add([&](GuidEx) { calls.push_back("achievement"); });
    GameContext::Current().Progress().OnProgressChanged().Add([&](GuidEx, ProgressEventType) { calls.push_back("change"); });
    GameContext::Current().Progress().CompleteQuest(Achievements::Waking);
    // The achievement is raised before the change gets to the second handler, so code that listens
    // for changes can rely on the announcement having been made by then.
    EXPECT_EQ(calls, (std::vector<std::string>{"achievement", "change"}));
}

// Absolute has no write of its own in these cases. It is announced straight after whichever
// condition is met last, so each case meets three conditions quietly and then writes the fourth
// under observation.
TEST_F(ProgressAchievementsTest, AbsoluteFollowsTheLastOfItsFourConditions) {
    struct Case {
        const char* name;
        bool masterOfKey;
        bool masterOfLore;
        std::int32_t goldRush;
        // The condition held back until the recordings are cleared. Its own column in the case is
        // not used for the preparation: for MasterOfKey and MasterOfLore it has no effect, and for
        // GoldRush it is the value written at the end.
        GuidEx last;
        std::vector<GuidEx> expected;
    };
    const Case cases[] = {
        {"Flash last", true, true, 70, Achievements::Flash, {Achievements::Flash, Achievements::Absolute}},
        {"MasterOfKey last",
         true,
         true,
         70,
         Achievements::MasterOfKey,
         {Achievements::MasterOfKey, Achievements::Absolute}},
        {"MasterOfLore last",
         true,
         true,
         70,
         Achievements::MasterOfLore,
         {Achievements::MasterOfLore, Achievements::Absolute}},
        {"GoldRush last",
         true,
         true,
         70,
         Achievements::GoldRush,
         {Achievements::GoldRush, Achievements::Absolute}},
        {"without MasterOfLore", true, false, 70, Achievements::Flash, {Achievements::Flash}},
        {"without MasterOfKey", false, true, 70, Achievements::Flash, {Achievements::Flash}},
        {"loot short of all on offer", true, true, 69, Achievements::Flash, {Achievements::Flash}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four conditions are taken back first, else the final write could find its value
        // already stored and announce nothing.
        SetFalse({Achievements::Flash, Achievements::MasterOfKey, Achievements::MasterOfLore});
        GameContext::Current().Progress().SetIntVariable(Achievements::GoldRush, 0, ProgressEventType::Normal);
        if (c.last != Achievements::MasterOfKey)
            GameContext::Current().Progress().SetBoolVariable(Achievements::MasterOfKey, c.masterOfKey,
                                             ProgressEventType::Normal);
        if (c.last != Achievements::MasterOfLore)
            GameContext::Current().Progress().SetBoolVariable(Achievements::MasterOfLore, c.masterOfLore,
                                             ProgressEventType::Normal);
        if (c.last != Achievements::GoldRush)
            GameContext::Current().Progress().SetIntVariable(Achievements::GoldRush, c.goldRush, ProgressEventType::Normal);
        // Flash has no column: it is met in each case, either here or as the last condition.
        if (c.last != Achievements::Flash) GameContext::Current().Progress().CompleteQuest(Achievements::Flash);
        // Preparing the case makes announcements too, such as GoldRush on reaching 70. Clearing
        // here leaves just those caused by the last condition.
        ClearRecorded();
        if (c.last == Achievements::GoldRush)
            GameContext::Current().Progress().SetIntVariable(Achievements::GoldRush, c.goldRush, ProgressEventType::Normal);
        else
            GameContext::Current().Progress().CompleteQuest(c.last);
        EXPECT_EQ(mAchievements, c.expected);
        // Two expected entries mean that Absolute is among them, and its line has to come after
        // that of the condition that completed it.
        if (c.expected.size() == 2) {
            EXPECT_EQ(AchievementLines().back(), Line("Absolute"));
        }
    }
    // Absolute is never stored, and other achievements do not bring it back.
    EXPECT_FALSE(GameContext::Current().Progress().GetBoolVariable(Achievements::Absolute));
    ClearRecorded();
    GameContext::Current().Progress().CompleteQuest(Achievements::Waking);
    EXPECT_EQ(mAchievements, std::vector<GuidEx>{Achievements::Waking});
}

// Kills the hero once with each marked class and follows Gourmet, the number of different kinds
// met. SawModel brings it to 1, ChopperModel leaves it at 1 because it sets the same mark, and
// AcidModel brings it to 2. The 26 deaths all fall in one level, well short of the 100 at which
// Stoic would join the announcements.
TEST_F(ProgressAchievementsTest, GourmetCountsTheKindsOfKillerByClass) {
    struct Case {
        const char* className;
        GuidEx mark;
    };
    // In kind order; the second class of a kind adds nothing.
    const Case cases[] = {
        {"SawModel", Achievements::KilledChopper},
        {"ChopperModel", Achievements::KilledChopper},
        {"AcidModel", Achievements::KilledAcid},
        {"AcidBulletModel", Achievements::KilledAcid},
        {"AcidBubbleModel", Achievements::KilledAcid},
        {"ArmatureModel", Achievements::KilledArmature},
        {"TrapModel", Achievements::KilledTrap},
        {"BurnerModel", Achievements::KilledBurner},
        {"RadiationSubstanceModel", Achievements::KilledRadiationSubstance},
        {"SpikesModel", Achievements::KilledSpikes},
        {"TeslaModel", Achievements::KilledTesla},
        {"BallLightingModel", Achievements::KilledBallLighting},
        {"CableModel", Achievements::KilledCable},
        {"CableBulletModel", Achievements::KilledCable},
        {"DamagedWiresModel", Achievements::KilledCable},
        {"CleanerModel", Achievements::KilledCleaner},
        {"CoilModel", Achievements::KilledCoil},
        {"CopterModel", Achievements::KilledCopter},
        {"CrusherModel", Achievements::KilledCrusher},
        {"GaussBulletModel", Achievements::KilledGauss},
        {"GaussModel", Achievements::KilledGauss},
        {"MagnetModel", Achievements::KilledMagnet},
        {"PlasmaGunBulletModel", Achievements::KilledPlasmaGun},
        {"PlasmaGunModel", Achievements::KilledPlasmaGun},
        {"PressModel", Achievements::KilledPress},
        {"GarbageBriquetteModel", Achievements::KilledGarbageBriquette},
    };
    std::vector<GuidEx> marks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        ClearRecorded();
        // Has to be read before the death, which sets the mark whether or not the kind is new.
        const bool newKind = !GameContext::Current().Progress().GetBoolVariable(c.mark);
        if (newKind) marks.push_back(c.mark);
        DieIn(kLevelA, By(c.className));
        EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(c.mark));
        EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Gourmet),
                  static_cast<std::int32_t>(marks.size()));
        // Gourmet must not even be written as a change when the kind is already known; comparing
        // values alone would miss a repeated notification.
        EXPECT_EQ(std::count(mChanges.begin(), mChanges.end(), Achievements::Gourmet), newKind ? 1 : 0);
        // The nineteenth kind comes with the last case, GarbageBriquetteModel, so Gourmet is
        // announced once in the whole loop.
        const bool all = marks.size() == 19;
        EXPECT_EQ(mAchievements,
                  all && newKind ? std::vector<GuidEx>{Achievements::Gourmet} : std::vector<GuidEx>{});
    }
    EXPECT_EQ(marks.size(), 19u);

    // Deaths by what kills no kind count for nothing.
    ClearRecorded();
    // Four ways of having no kind: no damage info, info without a source, a registered class
    // without a mark, and a reasonable class without a mark. The plain source after the loop adds
    // a type that is not in the class table at all.
    for (const std::optional<DamageSourceInfo>& source :
         {std::optional<DamageSourceInfo>{}, By(nullptr), By("OtherRegisteredModel"), By("CrusherData")}) {
        DieIn(kLevelA, source);
    }
    PlainSource plain;
    DieIn(kLevelA, By(&plain));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Gourmet), 19);
    EXPECT_TRUE(mAchievements.empty());
}

// Two results of one death are told apart: KilledTesla depends on the killer alone, ThunderRod on
// the killer and the level. The same tesla in level A therefore sets the first and not the second.
TEST_F(ProgressAchievementsTest, ThunderRodNeedsATeslaInTheFirstCodeDoorLevel) {
    // Declared ahead of the cases because they keep a pointer to it.
    DerivedTesla derived;
    struct Case {
        const char* name;
        GuidEx level;
        std::optional<DamageSourceInfo> source;
        bool thunderRod;
        bool killedTesla;
    };
    const Case cases[] = {
        {"a tesla in F01", F01, By("TeslaModel"), true, true},
        {"a kind of tesla in F01", F01, By(&derived), true, true},
        {"a tesla elsewhere", kLevelA, By("TeslaModel"), false, true},
        {"a saw in F01", F01, By("SawModel"), false, false},
        {"nothing in F01", F01, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are taken back, since the first case sets them and the saw and empty cases
        // expect them false.
        SetFalse({Achievements::ThunderRod, Achievements::KilledTesla});
        ClearRecorded();
        DieIn(c.level, c.source);
        EXPECT_EQ(GameContext::Current().Progress().GetBoolVariable(Achievements::ThunderRod), c.thunderRod);
        EXPECT_EQ(GameContext::Current().Progress().GetBoolVariable(Achievements::KilledTesla), c.killedTesla);
        EXPECT_EQ(std::count(mAchievements.begin(), mAchievements.end(), Achievements::ThunderRod),
                  c.thunderRod ? 1 : 0);
    }
}

// The talk needs two things at once: Glue.Intro completed and a killer with the reasonable
// interface. The cases take away one at a time: a cleaner before the hub, then a saw and a crusher
// with the hub.
TEST_F(ProgressAchievementsTest, ReasonableRobotsStartTheTalkOnceTheHubIsReached) {
    struct Case {
        const char* className;
        bool hub;
        bool talk;
    };
    const Case cases[] = {
        {"CleanerModel", true, true},  {"CopterModel", true, true},    {"PressModel", true, true},
        {"CrusherData", true, true},   {"CleanerModel", false, false}, {"SawModel", true, false},
        {"CrusherModel", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.hub ? " with the hub" : " before the hub"));
        SetFalse({Progress::Events::AttackRobotsTalk, Progress::Part1::Glue::Intro});
        if (c.hub) GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
        DieIn(kLevelA, By(c.className));
        EXPECT_EQ(GameContext::Current().Progress().IsQuestCompleted(Progress::Events::AttackRobotsTalk), c.talk);
    }
    // What counts is the robot's interface, not its class's name.
    ReasonableSource unnamed;
    // Only the talk is reset. Glue.Intro is still completed from the last case above, and this
    // check relies on that.
    SetFalse({Progress::Events::AttackRobotsTalk});
    DieIn(kLevelA, By(&unnamed));
    EXPECT_TRUE(GameContext::Current().Progress().IsQuestCompleted(Progress::Events::AttackRobotsTalk));
}

// A killer is of the kind its class table marks, whatever its name: a class declared on a killer's class is of
// its kind, however deep, and a class of any name declaring a kind's mark is of that kind; a class with no
// mark up its chain is of none. A class of two kinds counts for the one tested first.
TEST_F(ProgressAchievementsTest, KillersAreOfTheKindTheirClassChainIsMarkedWith) {
    class SawVariant : public Killer<kSaw> {};
    class SawVariantChild : public SawVariant {};
    class Shredder : public Host::SceneComponent, public IDamageSource {};
    class TwoKinds : public Host::SceneComponent, public IDamageSource {};
    class Gentle : public Host::SceneComponent, public IDamageSource, public LevelObjects::Models::Mobs::IReasonableNpc {};
    class NamedLikeASaw : public Host::SceneComponent, public IDamageSource {};
    class OnUnmarked : public Killer<kOther> {};
    engine.classes().Class<SawVariant, Killer<kSaw>>("SawVariantModel");
    engine.classes().Class<SawVariantChild, SawVariant>("SawVariantChildModel");
    engine.classes().Class<Shredder>("ShredderModel").Mark(KillerMarks::Magnet);
    // Tesla is marked first, yet the expected kind is Chopper: the order in which the rules test
    // the kinds decides, not the order of the marks.
    engine.classes().Class<TwoKinds>("TwoKindsModel").Mark(KillerMarks::Tesla).Mark(KillerMarks::Chopper);
    engine.classes().Class<Gentle>("GentleModel");
    // The name begins like that of a killer, but with no mark and no marked base the class is of
    // no kind.
    engine.classes().Class<NamedLikeASaw>("SawModel2");
    engine.classes().Class<OnUnmarked, Killer<kOther>>("OnUnmarkedModel");
    SawVariant sawVariant;
    SawVariantChild sawVariantChild;
    Shredder shredder;
    TwoKinds twoKinds;
    Gentle gentle;
    NamedLikeASaw namedLikeASaw;
    OnUnmarked onUnmarked;

    struct Case {
        const char* name;
        IDamageSource* source;
        std::vector<GuidEx> kinds;
        bool talk;
    };
    const Case cases[] = {
        {"a class declared on a killer's class", &sawVariant, {Achievements::KilledChopper}, false},
        {"a class two declarations down", &sawVariantChild, {Achievements::KilledChopper}, false},
        {"a class of its own declaring a kind's mark", &shredder, {Achievements::KilledMagnet}, false},
        {"a class of two kinds", &twoKinds, {Achievements::KilledChopper}, false},
        {"a robot to reason with of no kind", &gentle, {}, true},
        {"a class named like a killer without its mark", &namedLikeASaw, {}, false},
        {"a class declared on an unmarked class", &onUnmarked, {}, false},
    };
    // Completed once for all cases, so whether the talk starts depends on the killer alone.
    GameContext::Current().Progress().CompleteQuest(Progress::Part1::Glue::Intro);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marks stay set once earned, so without this the list of kinds below would also hold
        // those of earlier cases.
        for (const Kill& kill : kKills) GameContext::Current().Progress().SetBoolVariable(kill.key, false, ProgressEventType::Normal);
        SetFalse({Progress::Events::AttackRobotsTalk});
        DieIn(kLevelA, By(c.source));
        std::vector<GuidEx> kinds;
        for (const Kill& kill : kKills)
            if (GameContext::Current().Progress().GetBoolVariable(kill.key)) kinds.push_back(kill.key);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(GameContext::Current().Progress().IsQuestCompleted(Progress::Events::AttackRobotsTalk), c.talk);
    }
}

// A killer may be gone by the time the death is counted, a slug above all, which dies as it hits: it is known
// by the class it had as it dealt the hit, a class declared on a killer's class included, and read no more.
TEST_F(ProgressAchievementsTest, AKillerGoneBeforeTheCountIsKnownByItsClass) {
    class SlugVariant : public Killer<kGaussBullet> {};
    engine.classes().Class<SlugVariant, Killer<kGaussBullet>>("SlugVariantModel");
    struct Case {
        const char* name;
        std::unique_ptr<IDamageSource> killer;
        GuidEx kind;
    };
    // Not const, because each killer is destroyed during its case. A plain array lets the
    // unique_ptr members be built in place, where a container filled from an initializer list
    // would have to copy them.
    Case cases[] = {
        {"a slug", std::make_unique<Killer<kGaussBullet>>(), Achievements::KilledGauss},
        {"a class declared on the slug's", std::make_unique<SlugVariant>(), Achievements::KilledGauss},
        {"a saw", std::make_unique<Killer<kSaw>>(), Achievements::KilledChopper},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFalse({c.kind});
        // The damage info has to be made while the killer is alive, for that is when its class is
        // taken down.
        const std::optional<DamageSourceInfo> hit = By(c.killer.get());
        c.killer.reset();
        // Makes sure the killer can no longer be reached, so the mark checked below must come from
        // the class kept in the damage info. An assert rather than an expectation, as the rest of
        // the test would mean nothing otherwise.
        ASSERT_EQ(hit->LiveSource(), nullptr);
        DieIn(kLevelA, hit);
        EXPECT_TRUE(GameContext::Current().Progress().GetBoolVariable(c.kind));
    }
}

TEST_F(ProgressAchievementsTest, DeathsFeedTheDeathCountStoicAndImmortal) {
    // The death count adds up the levels while Stoic takes the highest single one. After one more
    // death in level A that is 99 + 5 = 104 against 99.
    SetRecords({Record(kLevelA, 98), Record(F01, 5)});
    DieIn(kLevelA, std::nullopt);
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::NumberOfDeaths), 104);
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Stoic), 99);
    EXPECT_TRUE(mAchievements.empty());
    DieIn(kLevelA, std::nullopt);
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Stoic), 100);
    EXPECT_EQ(mAchievements, std::vector<GuidEx>{Achievements::Stoic});
    ClearRecorded();
    // Raises F01 to 6 deaths, still below the 100 of level A, so Stoic keeps its value and is not
    // announced again.
    DieIn(F01, std::nullopt);
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Stoic), 100) << "the most deaths in one level";
    EXPECT_TRUE(mAchievements.empty());

    // The death count lives for the run only.
    GameContext::Current().Progress().Reset();
    Start();
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::NumberOfDeaths), 0);
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::Stoic), 100);

    struct Case {
        std::int32_t before;
        bool immortal;
    };
    // Immortal is given when the total becomes exactly 1000: 999 before the death earns it, while
    // 998 and 1000 lead to 999 and 1001 and do not.
    const Case cases[] = {{998, false}, {999, true}, {1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SetFalse({Achievements::Immortal});
        // The deaths are split over two levels to show that their sum counts. For 999 the records
        // are 989 and 10, and the death in F01 makes 1000.
        SetRecords({Record(kLevelA, c.before - 10), Record(F01, 10)});
        DieIn(F01, std::nullopt);
        EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::NumberOfDeaths), c.before + 1);
        EXPECT_EQ(GameContext::Current().Progress().IsQuestCompleted(Achievements::Immortal), c.immortal);
    }
}

TEST_F(ProgressAchievementsTest, FlashNeedsEveryPlayableLevelWithinItsGoldTime) {
    // Set per level, in the order the fixture added them: 15 for A01 and 20 for F01. A run exactly
    // on the gold time still qualifies.
    mLevels.Levels[0].GoldRunTime = 15.0f;
    mLevels.Levels[1].GoldRunTime = 20.0f;
    using Records = std::vector<Storage::UserLevelInfo>;
    struct Case {
        const char* name;
        Records records;
        GuidEx passed;
        bool flash;
        std::int32_t goldRush;
    };
    // The record arguments after the level are deaths, best time and loot. GoldRush adds up the
    // loot whatever the times are, so 25 + 5 = 30 is stored even where Flash is refused, and a
    // level without a record adds nothing.
    const Case cases[] = {
        {"one level never entered", {Record(kLevelA, 0, 10.0f, 25)}, kLevelA, false, 25},
        {"one level never passed", {Record(kLevelA, 0, 10.0f, 25), Record(F01, 3)}, kLevelA, false, 25},
        {"one level over its gold time",
         {Record(kLevelA, 0, 10.0f, 25), Record(F01, 0, 20.5f, 5)},
         F01,
         false,
         30},
        {"the first level over its gold time",
         {Record(kLevelA, 0, 15.5f, 25), Record(F01, 0, 1.0f, 5)},
         F01,
         false,
         30},
        {"every level at most at its gold time",
         {Record(kLevelA, 0, 15.0f, 40), Record(F01, 0, 20.0f, 30)},
         F01,
         true,
         70},
        {"a pass of a level that does not count",
         {Record(kLevelA, 0, 1.0f, 40), Record(F01, 0, 1.0f, 30)},
         kHub,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFalse({Achievements::Flash});
        // The last case needs this most: it expects 0 after a case that stored 70, which shows
        // that passing the hub does not recount the loot even though the records would give 70.
        GameContext::Current().Progress().SetIntVariable(Achievements::GoldRush, 0, ProgressEventType::Normal);
        SetRecords(c.records);
        ClearRecorded();
        GameContext::Current().Progress().UpdatingInformationOfAchievementsWhenHeroPassedLevel(c.passed);
        EXPECT_EQ(GameContext::Current().Progress().GetBoolVariable(Achievements::Flash), c.flash);
        EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(Achievements::GoldRush), c.goldRush);
    }
    // All the loot on offer and every gold time: GoldRush comes with Flash.
    EXPECT_TRUE(mAchievements.empty());
    SetFalse({Achievements::Flash});
    GameContext::Current().Progress().SetIntVariable(Achievements::GoldRush, 0, ProgressEventType::Normal);
    // The same records as the case that earned Flash, but reported for the other level: which
    // playable level was passed does not matter. Flash is announced ahead of GoldRush.
    SetRecords({Record(kLevelA, 0, 15.0f, 40), Record(F01, 0, 20.0f, 30)});
    ClearRecorded();
    GameContext::Current().Progress().UpdatingInformationOfAchievementsWhenHeroPassedLevel(kLevelA);
    EXPECT_EQ(mAchievements, (std::vector<GuidEx>{Achievements::Flash, Achievements::GoldRush}));
}

TEST_F(ProgressAchievementsTest, MasterNeedsFewDeathsAndNoLoadedSave) {
    struct Case {
        std::int32_t deaths;
        bool usedSaves;
        bool master;
    };
    // The limit is inclusive, so 100 deaths still earn Master and 101 do not. The last case has
    // only 50 deaths and is refused for UsedSaves alone.
    const Case cases[] = {{0, false, true}, {100, false, true}, {101, false, false}, {50, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.deaths) + (c.usedSaves ? " after a cloud load" : ""));
        // UsedSaves must be taken back as well as Master, since it blocks the achievement for as
        // long as it is set.
        SetFalse({Achievements::Master, Achievements::UsedSaves});
        if (c.usedSaves) GameContext::Current().Progress().CompleteQuest(Achievements::UsedSaves);
        SetRecords({Record(kLevelA, c.deaths)});
        ClearRecorded();
        GameContext::Current().Progress().UpdateAchievementOfMaster();
        EXPECT_EQ(GameContext::Current().Progress().IsQuestCompleted(Achievements::Master), c.master);
        EXPECT_EQ(mAchievements,
                  c.master ? std::vector<GuidEx>{Achievements::Master} : std::vector<GuidEx>{});
    }
}

} // namespace
} // namespace Assets::Scripts::Core::Tests
