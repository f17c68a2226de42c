#pragma once

#include "game/core/CMDefinesProgress.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Assets::Scripts::Core {
class ProgressManager;
namespace Storage {
class UserProgressInfo;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

// How the runner names progress variables and their values, in its lines and in --progress.
//
// A name is "Loot.", "Events." or "Achievements." with the registry's name, a quest's registry name less its
// marker ("BackupKey.Intro" for "BackupKey.Intro", "Glue.Intro" for "W-Glue.Intro"), a story or code card's
// catalogue name, else the key's 32 digits. A value is true or false, an int, or the member name of the
// variable's enumeration (a card state, a repair state, a critique state, a hub place).

// The variable's name; the cards are looked up in the loaded catalogues.
std::string ProgressName(const Nodus::GuidEx& key);

// The variable's value now: by its registered kind, else by the kind of the value the store holds ("none"
// without one).
std::string ProgressValueText(Core::ProgressManager& progress, const Core::Storage::UserProgressInfo* store,
                              const Nodus::GuidEx& key);

// One --progress NAME=VALUE: the variable and what is written to it.
struct ProgressSetting {
    std::string Name;
    Nodus::GuidEx Key;
    // A bool, an int (enumerations by their number) or an id (a hub place's level).
    std::variant<bool, std::int32_t, Nodus::GuidEx> Value;
};

// The setting, or why the text is none: not NAME=VALUE, no registered name nor 32 digits (the cards are named
// by their digits here, as the catalogues are not read yet), or a value the variable does not take.
std::optional<ProgressSetting> ParseProgressSetting(std::string_view text, std::string* why = nullptr);
// Empty when the text is a setting; else why not, for the option's refusal.
std::string ProgressSettingError(std::string_view text);

// Writes the setting, saved, with the ReloadAll event.
void ApplyProgressSetting(Core::ProgressManager& progress, const ProgressSetting& setting);

} // namespace Assets::Scripts::DevTools
