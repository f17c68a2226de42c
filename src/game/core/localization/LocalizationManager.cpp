/*
 * Holds one game's language packs, current language and redraw listeners in Texts::State; the
 * static LocalizationManager calls only forward to the current game's Texts. Both ways of loading
 * end in TakeLoaded, which builds every pack aside before it replaces those in the state. A
 * language change is checked against the loaded packs, kept in the state, passed to the storage
 * and then announced to the listeners, in that order. A text lookup loads the packs if none were
 * taken yet, picks the language's first pack and asks its table.
 */
#include "game/core/localization/LocalizationManager.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/localization/ILanguage.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "host/content/ClassTableFields.h"
#include "host/content/ResourceRequest.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Assets::Scripts::Core::Localization {
namespace {

using LanguagePacks = std::vector<std::pair<LanguageId, LocalizationManager::LanguagePack>>;

} // namespace

struct Texts::State {
    // Set only by a load that succeeded, which makes it the mark that the packs are loaded.
    Host::Ref<LocalizationManager> mInstance;
    // In the order of the asset's Packs, so an index here is also an index there.
    LanguagePacks mAvailableLanguagePacks;
    // Borrowed pointers: a listener must be removed before it is destroyed. One added twice is
    // held, and told, twice.
    std::vector<ILocalizationSupport*> mLocalizationSupportObjects;
    // Borrowed from the caller of InitializeAsync, so the settings must outlive their use here.
    // Null before that call.
    ILanguage* mStorage = nullptr;
    LanguageId mLanguage = LocalizationManager::DefaultLanguage;
};

namespace {

constexpr const char* NotCreatedMessage = "Resource 'LocalizationManager' not created.";

// Catches everything, so a failing listener can neither stop the walk in ChangeLocalization nor
// make Add throw.
void TellListener(ILocalizationSupport* listener) {
    try {
        listener->ChangeLocalization();
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

// Takes the loaded asset with its packs, or fails leaving the state as it was. failure is what the host's
// load threw (malformed content); it becomes the cause of the failure.
template <class State>
void TakeLoaded(State& state, Host::Object* asset, const std::exception_ptr& failure,
                const char* notManagerMessage) {
    // The failure is rethrown first because throw_with_nested attaches the exception being handled
    // at that moment.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            std::throw_with_nested(Nodus::Exception(NotCreatedMessage));
        }
    }
    if (asset == nullptr) throw Nodus::Exception(NotCreatedMessage);
    auto* manager = dynamic_cast<LocalizationManager*>(asset);
    if (manager == nullptr) throw Nodus::Exception(notManagerMessage);

    // Built in a local list because reading a table can throw: if the third of three packs is
    // malformed, the two already read are dropped and the state keeps what it had.
    LanguagePacks packs;
    packs.reserve(manager->Packs.size());
    for (std::size_t i = 0; i < manager->Packs.size(); ++i) {
        const LocalizationItem& item = manager->Packs[i];
        if (item.Asset == nullptr)
            throw Nodus::FormatException("The language pack " + std::to_string(i) + " (" + item.NativeName +
                                         ") has no table.");
        // The asset's path becomes the table's name, so errors in the table point at the content
        // file.
        packs.emplace_back(item.Language, LocalizationManager::LanguagePack{
                                              item.NativeName, item.NativeFlag,
                                              LcText(item.Asset->bytes(), item.Asset->path())});
    }
    state.mInstance = manager;
    // The former packs and their tables are destroyed here, and with them any pointer that came
    // from FindText; the lookups below return copies for that reason to matter to no caller.
    state.mAvailableLanguagePacks = std::move(packs);
}

// State is a template parameter because the type is private to Texts and a free function cannot
// name it, though it can deduce it. The first match wins, as in GetPackIndex, so both agree when a
// language is listed twice.
template <class State> LcText* TableOf(State& state, LanguageId language) {
    for (auto& [packLanguage, pack] : state.mAvailableLanguagePacks)
        if (packLanguage == language) return &pack.Asset;
    return nullptr;
}

} // namespace

