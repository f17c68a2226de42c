#include "game/core/ui/comics/UIEndComicsStoryPanel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/services/GooglePlayProvider.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Assets::Scripts::Core::UI {

namespace {

std::optional<std::int32_t> Milliseconds(std::optional<float> seconds) {
    if (!seconds || !std::isfinite(*seconds)) return std::nullopt;
    const double ms = static_cast<double>(*seconds) * 1000.0;
    if (ms >= 2147483647.0 || ms <= -2147483648.0) return std::nullopt;
    return static_cast<std::int32_t>(ms);
}

} // namespace

std::string UIEndComicsStoryPanel::ElapsedTimeText(std::optional<float> seconds) {
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0f) return "indefinite";
    const auto whole = static_cast<std::int64_t>(std::floor(static_cast<double>(*seconds)));
    return fmt::format("{:02} h {:02} m {:02} s", whole / 3600, (whole / 60) % 60, whole % 60);
}

void UIEndComicsStoryPanel::OnCreated() {
    UIComicsStoryPanel::OnCreated();
    if (RestartBtn != nullptr)
        RestartBtn->OnClick.Add([this](UIControl*) {
            if (mIsPlaying)
                SwitchToNextSlide();
            else
                ViewComplete();
        });
    if (RateUsBtn != nullptr)
        RateUsBtn->OnClick.Add([this](UIControl*) {
            UIPart* owner = GetOwner();
            UIController* root = owner != nullptr ? owner->Controller : nullptr;
            if (root != nullptr && root->CommonPart != nullptr) root->Show(root->CommonPart->RateUsPanel, this);
        });
}

void UIEndComicsStoryPanel::Show(Host::Object* sender) {
    UIComicsStoryPanel::Show(sender);
    if (ElapsedTime != nullptr) ElapsedTime->text = ElapsedTimeText(GameContext::Current().Progress().GetBestAnyTime());
    if (LootFound != nullptr)
        LootFound->text = fmt::format("{}/{}", GameContext::Current().Progress().GetCollectedLoot(), GameContext::Current().Progress().GetAvailableLoot());
    if (SecretsFound != nullptr)
        SecretsFound->text =
            fmt::format("{}/{}", GameContext::Current().Progress().GetFoundSecrets(), GameContext::Current().Progress().GetAvailableSecrets());
    if (NumberOfDeaths != nullptr) NumberOfDeaths->text = fmt::format("{}", GameContext::Current().Progress().GetNumberOfDeaths());
    FillLevels();
}

void UIEndComicsStoryPanel::FillLevels() {
    const ApplicationController* application = ApplicationController::Instance();
    const Storage::UserLevelsInfo* records = application != nullptr ? application->UserLevelsInfo() : nullptr;
    if (records == nullptr) return;
    const Nodus::GuidEx* elementary = nullptr;
    const Nodus::GuidEx* hardest = nullptr;
    std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
    std::int32_t most = std::numeric_limits<std::int32_t>::min();
    for (const auto& [id, record] : records->Levels()) {
        if (std::find(LevelsNotIncludedInResultStatistics.begin(), LevelsNotIncludedInResultStatistics.end(), id) !=
            LevelsNotIncludedInResultStatistics.end())
            continue;
        // Strictly fewer or more: ties keep the first record met.
        if (record.NumberOfDeaths < fewest) {
            fewest = record.NumberOfDeaths;
            elementary = &id;
        }
        if (record.NumberOfDeaths > most) {
            most = record.NumberOfDeaths;
            hardest = &id;
        }
    }
    const LevelsDefines* catalogue = DefaultTemplatesLinker::Instance().LevelsDefines;
    const auto name = [&](UIStaticTextLocalizator* label, const Nodus::GuidEx* level) {
        if (label == nullptr || level == nullptr) return;
        label->Id = catalogue != nullptr ? catalogue->Get(*level).Id : *level;
        label->UpdateText(std::nullopt);
    };
    name(ElementaryLevel, elementary);
    name(HardestLevel, hardest);
}

void UIEndComicsStoryPanel::OnShowNewSlide(int index) {
    if (index < static_cast<int>(Slides.size()) - 1) return;
    if (ScreenBtn != nullptr) ScreenBtn->sceneObject().SetActive(false);
    if (WaitForUserActivityBtn != nullptr) WaitForUserActivityBtn->sceneObject().SetActive(false);
    ManualSelect(RateUsBtn);
    const ApplicationController* application = ApplicationController::Instance();
    if (application == nullptr || application->GooglePlay() == nullptr) return;
    // Reported in the background; its outcome is the provider's to log.
    Host::Task<void> report = Services::GooglePlayProvider::ShowLeaderBoardV25(
        Milliseconds(GameContext::Current().Progress().GetBestAnyTime()), Milliseconds(GameContext::Current().Progress().GetBestAllTime()),
        GameContext::Current().Progress().GetNumberOfDeaths(), GameContext::Current().Progress().GetCollectedLoot(),
        GameContext::Current().Progress().GetCollectedStoriesCards());
}

void UIEndComicsStoryPanel::InnerShowLastSlide() {
    ManualSelect(RateUsBtn);
}

void UIEndComicsStoryPanel::Declare(ClassTable& table) {
    table.Class<UIEndComicsStoryPanel, UIComicsStoryPanel>("UIEndComicsStoryPanel")
        .Field("RestartBtn", &UIEndComicsStoryPanel::RestartBtn)
        .Field("RateUsBtn", &UIEndComicsStoryPanel::RateUsBtn)
        .Field("ElapsedTime", &UIEndComicsStoryPanel::ElapsedTime)
        .Field("LootFound", &UIEndComicsStoryPanel::LootFound)
        .Field("SecretsFound", &UIEndComicsStoryPanel::SecretsFound)
        .Field("NumberOfDeaths", &UIEndComicsStoryPanel::NumberOfDeaths)
        .Field("ElementaryLevel", &UIEndComicsStoryPanel::ElementaryLevel)
        .Field("HardestLevel", &UIEndComicsStoryPanel::HardestLevel)
        .Field("LevelsNotIncludedInResultStatistics", &UIEndComicsStoryPanel::LevelsNotIncludedInResultStatistics);
}

} // namespace Assets::Scripts::Core::UI
