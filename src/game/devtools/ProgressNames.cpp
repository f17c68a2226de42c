/*
 * Translates between progress keys and readable names and values, both for printing them and for
 * setting them from NAME=VALUE text. Registered names come first and the loaded card catalogues
 * second, and the registered type decides how a value is worded or read. ParseProgressSetting only
 * builds a ProgressSetting, which ApplyProgressSetting then writes through the progress manager,
 * so ProgressSettingError can check a text without touching any progress. The tables of state
 * names serve both directions.
 */
#include "game/devtools/ProgressNames.h"

#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/progress/PlaceInHub.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserProgressInfo.h"
#include "nodus/base/ConversionGuid.h"
#include "nodus/variant/Var.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <vector>

namespace Assets::Scripts::DevTools {

namespace ProgressNamesDetail {

using Core::ProgressRegistryEntry;
using Core::ProgressValueType;
namespace Progress = Core::CMDefines::Progress;

// A registered variable under the name the runner gives it.
struct Named {
    std::string Name;
    Nodus::GuidEx Key;
    ProgressValueType Type = ProgressValueType::Bool;
};

// "W-Glue.Intro" is the quest "Glue.Intro": the marker orders the developer panel only.
std::string WithoutMarker(const std::string& name) {
    const std::size_t dash = name.find('-');
    const std::size_t dot = name.find('.');
    // Only a dash ahead of the first dot counts as a marker: "Glue.Part-Two" stays whole, while
    // "W-Glue" becomes "Glue".
    return dash != std::string::npos && (dot == std::string::npos || dash < dot) ? name.substr(dash + 1) : name;
}

// Every registered variable the catalogues do not hold, in the order a key is named by: loot, events,
// achievements, quests.
const std::vector<Named>& Registered() {
    // Built on the first call and kept until the program ends, so the Named pointers the lookups
    // below hand out stay valid. It is a copy of the registries as they stood at that call.
    static const std::vector<Named> all = [] {
        std::vector<Named> named;
        const auto add = [&named](std::string_view prefix, const std::vector<ProgressRegistryEntry>& entries) {
            for (const ProgressRegistryEntry& entry : entries)
                named.push_back({std::string(prefix) + entry.Name, entry.Key, entry.Type});
        };
        add("Loot.", Progress::AvailableLoot());
        add("Events.", Progress::AvailableEvents());
        add("Achievements.", Progress::AvailableAchievements());
        for (const ProgressRegistryEntry& entry : Progress::AvailableQuests())
            named.push_back({WithoutMarker(entry.Name), entry.Key, entry.Type});
        return named;
    }();
    return all;
}

// The first match wins, so a key found in two registries takes its name from the one added
// earlier.
const Named* RegisteredByKey(const Nodus::GuidEx& key) {
    for (const Named& entry : Registered())
        if (entry.Key == key) return &entry;
    return nullptr;
}

// The whole name has to match, case included: loot, events and achievements with their prefix, a
// quest without its marker.
const Named* RegisteredByName(std::string_view name) {
    for (const Named& entry : Registered())
        if (entry.Name == name) return &entry;
    return nullptr;
}

// The card's catalogue name, when a loaded catalogue holds the key.
const std::string* CardName(const Nodus::GuidEx& key) {
    // Stories are searched before code chips. The pointer leads into the catalogue itself, so it
    // is good only as long as that catalogue stays loaded and unchanged.
    Core::GameContext& game = Core::GameContext::Current();
    if (const Core::StoriesItemsDefines* stories = game.Stories())
        for (const auto& item : stories->Items)
            if (item.Id == key) return &item.Name;
    const Core::DefaultTemplatesLinker* definitions = game.Definitions();
    if (definitions != nullptr && definitions->CodeChipsItemsDefines != nullptr)
        for (const auto& item : definitions->CodeChipsItemsDefines->Items)
            if (item.Id == key) return &item.Name;
    return nullptr;
}

// An entry's position is the number that is stored, so reordering or inserting names would change
// the meaning of values already saved.
template <std::size_t N> struct Members {
    std::array<std::string_view, N> Names;

    std::string Name(std::int32_t value) const {
        // A number beyond the table is written as itself: for CardStates 1 gives "Collected" and 7
        // gives "7".
        return value >= 0 && static_cast<std::size_t>(value) < N ? std::string(Names[static_cast<std::size_t>(value)])
                                                                 : std::to_string(value);
    }
    std::optional<std::int32_t> Value(std::string_view name) const {
        for (std::size_t i = 0; i < N; ++i)
            if (Names[i] == name) return static_cast<std::int32_t>(i);
        return std::nullopt;
    }
};

constexpr Members<3> CardStates{{"NotFound", "Collected", "Read"}};
constexpr Members<3> RepairStates{{"Broken", "Fix", "Works"}};
constexpr Members<3> CritiqueStates{{"None", "Later", "Ready"}};
constexpr Members<4> HubPlaces{{"Workshop", "Terminal", "SpareKeyRoom", "ComputingNode"}};

std::optional<std::int32_t> IntOf(std::string_view text) {
    std::int32_t value = 0;
    // from_chars accepts a leading minus but neither a plus nor spaces, and the end test refuses
    // leftover text: "-5" gives -5, while "+5" and "5 " give nothing. Empty text fails through the
    // error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> BoolOf(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Works without a registered type, so the kind of value held decides the wording. A missing store
// and a missing variable both read "none".
std::string StoredText(const Core::Storage::UserProgressInfo* store, const Nodus::GuidEx& key) {
    const Nodus::Variant::Var* held = store != nullptr ? store->GetVariable(key) : nullptr;
    if (held == nullptr) return "none";
    if (held->IsBool()) return held->ToBool() ? "true" : "false";
    if (held->IsInt()) return std::to_string(held->ToInt());
    if (held->IsFloat()) return fmt::format("{}", held->ToFloat());
    // A byte array is taken to be a stored key and written in the key's text form.
    if (held->IsByteArray()) return Core::Storage::UserStorageBase::ToStoredGuidEx(*held).ToString();
    return "?";
}

} // namespace ProgressNamesDetail

using namespace ProgressNamesDetail;

// Falls back from registry to card to the key's own text, so the caller has something to print for
// an unknown key too.
std::string ProgressName(const Nodus::GuidEx& key) {
    if (const Named* entry = RegisteredByKey(key)) return entry->Name;
    if (const std::string* card = CardName(key)) return *card;
    return key.ToString();
}

std::string ProgressValueText(Core::ProgressManager& progress, const Core::Storage::UserProgressInfo* store,
                              const Nodus::GuidEx& key) {
    const Named* entry = RegisteredByKey(key);
    const bool card = entry == nullptr && CardName(key) != nullptr;
    // The store is used on this path alone; registered variables and cards are read through the
    // progress manager.
    if (entry == nullptr && !card) return StoredText(store, key);
    // For a card entry is null, so the choice of CardState has to come before entry->Type is read.
    switch (card ? ProgressValueType::CardState : entry->Type) {
    case ProgressValueType::Bool:
        return progress.GetBoolVariable(key) ? "true" : "false";
    case ProgressValueType::Int:
        return std::to_string(progress.GetIntVariable(key));
    case ProgressValueType::CardState:
        return CardStates.Name(progress.GetIntVariable(key));
    case ProgressValueType::RepairState:
        return RepairStates.Name(progress.GetIntVariable(key));
    case ProgressValueType::Critique:
        return CritiqueStates.Name(progress.GetIntVariable(key));
    case ProgressValueType::PlaceInHubLevel:
        // This kind of variable holds a level's key rather than a number, so it is turned into the
        // level first, whose number then picks the name.
        return HubPlaces.Name(static_cast<std::int32_t>(Core::PlaceInHub::GetLevel(progress.GetGuidVariable(key))));
    }
    return "?";
}

// The reason is written only on refusal, and why may be null when the caller needs no reason.
std::optional<ProgressSetting> ParseProgressSetting(std::string_view text, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<ProgressSetting> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    // The split is at the first equals sign, so "A=b=c" has the name "A" and the value "b=c". An
    // empty name or value is refused.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == text.size())
        return refuse("a progress value is NAME=VALUE");
    const std::string_view name = text.substr(0, equals);
    const std::string_view value = text.substr(equals + 1);

    ProgressSetting setting;
    const Named* entry = RegisteredByName(name);
    // The digits of a registered key lead back to its entry, so the value is checked by type just
    // as if the name had been given.
    if (entry == nullptr && Nodus::Conversion::IsGuidEx(name)) entry = RegisteredByKey(Nodus::GuidEx(name));
    if (entry == nullptr) {
        if (!Nodus::Conversion::IsGuidEx(name))
            return refuse(fmt::format("'{}' names no progress variable: a quest, Loot., Events. or "
                                      "Achievements. and a name, or a key's 32 digits",
                                      name));
        // A key of no registry takes a bool or an int.
        setting.Name = std::string(name);
        setting.Key = Nodus::GuidEx(name);
        // The two forms do not overlap: "1" becomes the int 1, not true. Card names are not looked
        // up in this function, so a card outside the registries is set by its key and the state's
        // number, such as 2 for "Read".
        if (const std::optional<bool> flag = BoolOf(value))
            setting.Value = *flag;
        else if (const std::optional<std::int32_t> number = IntOf(value))
            setting.Value = *number;
        else
            return refuse(fmt::format("'{}' is neither true, false nor an int", value));
        return setting;
    }
    setting.Name = entry->Name;
    setting.Key = entry->Key;
    // Stores the name's position as an int and answers whether the name was found. The parameter
    // is generic because tables of different lengths are different types.
    const auto member = [&](const auto& members, std::string_view kind) -> bool {
        const std::optional<std::int32_t> number = members.Value(value);
        if (number) setting.Value = *number;
        if (!number && why != nullptr) *why = fmt::format("'{}' is no {} of {}", value, kind, entry->Name);
        return number.has_value();
    };
    switch (entry->Type) {
    case ProgressValueType::Bool:
        if (const std::optional<bool> flag = BoolOf(value)) {
            setting.Value = *flag;
            return setting;
        }
        return refuse(fmt::format("{} takes true or false, not '{}'", entry->Name, value));
    case ProgressValueType::Int:
        if (const std::optional<std::int32_t> number = IntOf(value)) {
            setting.Value = *number;
            return setting;
        }
        return refuse(fmt::format("{} takes an int, not '{}'", entry->Name, value));
    case ProgressValueType::CardState:
        // The condition runs before setting is copied into the result, so the copy already holds
        // the value that member stored.
        return member(CardStates, "card state") ? std::optional(setting) : std::nullopt;
    case ProgressValueType::RepairState:
        return member(RepairStates, "repair state") ? std::optional(setting) : std::nullopt;
    case ProgressValueType::Critique:
        return member(CritiqueStates, "critique state") ? std::optional(setting) : std::nullopt;
    case ProgressValueType::PlaceInHubLevel:
        if (!member(HubPlaces, "hub place")) return std::nullopt;
        // The int from member is only a step on the way: "Terminal" gives 1, and the key of that
        // level then replaces it as the value to store.
        setting.Value =
            Core::PlaceInHub::GetLevelId(static_cast<Core::PlaceInHub::Level>(std::get<std::int32_t>(setting.Value)));
        return setting;
    }
    return refuse("unknown kind of variable");
}

// Parsing with a place for the reason fills it on every refusal, so an empty answer means the text
// is accepted.
std::string ProgressSettingError(std::string_view text) {
    std::string why;
    return ParseProgressSetting(text, &why) ? std::string() : why;
}

void ApplyProgressSetting(Core::ProgressManager& progress, const ProgressSetting& setting) {
    using Core::ProgressEventType;
    // The type held by the value picks the setter. Whatever is neither bool nor int has to be a
    // GuidEx, or std::get throws.
    if (const auto* flag = std::get_if<bool>(&setting.Value))
        progress.SetBoolVariable(setting.Key, *flag, ProgressEventType::ReloadAll);
    else if (const auto* number = std::get_if<std::int32_t>(&setting.Value))
        progress.SetIntVariable(setting.Key, *number, ProgressEventType::ReloadAll);
    else
        progress.SetGuidVariable(setting.Key, std::get<Nodus::GuidEx>(setting.Value), ProgressEventType::ReloadAll);
}

} // namespace Assets::Scripts::DevTools