// Built on the first call and shared by the later ones.
const RecordFields<LocalizationItem>& LocalizationItem::Fields() {
    static const RecordFields<LocalizationItem> fields =
        RecordFields<LocalizationItem>()
            .Field("Language", &LocalizationItem::Language)
            .Field("NativeName", &LocalizationItem::NativeName)
            .Field("NativeFlag", &LocalizationItem::NativeFlag)
            .Field("Asset", &LocalizationItem::Asset);
    return fields;
}

Host::Task<void> Texts::InitializeAsync(Storage::UserSettingsInfo& settings) {
    Nodus::Timers::SmallTimer timer;
    State& state = *mState;
    state.mStorage = &settings;
    co_await settings.WaitInitializeAsync();
    co_await InitializationAsync();

    // Read only after both waits: the settings must be ready to give the stored language, and
    // without loaded packs HasLanguage would reject every language.
    const LanguageId stored = state.mStorage->Language();
    const LanguageId wanted =
        stored == LanguageId::Unknown ? Host::Engine::Current().application().systemLanguage() : stored;
    // Assigned directly because SetLanguage returns early when the language is unchanged, while
    // start-up has to store and announce the choice even then. With Unknown stored and a device
    // language that has no pack, English is kept and stored, so the next start finds English and
    // does not ask the device.
    state.mLanguage = HasLanguage(wanted) ? wanted : LocalizationManager::DefaultLanguage;
    state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();

    // The timer was created before the wait for the settings, so that wait counts too.
    Host::Log("<color=#99ff99>Time initialize LocalizationManager: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

Host::Task<void> Texts::InitializationAsync() {
    // The request is checked before the first yield, so a load that is already done goes on
    // without giving up a frame.
    Host::ResourceRequest& request = Host::Engine::Current().resources().LoadAssetAsync(LocalizationManager::ResourceName);
    while (!request.isDone()) co_await Host::Task<>::Yield();
    TakeLoaded(*mState, request.asset(), request.failure(),
               "Resource 'LocalizationManager' is not 'LocalizationManager'.");
}

void Texts::Initialization() {
    // Tests the asset and not the number of packs, so a loaded but empty list is not loaded again.
    // A first load that failed leaves the mark unset, and the next call tries again.
    if (!mState->mInstance) Reload();
}

// Replaces the packs only: the current language is not checked against the new list and no
// listener is told.
void Texts::Reload() {
    Host::Object* asset = nullptr;
    std::exception_ptr failure;
    try {
        asset = Host::Engine::Current().resources().LoadAsset(LocalizationManager::ResourceName);
    } catch (...) {
        // Kept and not thrown here, so that TakeLoaded wraps it in the same way as a failure of
        // the asynchronous load.
        failure = std::current_exception();
    }
    TakeLoaded(*mState, asset, failure, "Resource 'LocalizationManager'  is not 'LocalizationManager'.");
}

LanguageId Texts::GetLanguage() const {
    return mState->mLanguage;
}

// Needs the packs loaded, since without them any language other than the current one turns into
// English. The early return compares the language asked for, not the one chosen: in English,
// asking for a language without a pack stores English again and still tells the listeners.
void Texts::SetLanguage(LanguageId language) {
    State& state = *mState;
    if (language == state.mLanguage) return;
    state.mLanguage = HasLanguage(language) ? language : LocalizationManager::DefaultLanguage;
    // Before InitializeAsync there is no storage, and the change lives in the state alone.
    if (state.mStorage != nullptr) state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();
}

int Texts::GetPackIndex(LanguageId language) const {
    const LanguagePacks& packs = mState->mAvailableLanguagePacks;
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].first == language) return static_cast<int>(i);
    return -1;
}

int Texts::LanguagesCount() const {
    return static_cast<int>(mState->mAvailableLanguagePacks.size());
}

// Returns the name and flag as copies without the table, so the result stays usable after a
// reload.
LocalizationManager::LanguagePackDesc Texts::GetPackDesc(int index) const {
    const LanguagePacks& packs = mState->mAvailableLanguagePacks;
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size())
        throw Nodus::ArgumentOutOfRangeException("No language pack has the index " + std::to_string(index) +
                                                 ".");
    const auto& [language, pack] = packs[static_cast<std::size_t>(index)];
    return {language, pack.NativeName, pack.NativeFlag};
}

std::string Texts::GetText(const Nodus::GuidEx& id) {
    return GetText(mState->mLanguage, id);
}

