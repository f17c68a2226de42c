#pragma once

#include "game/core/storage/StorageFwd.h"
#include "host/platform/SystemLanguage.h"
#include "host/tasks/Task.h"
#include "nodus/base/GuidEx.h"

#include <string>
#include <string_view>

namespace Assets::Scripts::Core::Localization {

class ILanguage;
class ILocalizationSupport;

using LanguageId = Host::SystemLanguage;

// The current language, its texts by 128-bit id and the listeners that redraw when the language changes.
// A language is chosen only among those with a pack; without one the game speaks English. Main thread only.
class LocalizationManager {
public:
    static constexpr std::string_view TextNotFoundValue = "Text not found";
    static constexpr LanguageId DefaultLanguage = LanguageId::English;

    LocalizationManager() = delete;

    // Waits for the settings, chooses the language (the stored one, or the device's when none was chosen
    // yet, else English), stores the choice in the settings and tells the listeners.
    static Host::Task<void> InitializeAsync(Storage::UserSettingsInfo& settings);

    static LanguageId GetLanguage();
    // A language without a pack selects English; the choice is stored and the listeners are told.
    static void SetLanguage(LanguageId language);
    static bool HasLanguage(LanguageId language) { return GetPackIndex(language) >= 0; }
    // The index of the first pack of the language; -1 when there is none.
    static int GetPackIndex(LanguageId language);
    static int LanguagesCount();

    // The text of the id in the current language; the empty id is the empty text, and a missing one reads
    // "Text not found(<id>)".
    static std::string GetText(const Nodus::GuidEx& id);
    static std::string GetText(LanguageId language, const Nodus::GuidEx& id);
    static bool HasText(const Nodus::GuidEx& id);

    // The listener is told at once; one that throws is logged and kept.
    static void Add(ILocalizationSupport* listener);
    // Removes the first registration of the listener.
    static void Remove(ILocalizationSupport* listener);
    // Tells every listener, also those added meanwhile; one that throws is logged and the rest still run.
    static void ChangeLocalization();

    // No listeners, no settings, English.
    static void Reset();
};

} // namespace Assets::Scripts::Core::Localization
