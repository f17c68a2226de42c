#include "game/core/localization/LocalizationManager.h"

#include "game/core/localization/ILanguage.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "host/platform/Logger.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/timers/SmallTimer.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Assets::Scripts::Core::Localization {
namespace {

struct State {
    std::vector<ILocalizationSupport*> mLocalizationSupportObjects;
    ILanguage* mStorage = nullptr;
    LanguageId mLanguage = LocalizationManager::DefaultLanguage;
};

State& Static() {
    static State state;
    return state;
}

// The host reports no device language yet.
LanguageId DeviceLanguage() {
    return LanguageId::Unknown;
}

void TellListener(ILocalizationSupport* listener) {
    try {
        listener->ChangeLocalization();
    } catch (...) {
        Host::LogException(std::current_exception());
    }
}

} // namespace

Host::Task<void> LocalizationManager::InitializeAsync(Storage::UserSettingsInfo& settings) {
    Nodus::Timers::SmallTimer timer;
    State& state = Static();
    state.mStorage = &settings;
    co_await settings.WaitInitializeAsync();

    const LanguageId stored = settings.Language();
    const LanguageId wanted = stored == LanguageId::Unknown ? DeviceLanguage() : stored;
    state.mLanguage = HasLanguage(wanted) ? wanted : DefaultLanguage;
    state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();

    Host::Log("<color=#99ff99>Time initialize LocalizationManager: " +
              Nodus::Conversion::ToString(static_cast<float>(timer.Update()), 2) + ".</color>");
}

LanguageId LocalizationManager::GetLanguage() {
    return Static().mLanguage;
}

void LocalizationManager::SetLanguage(LanguageId language) {
    State& state = Static();
    if (language == state.mLanguage) return;
    state.mLanguage = HasLanguage(language) ? language : DefaultLanguage;
    if (state.mStorage) state.mStorage->SetLanguage(state.mLanguage);
    ChangeLocalization();
}

int LocalizationManager::GetPackIndex(LanguageId) {
    return -1;
}

int LocalizationManager::LanguagesCount() {
    return 0;
}

std::string LocalizationManager::GetText(const Nodus::GuidEx& id) {
    return GetText(Static().mLanguage, id);
}

std::string LocalizationManager::GetText(LanguageId, const Nodus::GuidEx& id) {
    if (id == Nodus::GuidEx::Empty) return {};
    return std::string(TextNotFoundValue) + "(" + id.ToString() + ")";
}

bool LocalizationManager::HasText(const Nodus::GuidEx&) {
    return false;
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
    const std::vector<ILocalizationSupport*>& listeners = Static().mLocalizationSupportObjects;
    for (std::size_t i = 0; i < listeners.size(); ++i) TellListener(listeners[i]);
}

void LocalizationManager::Reset() {
    Static() = State();
}

} // namespace Assets::Scripts::Core::Localization
