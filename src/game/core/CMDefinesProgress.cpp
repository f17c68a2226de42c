/*
 * Builds the tables that pair progress keys with a readable name and a value type. Loot, events,
 * quests and achievements are fixed: each is a function-local static, filled from the header's
 * constants at its first request and handed out by reference. Stories, codes and secrets depend on
 * loaded catalogues, so they are kept with the current GameContext instead. There a Get function
 * returns the cached list or, if there is none, calls its Update function, which collects the rows
 * and swaps the new list in through Store. Callers share ownership of these lists, so a rebuild
 * does not disturb one in use.
 */
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"

#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <string_view>
#include <utility>

namespace Assets::Scripts::Core::CMDefines::Progress {

namespace {

using Type = ProgressValueType;

// Joins the two parts with a dot, so "Glue" and "GumFound" give "Glue.GumFound". The reserve
// counts the dot as one extra character, and an empty part would still leave the dot in place.
std::string Merge(std::string_view questName, std::string_view name) {
    std::string merged;
    merged.reserve(questName.size() + 1 + name.size());
    merged.append(questName).append(".").append(name);
    return merged;
}

// Quest rows are named "<marker><group>.<key name>"; the marker is empty for most of them.
struct QuestList {
    // Rows stay in the order of the calls, and that becomes the order of the finished list, so
    // moving a call moves its row.
    std::vector<ProgressRegistryEntry> Entries;

