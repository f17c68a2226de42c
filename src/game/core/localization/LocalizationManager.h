#pragma once

#include "game/common/SpriteReference.h"
#include "game/core/definitions/RecordFields.h"
#include "game/core/localization/LcText.h"
#include "game/core/storage/StorageFwd.h"
#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/platform/SystemLanguage.h"
#include "host/tasks/Task.h"
#include "nodus/base/GuidEx.h"

#include "game/common/classes/ClassTableFwd.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Localization {

class ILanguage;
class ILocalizationSupport;

using LanguageId = Host::SystemLanguage;

// One language of the list: its id, its own name, its flag and its table.
struct LocalizationItem {
    LanguageId Language = LanguageId::English;
    std::string NativeName;
    Common::SpriteReference NativeFlag;
    // The table's bytes (a .bytes file of the content).
    Host::TextAsset* Asset = nullptr;

    static const RecordFields<LocalizationItem>& Fields();
};

// The list of languages, as the definitions asset loaded by the name "definitions/LocalizationManager", and
// class-wide the current language, its texts by 128-bit id and the listeners that redraw when the language
// changes, kept by the game's Texts. A language is chosen only among those with a pack; without one the game
// speaks English. Main thread only.
class LocalizationManager : public Host::Asset {
public:
    static constexpr std::string_view ClassName = "LocalizationManager";
    static constexpr std::string_view ResourceName = "definitions/LocalizationManager";
    static constexpr std::string_view TextNotFoundValue = "Text not found";
    static constexpr LanguageId DefaultLanguage = LanguageId::English;

    struct LanguagePack {
        std::string NativeName;
        Common::SpriteReference NativeFlag;
        LcText Asset;
    };
    struct LanguagePackDesc {
        LanguageId Language = LanguageId::English;
        std::string NativeName;
        Common::SpriteReference NativeFlag;
    };

    // In display order.
    std::vector<LocalizationItem> Packs;

    // The class-wide operations below act on the calling thread's game (GameContext::Current().Texts()).
    // Start-up: waits for the settings, loads the packs, chooses the language (the stored one, or the
    // device's when none was chosen yet, when it has a pack, else English), stores the choice in the settings
    // and tells the listeners. Any failure fails the task.
    static Host::Task<void> InitializeAsync(Storage::UserSettingsInfo& settings);
    // Loads the packs through the host's asynchronous load, polled once per frame.
    static Host::Task<void> InitializationAsync();
    // Reload, unless the packs are loaded.
    static void Initialization();
    // Loads the packs at once.
    static void Reload();

    static LanguageId GetLanguage();
    // A language without a pack selects English; the choice is stored and the listeners are told.
    static void SetLanguage(LanguageId language);
    static bool HasLanguage(LanguageId language) { return GetPackIndex(language) >= 0; }
    // The index of the first pack of the language; -1 when there is none (also before the packs are loaded).
    static int GetPackIndex(LanguageId language);
    static int LanguagesCount();
    // Throws ArgumentOutOfRangeException outside 0 .. LanguagesCount() - 1.
    static LanguagePackDesc GetPackDesc(int index);

    // The text of the id in the current language, or in the one given; the packs are loaded first when they
    // are not. The empty id is the empty text in every language; a missing one reads "Text not found(<32
    // digits>)", with no other language tried.
    static std::string GetText(const Nodus::GuidEx& id);
    static std::string GetText(LanguageId language, const Nodus::GuidEx& id);
    // Whether the current language has a pack holding the id; never loads the packs.
    static bool HasText(const Nodus::GuidEx& id);

    // The listener is told at once; one that throws is logged and kept.
    static void Add(ILocalizationSupport* listener);
    // Removes the first registration of the listener.
    static void Remove(ILocalizationSupport* listener);
    // Tells every listener, those added meanwhile too; one that throws is logged and the rest still run, and
    // listeners that remove themselves or others end the walk early at worst.
    static void ChangeLocalization();

    // No packs, no listeners, no settings, English.
    static void Reset();

    static void Declare(ClassTable& table);
};

// One game's language: the packs taken from the loaded list, the current language, where the choice is
// stored and the listeners that redraw when it changes.
class Texts {
public:
    Texts();
    ~Texts();
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    // Start-up: waits for the settings, loads the packs, chooses the language (the stored one, or the
    // device's when none was chosen yet, when it has a pack, else English), stores the choice in the settings
    // and tells the listeners. Any failure fails the task.
    Host::Task<void> InitializeAsync(Storage::UserSettingsInfo& settings);
    // Loads the packs through the host's asynchronous load, polled once per frame.
    Host::Task<void> InitializationAsync();
    // Reload, unless the packs are loaded.
    void Initialization();
    // Loads the packs at once.
    void Reload();

    LanguageId GetLanguage() const;
    // A language without a pack selects English; the choice is stored and the listeners are told.
    void SetLanguage(LanguageId language);
    bool HasLanguage(LanguageId language) const { return GetPackIndex(language) >= 0; }
    // The index of the first pack of the language; -1 when there is none (also before the packs are loaded).
    int GetPackIndex(LanguageId language) const;
    int LanguagesCount() const;
    // Throws ArgumentOutOfRangeException outside 0 .. LanguagesCount() - 1.
    LocalizationManager::LanguagePackDesc GetPackDesc(int index) const;

    // The text of the id in the current language, or in the one given; the packs are loaded first when they
    // are not. The empty id is the empty text in every language; a missing one reads "Text not found(<32
    // digits>)", with no other language tried.
    std::string GetText(const Nodus::GuidEx& id);
    std::string GetText(LanguageId language, const Nodus::GuidEx& id);
    // Whether the current language has a pack holding the id; never loads the packs.
    bool HasText(const Nodus::GuidEx& id) const;

    // The listener is told at once; one that throws is logged and kept.
    void Add(ILocalizationSupport* listener);
    // Removes the first registration of the listener.
    void Remove(ILocalizationSupport* listener);
    // Tells every listener, those added meanwhile too; one that throws is logged and the rest still run, and
    // listeners that remove themselves or others end the walk early at worst.
    void ChangeLocalization();

    // No packs, no listeners, no settings, English.
    void Reset();

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace Assets::Scripts::Core::Localization
