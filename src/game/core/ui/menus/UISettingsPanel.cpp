#include "game/core/ui/menus/UISettingsPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/common/UISimpleClickArea.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"
#include "nodus/network/debugging/DebugServer.h"
#include "nodus/network/debugging/DebugSettings.h"

#include <exception>

namespace Assets::Scripts::Core::UI {

namespace {

using Nodus::Network::Debugging::DebugServer;
using Nodus::Network::Debugging::DebugSettings;

DebugLink::DebugLinkSettings& Link() {
    return GameContext::Current().Part<DebugLink::DebugLinkSettings>();
}

bool PlayerDebug() {
    const ApplicationController* application = ApplicationController::Instance();
    const Storage::UserSettingsInfo* settings =
        application != nullptr ? application->UserSettingsInfo() : nullptr;
    return settings != nullptr && settings->Debug();
}

} // namespace

UISettingsPanel::UISettingsPanel() = default;

UISettingsPanel::~UISettingsPanel() {
    if (mDebugServer != nullptr) mDebugServer->Dispose();
}

void UISettingsPanel::OnCreated() {
    UIPanel::OnCreated();
    if (UnlockDevelopModeBtn != nullptr)
        UnlockDevelopModeBtn->OnClick.Add([this](UISimpleClickArea*) { UnlockDevelopMode(); });
}

void UISettingsPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    mUnlockDebugModeBtnCurrentClickNum = 0;
}

void UISettingsPanel::Hide() {
    StopDebugService();
    UIPanel::Hide();
}

void UISettingsPanel::UnlockDevelopMode() {
    ++mUnlockDebugModeBtnCurrentClickNum;
    if (mUnlockDebugModeBtnCurrentClickNum >= UnlockDebugModeBtnClickNum && mDebugServer == nullptr)
        StartDebugService();
}

void UISettingsPanel::StartDebugService() {
    const DebugLink::DebugLinkSettings& link = Link();
    try {
        mDebugServer = std::make_unique<DebugServer>(
            DebugSettings::Id, link.PortOf(DebugLink::DebugLinkSettings::Discovery, DebugSettings::Port),
            link.DebugInForce(PlayerDebug()), [](bool debug) { ChangeDebug(debug); },
            [this] { OnRemoteOnAsked(); }, link.Address);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
        return;
    }
    mDebugRoutine = StartRoutine(RunDebugService());
}

Host::Routine UISettingsPanel::RunDebugService() {
    DebugServer::Routine routine = mDebugServer->Update();
    while (routine.MoveNext()) co_await Host::NextFrame{};
}

void UISettingsPanel::StopDebugService() {
    if (mDebugServer == nullptr) return;
    StopRoutine(mDebugRoutine);
    mDebugServer->Dispose();
    // What came in since the last frame is still told.
    DebugServer::Routine last = mDebugServer->Update();
    last.MoveNext();
    mDebugServer.reset();
}

void UISettingsPanel::OnRemoteOnAsked() {
    DebugLink::DebugLinkSettings& link = Link();
    if (link.RemoteOnAsked) return;
    link.RemoteOnAsked = true;
    Host::Log("debug switch: a remote viewer asks for debug mode on; it waits for the player's answer");
}

void UISettingsPanel::AnswerDebugRequest(bool confirmed) {
    DebugLink::DebugLinkSettings& link = Link();
    if (!link.RemoteOnAsked) return;
    link.RemoteOnAsked = false;
    if (!confirmed) return;
    ChangeDebug(true);
    if (mDebugServer != nullptr) mDebugServer->SetDebug(true);
}

void UISettingsPanel::ChangeDebug(bool value) {
    DebugLink::DebugLinkSettings& link = Link();
    link.DebugThisRun = value;
    if (!value) link.RemoteOnAsked = false;
}

void UISettingsPanel::Declare(ClassTable& table) {
    table.Class<UISettingsPanel, UIPanel>("UISettingsPanel")
        .Field("UnlockDevelopModeBtn", &UISettingsPanel::UnlockDevelopModeBtn);
}

} // namespace Assets::Scripts::Core::UI
