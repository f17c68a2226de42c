#include "game/core/localization/LocalizationManager.h"

#include "game/common/classes/ClassTable.h"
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

struct State {
    Host::Ref<LocalizationManager> mInstance;
    LanguagePacks mAvailableLanguagePacks;
    std::vector<ILocalizationSupport*> mLocalizationSupportObjects;
    ILanguage* mStorage = nullptr;
    LanguageId mLanguage = LocalizationManager::DefaultLanguage;
};

State& Static() {
    static State state;
    return state;
}

constexpr const char* NotCreatedMessage = "Resource 'LocalizationManager' not created.";

void TellListener(ILocalizationSupport* listener) {
    try {
        listener->ChangeLocalization();
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

// Takes the loaded asset with its packs, or fails leaving the state as it was. failure is what the host's
// load threw (malformed content); it becomes the cause of the failure.
void TakeLoaded(Host::Object* asset, const std::exception_ptr& failure, const char* notManagerMessage) {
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

    LanguagePacks packs;
    packs.reserve(manager->Packs.size());
    for (std::size_t i = 0; i < manager->Packs.size(); ++i) {
        const LocalizationItem& item = manager->Packs[i];
        if (item.Asset == nullptr)
            throw Nodus::FormatException("The language pack " + std::to_string(i) + " (" + item.NativeName +
                                         ") has no table.");
        packs.emplace_back(item.Language, LocalizationManager::LanguagePack{
                                              item.NativeName, item.NativeFlag,
                                              LcText(item.Asset->bytes(), item.Asset->path())});
    }
    State& state = Static();
    state.mInstance = manager;
    state.mAvailableLanguagePacks = std::move(packs);
}

LcText* TableOf(LanguageId language) {
    for (auto& [packLanguage, pack] : Static().mAvailableLanguagePacks)
        if (packLanguage == language) return &pack.Asset;
    return nullptr;
}

} // namespace

const RecordFields<LocalizationItem>& LocalizationItem::Fields() {
    static const RecordFields<LocalizationItem> fields =
        RecordFields<LocalizationItem>()
            .Field("Language", &LocalizationItem::Language)
            .Field("NativeName", &LocalizationItem::NativeName)
            .Field("NativeFlag", &LocalizationItem::NativeFlag)
            .Field("Asset", &LocalizationItem::Asset);
    return fields;
}

Host::Task<void> LocalizationManager::InitializeAsync(Storage::UserSettingsInfo& settings) {
    Nodus::Timers::SmallTimer timer;
    State& state = Static();
    state.mStorage = &settings;
    co_await settings.WaitInitializeAsync();
    co_await InitializationAsync();

    const LanguageId stored = state.mStorage->Language();
    const LanguageId wanted =
        stored == LanguageId::Unknown ? Host::Engine::Current().application().systemLanguage() : stored;
    state.mLanguage = HasLanguage(wanted) ? wanted : DefaultLanguage;
    state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();

    Host::Log("<color=#99ff99>Time initialize LocalizationManager: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

Host::Task<void> LocalizationManager::InitializationAsync() {
    Host::ResourceRequest& request = Host::Engine::Current().resources().LoadAssetAsync(ResourceName);
    while (!request.isDone()) co_await Host::Task<>::Yield();
    TakeLoaded(request.asset(), request.failure(),
               "Resource 'LocalizationManager' is not 'LocalizationManager'.");
}

void LocalizationManager::Initialization() {
    if (!Static().mInstance) Reload();
}

void LocalizationManager::Reload() {
    Host::Object* asset = nullptr;
    std::exception_ptr failure;
    try {
        asset = Host::Engine::Current().resources().LoadAsset(ResourceName);
    } catch (...) {
        failure = std::current_exception();
    }
    TakeLoaded(asset, failure, "Resource 'LocalizationManager'  is not 'LocalizationManager'.");
}

LanguageId LocalizationManager::GetLanguage() {
    return Static().mLanguage;
}

void LocalizationManager::SetLanguage(LanguageId language) {
    State& state = Static();
    if (language == state.mLanguage) return;
    state.mLanguage = HasLanguage(language) ? language : DefaultLanguage;
    if (state.mStorage != nullptr) state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();
}

int LocalizationManager::GetPackIndex(LanguageId language) {
    const LanguagePacks& packs = Static().mAvailableLanguagePacks;
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i].first == language) return static_cast<int>(i);
    return -1;
}

int LocalizationManager::LanguagesCount() {
    return static_cast<int>(Static().mAvailableLanguagePacks.size());
}

LocalizationManager::LanguagePackDesc LocalizationManager::GetPackDesc(int index) {
    const LanguagePacks& packs = Static().mAvailableLanguagePacks;
    if (index < 0 || static_cast<std::size_t>(index) >= packs.size())
        throw Nodus::ArgumentOutOfRangeException("No language pack has the index " + std::to_string(index) +
                                                 ".");
    const auto& [language, pack] = packs[static_cast<std::size_t>(index)];
    return {language, pack.NativeName, pack.NativeFlag};
}

std::string LocalizationManager::GetText(const Nodus::GuidEx& id) {
    return GetText(Static().mLanguage, id);
}

std::string LocalizationManager::GetText(LanguageId language, const Nodus::GuidEx& id) {
    Initialization();
    // No table is asked for the empty id: it means no text, whatever the language.
    if (id == Nodus::GuidEx::Empty) return {};
    if (LcText* table = TableOf(language))
        if (const std::string* text = table->FindText(id)) return *text;
    return std::string(TextNotFoundValue) + "(" + id.ToString() + ")";
}

bool LocalizationManager::HasText(const Nodus::GuidEx& id) {
    LcText* table = TableOf(Static().mLanguage);
    return table != nullptr && table->FindText(id) != nullptr;
}

void LocalizationManager::Add(ILocalizationSupport* listener) {
    Static().mLocalizationSupportObjects.push_back(listener);
    TellListener(listener);
}

void LocalizationManager::Remove(ILocalizationSupport* listener) {
    std::vector<ILocalizationSupport*>& listeners = Static().mLocalizationSupportObjects;
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

void LocalizationManager::ChangeLocalization() {
    // Below the count, read anew before each call: a listener may add or remove listeners, itself included.
    const std::vector<ILocalizationSupport*>& listeners = Static().mLocalizationSupportObjects;
    for (std::size_t i = 0; i < listeners.size(); ++i) TellListener(listeners[i]);
}

void LocalizationManager::Reset() {
    Static() = State();
}

void LocalizationManager::Declare(ClassTable& table) {
    table.Class<LocalizationManager>(std::string(ClassName)).Field("Packs", &LocalizationManager::Packs);
}

} // namespace Assets::Scripts::Core::Localization