std::string Texts::GetText(LanguageId language, const Nodus::GuidEx& id) {
    // Runs before the check for the empty id, so even that lookup can load the packs, and throws
    // if the load fails.
    Initialization();
    // No table is asked for the empty id: it means no text, whatever the language.
    if (id == Nodus::GuidEx::Empty) return {};
    // A language without a pack and an id without a text both fall through to the same not-found
    // value.
    if (LcText* table = TableOf(*mState, language))
        if (const std::string* text = table->FindText(id)) return *text;
    return std::string(LocalizationManager::TextNotFoundValue) + "(" + id.ToString() + ")";
}

// Const covers the pointer to the state, not the state itself, so this lookup may still decode and
// cache a text or log a broken one.
bool Texts::HasText(const Nodus::GuidEx& id) const {
    LcText* table = TableOf(*mState, mState->mLanguage);
    return table != nullptr && table->FindText(id) != nullptr;
}

// Registered before it is told, so a listener that removes itself during this first call is really
// gone afterwards.
void Texts::Add(ILocalizationSupport* listener) {
    mState->mLocalizationSupportObjects.push_back(listener);
    TellListener(listener);
}

void Texts::Remove(ILocalizationSupport* listener) {
    std::vector<ILocalizationSupport*>& listeners = mState->mLocalizationSupportObjects;
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    // A listener that was never added is ignored; the others keep their order.
    if (it != listeners.end()) listeners.erase(it);
}

void Texts::ChangeLocalization() {
    // Below the count, read anew before each call: a listener may add or remove listeners, itself included.
    const std::vector<ILocalizationSupport*>& listeners = mState->mLocalizationSupportObjects;
    // An index survives the reallocation that a listener's Add can cause; an iterator would not.
    for (std::size_t i = 0; i < listeners.size(); ++i) TellListener(listeners[i]);
}

Texts::Texts() : mState(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to destroy it, and the header only
// declares that type.
Texts::~Texts() = default;

void Texts::Reset() {
    // In place: a start-up still running holds the state.
    *mState = State();
}

namespace {

// Looked up on every call and never kept, so the static functions follow whichever game is
// current.
Texts& Game() {
    return GameContext::Current().Texts();
}

} // namespace

Host::Task<void> LocalizationManager::InitializeAsync(Storage::UserSettingsInfo& settings) {
    return Game().InitializeAsync(settings);
}

Host::Task<void> LocalizationManager::InitializationAsync() {
    return Game().InitializationAsync();
}

void LocalizationManager::Initialization() {
    Game().Initialization();
}

void LocalizationManager::Reload() {
    Game().Reload();
}

LanguageId LocalizationManager::GetLanguage() {
    return Game().GetLanguage();
}

void LocalizationManager::SetLanguage(LanguageId language) {
    Game().SetLanguage(language);
}

int LocalizationManager::GetPackIndex(LanguageId language) {
    return Game().GetPackIndex(language);
}

int LocalizationManager::LanguagesCount() {
    return Game().LanguagesCount();
}

LocalizationManager::LanguagePackDesc LocalizationManager::GetPackDesc(int index) {
    return Game().GetPackDesc(index);
}

std::string LocalizationManager::GetText(const Nodus::GuidEx& id) {
    return Game().GetText(id);
}

std::string LocalizationManager::GetText(LanguageId language, const Nodus::GuidEx& id) {
    return Game().GetText(language, id);
}

bool LocalizationManager::HasText(const Nodus::GuidEx& id) {
    return Game().HasText(id);
}

void LocalizationManager::Add(ILocalizationSupport* listener) {
    Game().Add(listener);
}

void LocalizationManager::Remove(ILocalizationSupport* listener) {
    Game().Remove(listener);
}

void LocalizationManager::ChangeLocalization() {
    Game().ChangeLocalization();
}

void LocalizationManager::Reset() {
    Game().Reset();
}

// Only the pack list is a declared field; the language, storage and listeners belong to Texts and
// are not part of the asset.
void LocalizationManager::Declare(ClassTable& table) {
    table.Class<LocalizationManager>(std::string(ClassName)).Field("Packs", &LocalizationManager::Packs);
}

} // namespace Assets::Scripts::Core::Localization