    // The type defaults to Bool, so a key that holds a number or a state must name its type, or
    // the row describes it as a flag.
    void Add(std::string_view group, std::string_view name, const Nodus::GuidEx& key,
             Type type = Type::Bool) {
        Entries.push_back({Merge(group, name), key, type});
    }
    // The marker is put straight in front of the merged name and has to bring its own dash: "W-",
    // "Glue" and "Intro" give "W-Glue.Intro". It changes the row's name only, not the key.
    void AddMarked(std::string_view marker, std::string_view group, std::string_view name,
                   const Nodus::GuidEx& key, Type type = Type::Bool) {
        Entries.push_back({std::string(marker) + Merge(group, name), key, type});
    }
};

// Row names are written by hand and not derived from the namespaces of the keys, so a new quest
// variable needs its own call here, at the place where it should be shown.
std::vector<ProgressRegistryEntry> BuildQuests() {
    QuestList list;
    // Equals the number of rows added below, so the vector allocates once. Another number would
    // cost memory or a reallocation but would not change the result.
    list.Entries.reserve(66);

    list.Add("IntroComics", "Complete", IntroComics::Complete);

    list.Add("Intro", "Level1Complete", Intro::Level1Complete);
    list.Add("Intro", "Level2Complete", Intro::Level2Complete);

    list.Add("Education", "LevelS01Complete", Part1::Education::LevelS01Complete);
    list.Add("Education", "LevelS02Complete", Part1::Education::LevelS02Complete);
    list.Add("Education", "LevelS03Complete", Part1::Education::LevelS03Complete);
    list.Add("Education", "LevelS04Complete", Part1::Education::LevelS04Complete);
    list.Add("Education", "LevelS05Complete", Part1::Education::LevelS05Complete);

    // Pushed directly because the name has no group, and Add would put a dot into it. The type is
    // given because the variable holds a hub id and not a flag.
    list.Entries.push_back({"CurrentHub", CurrentHub, Type::PlaceInHubLevel});

    list.AddMarked("W-", "Glue", "Intro", Part1::Glue::Intro);
    list.Add("Glue", "GumFound", Part1::Glue::GumFound);
    list.Add("Glue", "GumConveyed", Part1::Glue::GumConveyed);
    list.Add("Glue", "PvaFound", Part1::Glue::PvaFound);
    list.Add("Glue", "PvaConveyed", Part1::Glue::PvaConveyed);
    list.Add("Glue", "BlueDuctTapeFound", Part1::Glue::BlueDuctTapeFound);
    list.Add("Glue", "BlueDuctTapeConveyed", Part1::Glue::BlueDuctTapeConveyed);

    list.Add("WeldingMachine", "Intro", Part1::WeldingMachine::Intro);
    list.Add("WeldingMachine", "TransistorFound", Part1::WeldingMachine::TransistorFound);
    list.Add("WeldingMachine", "TransistorConveyed", Part1::WeldingMachine::TransistorConveyed);
    list.Add("WeldingMachine", "CoolerFound", Part1::WeldingMachine::CoolerFound);
    list.Add("WeldingMachine", "CoolerConveyed", Part1::WeldingMachine::CoolerConveyed);
    list.Add("WeldingMachine", "ElectrodesFound", Part1::WeldingMachine::ElectrodesFound);
    list.Add("WeldingMachine", "ElectrodesConveyed", Part1::WeldingMachine::ElectrodesConveyed);

    list.Add("Gas", "Intro", Part1::Gas::Intro);
    list.Add("Gas", "ArgonFound", Part1::Gas::ArgonFound);
    list.Add("Gas", "ArgonConveyed", Part1::Gas::ArgonConveyed);

    list.Add("BigDoor", "Intro", Part1::BigDoor::Intro);
    // Status and repair are two variables for one reducer: the first holds a state, the second an
    // amount, so they need different types although their names look alike.
    list.AddMarked("D-", "BigDoor", "ReducerStatus", Part1::BigDoor::ReducerStatus, Type::RepairState);
    list.Add("BigDoor", "ReducerRepair", Part1::BigDoor::ReducerRepair, Type::Int);
    list.Add("BigDoor", "FirstExit", Part1::BigDoor::FirstExit);

    list.AddMarked("T-", "Post", "Intro", Part2::Post::Intro);
    list.Add("Post", "FuseReceivedR", Part2::Post::FuseReceivedR);
    list.Add("Post", "FuseReceivedG", Part2::Post::FuseReceivedG);
    list.Add("Post", "FuseReceivedB", Part2::Post::FuseReceivedB);
    list.Add("Post", "WiringCabinetRepairedR", Part2::Post::WiringCabinetRepairedR);
    list.Add("Post", "WiringCabinetRepairedG", Part2::Post::WiringCabinetRepairedG);
    list.Add("Post", "WiringCabinetRepairedB", Part2::Post::WiringCabinetRepairedB);
    // The Confirm rows run R, B, G while the rows above run R, G, B, so they cannot be matched by
    // position.
    list.Add("Post", "WiringCabinetRepairedRConfirm", Part2::Post::WiringCabinetRepairedRConfirm);
    list.Add("Post", "WiringCabinetRepairedBConfirm", Part2::Post::WiringCabinetRepairedBConfirm);
    list.Add("Post", "WiringCabinetRepairedGConfirm", Part2::Post::WiringCabinetRepairedGConfirm);
    list.Add("Post", "Activated", Part2::Post::Activated);

    // The BackupKey rows are split on purpose of order: this one stands before the Materializer
    // rows, and KeyFound and InsertKey come after them.
    list.Add("BackupKey", "Intro", Part2::BackupKey::Intro);

    list.AddMarked("W-", "Materializer", "Intro", Part2::Materializer::Intro);
    list.Add("Materializer", "SchemeFound", Part2::Materializer::SchemeFound);
    list.Add("Materializer", "StabilizerFound", Part2::Materializer::StabilizerFound);
    list.Add("Materializer", "CrucibleFound", Part2::Materializer::CrucibleFound);
    list.Add("Materializer", "SplitterFound", Part2::Materializer::SplitterFound);
    list.Add("Materializer", "SchemeConveyed", Part2::Materializer::SchemeConveyed);
    list.Add("Materializer", "StabilizerConveyed", Part2::Materializer::StabilizerConveyed);
    list.Add("Materializer", "CrucibleConveyed", Part2::Materializer::CrucibleConveyed);
    list.Add("Materializer", "SplitterConveyed", Part2::Materializer::SplitterConveyed);

    list.Add("BackupKey", "KeyFound", Part2::BackupKey::KeyFound);
    list.Add("BackupKey", "InsertKey", Part2::BackupKey::InsertKey);

    list.Add("Archive", "RewriteFirmwareFail", Part2::Archive::RewriteFirmwareFail);

    // The name says Part3 although the key belongs to Part3::CodeDoor, so the namespace of a key
    // cannot be read off its row name.
    list.Add("Part3", "Intro", Part3::CodeDoor::Intro);

    list.Add("CodeDoor", "CodeGenerated", Part3::CodeDoor::CodeGenerated);
    list.Add("CodeDoor", "CodeCombination", Part3::CodeDoor::CodeCombination, Type::Int);
    list.Add("CodeDoor", "UserCodeCombination", Part3::CodeDoor::UserCodeCombination, Type::Int);
    list.Add("CodeDoor", "CodeConfirmed", Part3::CodeDoor::CodeConfirmed);
    // The reverse case: the key sits directly in Part3 but is shown among the CodeDoor rows.
    list.Add("CodeDoor", "EnteredDoorToPump", Part3::EnteredDoorToPump);

    list.AddMarked("P-", "Flooding", "Intro", Part3::Flooding::Intro);
    list.Add("Flooding", "PumpStatus", Part3::Flooding::PumpStatus, Type::RepairState);
    list.Add("Flooding", "PumpRepair", Part3::Flooding::PumpRepair, Type::Int);

    list.AddMarked("S-", "ComputingNode", "Intro", Part3::ComputingNode::Intro);
    list.Add("ComputingNode", "TheEnd", Part3::ComputingNode::TheEnd);
    list.Add("ComputingNode", "ComicsViewed", Part3::ComputingNode::ComicsViewed);

    // Entries is a member of the local object, so a plain return would copy the vector. The move
    // hands over its buffer, and list is not used again.
    return std::move(list.Entries);
}

std::vector<ProgressRegistryEntry> BuildAchievements() {
    using namespace Achievements;
    // The using directive brings in only the Achievements names, so Crest means
    // Achievements::Crest here and not Loot::Crest, which has another key. The five counters
    // NumberOfDeaths, Stoic, Gourmet, Enigma and GoldRush are typed Int, the remaining rows Bool.
    return {
        {"Waking", Waking, Type::Bool},
        {"FirstSteps", FirstSteps, Type::Bool},
        {"Crest", Crest, Type::Bool},
        {"Mechanic", Mechanic, Type::Bool},
        {"Electrician", Electrician, Type::Bool},
        {"Hopelessness", Hopelessness, Type::Bool},
        {"ArmedAndDangerous", ArmedAndDangerous, Type::Bool},
        {"Renegade", Renegade, Type::Bool},
        {"Samurai", Samurai, Type::Bool},
        {"NumberOfDeaths", NumberOfDeaths, Type::Int},
        {"Stoic", Stoic, Type::Int},
        {"Gourmet", Gourmet, Type::Int},
        {"Enigma", Enigma, Type::Int},
        {"Immortal", Immortal, Type::Bool},
        {"UsedSaves", UsedSaves, Type::Bool},
        {"Master", Master, Type::Bool},
        {"OneHundredYearsOld", OneHundredYearsOld, Type::Bool},
        {"Brutus", Brutus, Type::Bool},
        {"Angler", Angler, Type::Bool},
        {"FakeGold", FakeGold, Type::Bool},
        {"Grandmaster", Grandmaster, Type::Bool},
        {"ThunderRod", ThunderRod, Type::Bool},
        {"FastFoot", FastFoot, Type::Bool},
        {"XRayVision", XRayVision, Type::Bool},
        {"AbsolutePrecision", AbsolutePrecision, Type::Bool},
        {"Walker", Walker, Type::Bool},
        {"Mnemonic", Mnemonic, Type::Bool},
        {"Munchkin", Munchkin, Type::Bool},
        {"SolomonsKey", SolomonsKey, Type::Bool},
        {"MountainKing", MountainKing, Type::Bool},
        {"Odd", Odd, Type::Bool},
        {"LazyRise", LazyRise, Type::Bool},
        {"MasterOfKey", MasterOfKey, Type::Bool},
        {"MasterOfLore", MasterOfLore, Type::Bool},
        {"GoldRush", GoldRush, Type::Int},
        {"Flash", Flash, Type::Bool},
        {"KilledAcid", KilledAcid, Type::Bool},
        {"KilledArmature", KilledArmature, Type::Bool},
        {"KilledTrap", KilledTrap, Type::Bool},
        {"KilledBurner", KilledBurner, Type::Bool},
        {"KilledChopper", KilledChopper, Type::Bool},
        {"KilledRadiationSubstance", KilledRadiationSubstance, Type::Bool},
        {"KilledSpikes", KilledSpikes, Type::Bool},
        {"KilledTesla", KilledTesla, Type::Bool},
        {"KilledBallLighting", KilledBallLighting, Type::Bool},
        {"KilledCable", KilledCable, Type::Bool},
        {"KilledCleaner", KilledCleaner, Type::Bool},
        {"KilledCoil", KilledCoil, Type::Bool},
        {"KilledCopter", KilledCopter, Type::Bool},
        {"KilledCrusher", KilledCrusher, Type::Bool},
        {"KilledGauss", KilledGauss, Type::Bool},
        {"KilledMagnet", KilledMagnet, Type::Bool},
        {"KilledPlasmaGun", KilledPlasmaGun, Type::Bool},
        {"KilledPress", KilledPress, Type::Bool},
        {"KilledGarbageBriquette", KilledGarbageBriquette, Type::Bool},
    };
}

} // namespace

// Gives bare keys, without names or types. Both are also Int rows of AvailableQuests; the matching
// status variables are left out because they hold a state, not an amount.
const std::vector<Nodus::GuidEx>& QuestsRelatedToCurrency() {
    static const std::vector<Nodus::GuidEx> list{Part1::BigDoor::ReducerRepair, Part3::Flooding::PumpRepair};
    return list;
}

const std::vector<ProgressRegistryEntry>& AvailableLoot() {
    // Initialized once, even if first calls come from several threads, and not changed afterwards,
    // so the returned reference stays good while the program runs.
    static const std::vector<ProgressRegistryEntry> list{
        {"FermaGun", Loot::FermaGun, Type::Bool},
        {"Crest", Loot::Crest, Type::Bool},
    };
    return list;
}

// The BrokenCrestFound row carries the key of Loot::BrokenCrest, so editing this event edits that
// loot variable, which AvailableLoot does not list itself.
const std::vector<ProgressRegistryEntry>& AvailableEvents() {
    static const std::vector<ProgressRegistryEntry> list{
        {"AttackRobotsTalk", Events::AttackRobotsTalk, Type::Bool},
        {"AttackRobotsTalked", Events::AttackRobotsTalked, Type::Bool},
        {"OilerFound", Events::OilerFound, Type::Bool},
        {"OilerConveyed", Events::OilerConveyed, Type::Bool},
        {"BrokenCrestFound", Events::BrokenCrestFound, Type::Bool},
        {"Critique", Events::Critique, Type::Critique},
    };
    return list;
}

const std::vector<ProgressRegistryEntry>& AvailableQuests() {
    static const std::vector<ProgressRegistryEntry> list = BuildQuests();
    return list;
}

const std::vector<ProgressRegistryEntry>& AvailableAchievements() {
    static const std::vector<ProgressRegistryEntry> list = BuildAchievements();
    return list;
}

namespace {

// A null pointer means the list has not been built; a pointer to an empty vector means it was
// built and had no rows. The Get functions depend on that difference.
struct CachedLists {
    RegistryList mCacheOfStories;
    RegistryList mCacheOfCodes;
    RegistryList mCacheOfSecrets;
};

// Asks for the current context at each call, so the lists go with that context and not with the
// process, unlike the statics above.
CachedLists& Cached() {
    return GameContext::Current().Part<CachedLists>();
}

// Replaces the pointer in the slot and leaves the old vector alone, so earlier holders keep it
// alive and unchanged. The Update functions call this only once their rows are complete, so an
// exception while collecting leaves the previous list cached.
RegistryList Store(RegistryList& cache, std::vector<ProgressRegistryEntry> entries) {
    cache = std::make_shared<const std::vector<ProgressRegistryEntry>>(std::move(entries));
    return cache;
}

} // namespace

RegistryList GetStories() {
    // Refers to the slot itself, so the null test copies nothing; the return then hands the caller
    // its own shared pointer.
    const RegistryList& cache = Cached().mCacheOfStories;
    return cache ? cache : UpdateStories();
}

// Rebuilds even when a list is cached, which is how a changed catalogue gets into the rows. Story
// cards are typed CardState, so their values are ints and not flags.
RegistryList UpdateStories() {
    std::vector<ProgressRegistryEntry> entries;
    for (const StoriesItemsDefines::ItemsDefineDesc& item : StoriesItemsDefines::Instance().Items)
        entries.push_back({item.Name, item.Id, Type::CardState});
    return Store(Cached().mCacheOfStories, std::move(entries));
}

RegistryList GetCodes() {
    const RegistryList& cache = Cached().mCacheOfCodes;
    return cache ? cache : UpdateCodeChips();
}

RegistryList UpdateCodeChips() {
    std::vector<ProgressRegistryEntry> entries;
    // Without a linked catalogue the list is empty but still stored as non-null, so GetCodes goes
    // on returning it until UpdateCodeChips or ResetCachedLists is called.
    if (const CodeChipsItemsDefines* codes = DefaultTemplatesLinker::Instance().CodeChipsItemsDefines)
        for (const CodeChipsItemsDefines::ItemsDefineDesc& item : codes->Items)
            entries.push_back({item.Name, item.Id, Type::CardState});
    return Store(Cached().mCacheOfCodes, std::move(entries));
}

RegistryList GetSecrets() {
    const RegistryList& cache = Cached().mCacheOfSecrets;
    return cache ? cache : UpdateSecrets();
}

// Walks levels and then their secrets, so the rows of one level stay together in catalogue order.
RegistryList UpdateSecrets() {
    std::vector<ProgressRegistryEntry> entries;
    if (const LevelsDefines* levels = DefaultTemplatesLinker::Instance().LevelsDefines) {
        for (const LevelDefineDesc& level : levels->Levels) {
            // Asked only while building: a level that becomes playable later is missing from the
            // cached list until UpdateSecrets runs again.
            if (!GameContext::Current().Progress().IsLevelIncludedAndPlayable(level)) continue;
            // The index is the position within the level and starts at 0, so a level named "X"
            // with three secrets gives "X.Secret0", "X.Secret1" and "X.Secret2". A level without
            // secrets adds no row.
            for (std::size_t i = 0; i < level.Secrets.size(); ++i)
                entries.push_back(
                    {level.Name + ".Secret" + Nodus::Conversion::ToString(static_cast<std::int32_t>(i)),
                     level.Secrets[i], Type::Bool});
        }
    }
    return Store(Cached().mCacheOfSecrets, std::move(entries));
}

void ResetCachedLists() {
    // Sets the three pointers back to null, so the next Get of each kind builds anew. Lists
    // already handed out live on with their holders.
    Cached() = CachedLists{};
}

} // namespace Assets::Scripts::Core::CMDefines::Progress
