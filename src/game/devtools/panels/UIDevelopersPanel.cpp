/*
 * Wires the developer menu's buttons when the panel is created and carries out what they ask.
 * Closing and opening panels goes through the owner's Controller and does nothing while either is
 * missing. Save and Load share one task slot, mCloudTask, so a press is refused until the
 * operation in it has completed. The level reset reads the application's active level at the
 * moment of the press.
 */
#include "game/devtools/panels/UIDevelopersPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/PlaceInHub.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "host/ui/InputField.h"

#include <exception>

namespace Assets::Scripts::DevTools {

// Widgets come from the template and may be absent, so each one is checked before its handler is
// added. The handlers capture this, so the buttons must not raise a click once the panel is gone.
void UIDevelopersPanel::OnCreated() {
    UIPanel::OnCreated();
    if (Background != nullptr) Background->OnClick.Add([this](Core::UI::UIControl*) { ReturnToPrevious(); });
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](Core::UI::UIControl*) { ReturnToPrevious(); });
    if (Save != nullptr)
        Save->OnClick.Add([this](Core::UI::UIControl*) { StartCloudOperation(CloudOperation::Save); });
    if (Load != nullptr)
        Load->OnClick.Add([this](Core::UI::UIControl*) { StartCloudOperation(CloudOperation::Load); });
    // These four accept a press and do nothing.
    for (Core::UI::UIButton* idle : {SignInPlayGames, ShowBanner, DestroyBanner, ShowRew})
        if (idle != nullptr) idle->OnClick.Add([](Core::UI::UIControl*) {});
    if (ResetLevelProgress != nullptr)
        ResetLevelProgress->OnClick.Add([this](Core::UI::UIControl*) { ResetActiveLevelProgress(); });
    if (SelectLevel != nullptr)
        SelectLevel->OnClick.Add([this](Core::UI::UIControl*) {
            // The owner is looked up at each press, not when the handler is added. The cast gives
            // null both for no owner and for an owner of another kind, and the press then has no
            // effect.
            auto* common = dynamic_cast<Core::UI::UICommonPart*>(GetOwner());
            if (common != nullptr) ShowSubPanel(common->DevelopersLevelSelectionPanel);
        });
    if (ShowQuests != nullptr)
        ShowQuests->OnClick.Add([this](Core::UI::UIControl*) {
            auto* common = dynamic_cast<Core::UI::UICommonPart*>(GetOwner());
            if (common != nullptr) ShowSubPanel(common->DeveloperQuestsPanel);
        });
}

void UIDevelopersPanel::ReturnToPrevious() {
    const Core::UI::UIPart* owner = GetOwner();
    if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel(this);
}

// A null panel is accepted and ignored, so callers can pass the owner's field unchecked.
void UIDevelopersPanel::ShowSubPanel(Core::UI::UIPanel* panel) {
    const Core::UI::UIPart* owner = GetOwner();
    if (panel != nullptr && owner != nullptr && owner->Controller != nullptr) owner->Controller->Show(panel);
}

// Before the first operation mCloudTask is not valid, which counts as not running. The check and
// the assignment below are separate steps, so calls have to come from one thread.
bool UIDevelopersPanel::StartCloudOperation(CloudOperation operation) {
    if (CloudOperationRunning()) {
        Host::Log("A cloud operation is still running; the press is ignored.");
        return false;
    }
    // This replaces the finished task of the former operation; the check above keeps a running one
    // from being overwritten.
    mCloudTask = RunCloudOperation(operation);
    return true;
}

// Standard exceptions end here, so a failed operation still completes its task normally and the
// next press is accepted. Without an application the task completes at once.
Host::Task<void> UIDevelopersPanel::RunCloudOperation(CloudOperation operation) {
    Core::ApplicationController* application = Core::ApplicationController::Instance();
    if (application == nullptr) co_return;
    try {
        if (operation == CloudOperation::Save)
            co_await application->SaveProgressToCloud();
        else
            co_await application->LoadProgressFromCloud();
    } catch (const std::exception& error) {
        // A failed save leaves only its message in the log, while a failed load is logged as an
        // exception with this panel as its context.
        if (operation == CloudOperation::Save)
            Host::Log(error.what());
        else
            Host::LogException(std::current_exception(), this);
    }
}

void UIDevelopersPanel::ResetActiveLevelProgress() {
    Core::ApplicationController* application = Core::ApplicationController::Instance();
    if (application == nullptr || application->UserLevelsInfo() == nullptr) return;
    // With no active level, or one of another kind, the cast yields null and no record is touched.
    auto* level = dynamic_cast<Core::Gameplay::Level*>(application->ActiveLevel());
    // The hub levels keep no record of their own.
    if (level == nullptr || Core::PlaceInHub::IsLevelOfHub(level->Id())) return;
    application->UserLevelsInfo()->Clear(level->Id());
    Host::LogWarning("User progress for level " + level->SceneName() + " reset.");
}

// An empty reward means that none was earned. A reward of "coins" and 5 logs "User rewarded:
// {coins; 5}."
void UIDevelopersPanel::ShowRewardedInterstitialAd(const std::optional<std::pair<std::string, std::int32_t>>& reward) {
    if (!reward) {
        Host::Log("No award received.");
        return;
    }
    Host::Log("User rewarded: {" + reward->first + "; " + std::to_string(reward->second) + "}.");
}

void UIDevelopersPanel::Declare(ClassTable& table) {
    table.Class<UIDevelopersPanel, Core::UI::UIPanel>("UIDevelopersPanel")
        .Field("Background", &UIDevelopersPanel::Background)
        .Field("CloseBtn", &UIDevelopersPanel::CloseBtn)
        .Field("TextInput", &UIDevelopersPanel::TextInput)
        .Field("GetAuthCode", &UIDevelopersPanel::GetAuthCode)
        .Field("SignIn", &UIDevelopersPanel::SignIn)
        .Field("SignOut", &UIDevelopersPanel::SignOut)
        .Field("Save", &UIDevelopersPanel::Save)
        .Field("Load", &UIDevelopersPanel::Load)
        .Field("SignInPlayGames", &UIDevelopersPanel::SignInPlayGames)
        .Field("SignInFacebook", &UIDevelopersPanel::SignInFacebook)
        .Field("ShowBanner", &UIDevelopersPanel::ShowBanner)
        .Field("DestroyBanner", &UIDevelopersPanel::DestroyBanner)
        .Field("ShowRew", &UIDevelopersPanel::ShowRew)
        .Field("ResetLevelProgress", &UIDevelopersPanel::ResetLevelProgress)
        .Field("SelectLevel", &UIDevelopersPanel::SelectLevel)
        .Field("ShowQuests", &UIDevelopersPanel::ShowQuests);
}

} // namespace Assets::Scripts::DevTools
