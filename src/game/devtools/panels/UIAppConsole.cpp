/*
 * Shows log messages as a scrolling list of pooled lines and counts the unread ones while the list
 * is hidden. ChangeActiveState switches between the two modes by pointing the single log
 * subscription at either OnHiddenMessage, which only counts, or OnShownMessage, which queues.
 * Update drains that queue into lines once per call, then lays them out again. ManualAwake must
 * run first, since it supplies the log and subscribes to the buttons. The queue is shared with the
 * log callback under a lock, and the unread counters are atomic.
 */
#include "game/devtools/panels/UIAppConsole.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/gameplay/Level.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UISimpleClickArea.h"
#include "game/devtools/panels/UIAppConsole_TextLine.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "game/levelobjects/models/heromisc/HeroDebug.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Assets::Scripts::DevTools {

// The pool starts with blank entries; AddLine gives an entry its line object the first time that
// entry is used.
UIAppConsole::UIAppConsole() : mLinePool([] { return TextLineInfo{}; }) {}

UIAppConsole::~UIAppConsole() = default;

// Works in whole milliseconds so that rounding carries into the larger units: 59.9996 s becomes
// 60000 ms and prints as "00:01:00.000", not as 60 seconds. Hours are not wrapped at 24, and grow
// past two digits when needed.
std::string UIAppConsole::FormatTime(float seconds) {
    // Whole milliseconds, as a duration of that many seconds holds them.
    const double total = std::round(static_cast<double>(seconds) * 1000.0);
    // The sign is taken off here and printed separately, so the divisions work on a non-negative
    // number: -0.25 s gives 250 ms and "-00:00:00.250".
    const auto milliseconds = static_cast<long long>(total < 0.0 ? -total : total);
    const long long hours = milliseconds / 3600000;
    const long long minutes = milliseconds / 60000 % 60;
    const long long wholeSeconds = milliseconds / 1000 % 60;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%02lld:%02lld:%02lld.%03lld", total < 0.0 ? "-" : "", hours, minutes,
                  wholeSeconds, milliseconds % 1000);
    return buffer;
}

// Measures the text at the target's current width, because wrapping decides the height. Without a
// rect the width passed is 0.
float UIAppConsole::CalculatePreferredHeight(const Host::Text& target, const std::string& text) {
    const Host::RectTransform* rect = target.rectTransform();
    return target.PreferredHeightOf(text, rect != nullptr ? rect->width() : 0.0f);
}

void UIAppConsole::ManualAwake() {
    ManualAwake(Core::GameContext::Current().Console());
}

void UIAppConsole::ManualAwake(Core::AppConsole& log) {
    mLog = &log;
    mLogSubscription = log.SubscribeOnLogMessage([this](const Core::AppConsole::MessageInfo& m) { OnHiddenMessage(m); });
    if (ShowDevelopersPanelBtn != nullptr)
        mButtonClicks.push_back(ShowDevelopersPanelBtn->OnClick.Subscribe([this](Core::UI::UIControl*) { ShowDevelopersPanel(); }));
    if (CloseDetailedInfoPanelBtn != nullptr)
        mButtonClicks.push_back(CloseDetailedInfoPanelBtn->OnClick.Subscribe([this](Core::UI::UISimpleClickArea*) { HideDetails(); }));
    // Messages logged before this call go through the hidden handler too, so they count as unread
    // from the start.
    std::vector<Core::AppConsole::MessageInfo> earlier;
    log.ReadLastMessages(earlier);
    for (const Core::AppConsole::MessageInfo& message : earlier) OnHiddenMessage(message);
    if (TeleportBtn != nullptr)
        mButtonClicks.push_back(TeleportBtn->OnClick.Subscribe([this](Core::UI::UIControl*) { Teleport(); }));
    if (ForceShowUIControlsBtn != nullptr)
        mButtonClicks.push_back(ForceShowUIControlsBtn->OnClick.Subscribe([this](Core::UI::UIControl*) { FlipTouchControls(); }));
    HideDetails();
    // Starting hidden goes through the same path as a later hide, which leaves the unread counts
    // just gathered untouched.
    ChangeActiveState(false);
}

// Any kind other than Warning and Log counts as an error. The atomic adds keep simultaneous
// messages from losing a count, and relaxed order is enough because no other data is published
// through the counters.
void UIAppConsole::OnHiddenMessage(const Core::AppConsole::MessageInfo& message) {
    switch (message.LogType) {
    case Host::LogKind::Warning: mUnreadWarning.fetch_add(1, std::memory_order_relaxed); break;
    case Host::LogKind::Log: mUnreadInfo.fetch_add(1, std::memory_order_relaxed); break;
    default: mUnreadError.fetch_add(1, std::memory_order_relaxed); break;
    }
    OnUnreadMessagesCountChanged.Raise(this);
}

// Only queues the message. Line objects are created and changed in Update, not inside the log's
// callback.
void UIAppConsole::OnShownMessage(const Core::AppConsole::MessageInfo& message) {
    const std::lock_guard lock(mNewMessagesLock);
    mNewMessages.push_back(message);
}

void UIAppConsole::ChangeActiveState(bool activeState) {
    mActiveState = activeState;
    mFramesShown = 0;
    if (activeState) {
        {
            // Whatever was still queued is dropped and the queue refilled from the log, limited to
            // what the list can hold. Hiding removed all lines, so the next Update rebuilds the
            // list from this.
            const std::lock_guard lock(mNewMessagesLock);
            mNewMessages.clear();
            if (mLog != nullptr) mLog->ReadLastMessages(mNewMessages, Limit());
        }
        mUnreadInfo.store(0, std::memory_order_relaxed);
        mUnreadWarning.store(0, std::memory_order_relaxed);
        mUnreadError.store(0, std::memory_order_relaxed);
        OnUnreadMessagesCountChanged.Raise(this);
        if (mLog != nullptr)
            mLogSubscription =
                mLog->SubscribeOnLogMessage([this](const Core::AppConsole::MessageInfo& m) { OnShownMessage(m); });
        sceneObject().SetActive(true);
        if (Root != nullptr) Root->anchoredPosition = Host::Vector2{0.0f, 0.0f};
        HideDetails();
        return;
    }
    if (mLog != nullptr)
        mLogSubscription =
            mLog->SubscribeOnLogMessage([this](const Core::AppConsole::MessageInfo& m) { OnHiddenMessage(m); });
    sceneObject().SetActive(false);
    // Hidden, the root sits one full height away from its shown position of zero.
    if (Root != nullptr) Root->anchoredPosition = Host::Vector2{0.0f, Root->height()};
    RemoveAllLines();
}

void UIAppConsole::Update() {
    ++mFramesShown;
    {
        // The lock covers only the move into mCopiedMessages. Building lines takes longer, and a
        // message logged meanwhile needs the same lock in OnShownMessage.
        const std::lock_guard lock(mNewMessagesLock);
        mCopiedMessages.insert(mCopiedMessages.end(), mNewMessages.begin(), mNewMessages.end());
        mNewMessages.clear();
    }
    if (mCopiedMessages.empty()) return;
    const auto count = static_cast<std::int32_t>(mCopiedMessages.size());
    // Messages that would be pushed out again at once are skipped: with a limit of 100 and 250
    // copied, the loop starts at 150 and adds the last 100.
    for (std::int32_t i = count > Limit() ? count - Limit() : 0; i < count; ++i)
        AddLine(mCopiedMessages[static_cast<std::size_t>(i)]);
    LayoutLines();
    mCopiedMessages.clear();
}

void UIAppConsole::AddLine(const Core::AppConsole::MessageInfo& message) {
    std::int32_t slot = -1;
    TextLineInfo& entry = mLinePool.Get(slot);
    entry.AllocIndex = slot;
    // A reused entry keeps its line object, so both the object and its click subscription are made
    // once per entry, not once per message.
    if (entry.Instance == nullptr && TextLineTemplate != nullptr) {
        Host::Transform* parent = ContentRoot != nullptr ? &ContentRoot->transform() : &transform();
        entry.Instance = Host::Instantiate(*TextLineTemplate, parent);
        ++mLineObjectsMade;
        mLineClicks.push_back(entry.Instance->OnClick.Subscribe([this](UIAppConsole_TextLine* line) {
            if (line != nullptr) ShowDetails(*line);
        }));
    }
    // mLines stores a copy of the entry, so this must come after Instance and AllocIndex are set;
    // later hiding and returning to the pool rely on both.
    mLines.push_back(entry);
    // One line is added per call, so removing one restores the limit: with a limit of 3, adding D
    // to A, B, C hides A and returns its slot.
    if (static_cast<std::int32_t>(mLines.size()) > Limit()) {
        const TextLineInfo oldest = mLines.front();
        if (oldest.Instance != nullptr) oldest.Instance->sceneObject().SetActive(false);
        mLinePool.Return(oldest.AllocIndex);
        mLines.erase(mLines.begin());
    }
    UIAppConsole_TextLine* line = entry.Instance;
    // Without a template the entry has no object. It still takes a place in mLines, and
    // LayoutLines passes over it.
    if (line == nullptr) return;
    // Width is set before the text, and the line is activated last, once it holds the new message
    // instead of the one from its previous use.
    if (ContentRoot != nullptr) line->ActualizeWidth(ContentRoot->width());
    line->SetTime(FormatTime(message.Time));
    line->SetText(message.Message + " " + message.StackTrace, message.LogType);
    line->sceneObject().SetActive(true);
}

// Walks from newest to oldest, so the newest line gets offset 0. With heights 20 and then 30, the
// lines are placed at 0 and 20 and the content becomes 50 high.
void UIAppConsole::LayoutLines() {
    float y = 0.0f;
    for (auto it = mLines.rbegin(); it != mLines.rend(); ++it) {
        if (it->Instance == nullptr || it->Instance->Root == nullptr) continue;
        it->Instance->Root->anchoredPosition = Host::Vector2{0.0f, y};
        y += it->Instance->Root->height();
    }
    if (ContentRoot != nullptr) ContentRoot->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical, y);
}

// Line objects are deactivated rather than destroyed, and their slots go back to the pool for the
// next showing.
void UIAppConsole::RemoveAllLines() {
    for (const TextLineInfo& info : mLines) {
        if (info.Instance != nullptr) info.Instance->sceneObject().SetActive(false);
        mLinePool.Return(info.AllocIndex);
    }
    mLines.clear();
}

// Copies the clicked line's texts and colours into the panel, so the details do not depend on that
// line staying in the list. Each part is optional and is skipped when null.
void UIAppConsole::ShowDetails(UIAppConsole_TextLine& line) {
    if (DetailedInfoPanel != nullptr) DetailedInfoPanel->SetActive(true);
    if (DetailedInfoTime != nullptr && line.TimeTxt != nullptr) DetailedInfoTime->text = line.TimeTxt->text;
    if (DetailedInfoMessageType != nullptr && line.MessageTypeTxt != nullptr) {
        DetailedInfoMessageType->text = line.MessageTypeTxt->text;
        DetailedInfoMessageType->color = line.MessageTypeTxt->color;
    }
    if (DetailedInfoText != nullptr) {
        DetailedInfoText->text = line.FullText();
        if (line.TextTxt != nullptr) DetailedInfoText->color = line.TextTxt->color;
    }
    if (DetailedInfoTextScrollRect != nullptr) {
        DetailedInfoTextScrollRect->SetVerticalNormalizedPosition(1.0f);
        // The content is resized to the full text's height at the current width, which gives the
        // scroll area its range.
        if (DetailedInfoTextScrollRect->content != nullptr && DetailedInfoText != nullptr)
            DetailedInfoTextScrollRect->content->SetSizeWithCurrentAnchors(
                Host::RectTransform::Axis::Vertical, CalculatePreferredHeight(*DetailedInfoText, line.FullText()));
    }
}

void UIAppConsole::HideDetails() {
    if (DetailedInfoPanel != nullptr) DetailedInfoPanel->SetActive(false);
}

// The console is hidden first, even if there turns out to be no panel to show. A panel that is
// already active is not shown again.
void UIAppConsole::ShowDevelopersPanel() {
    ChangeActiveState(false);
    if (Controller == nullptr || Controller->CommonPart == nullptr) return;
    UIDevelopersPanel* panel = Controller->CommonPart->DevelopersPanel;
    if (panel != nullptr && !panel->Active()) Controller->Show(panel, ShowDevelopersPanelBtn);
}

void UIAppConsole::Teleport() {
    Core::ApplicationController* application = Core::ApplicationController::Instance();
    if (application == nullptr) return;
    // The cast gives null when there is no active level or it is of another type, and the click
    // then does nothing.
    auto* level = dynamic_cast<Core::Gameplay::Level*>(application->ActiveLevel());
    if (level == nullptr || level->Hero() == nullptr || level->Hero()->Debug == nullptr) return;
    level->Hero()->Debug->TeleportToNextSignificantObject();
}

// The switch is made on the user setting itself, so each click inverts whatever value is stored at
// that moment.
void UIAppConsole::FlipTouchControls() {
    Core::ApplicationController* application = Core::ApplicationController::Instance();
    Core::Storage::UserSettingsInfo* settings = application != nullptr ? application->UserSettingsInfo() : nullptr;
    if (settings != nullptr) settings->SetShowTouchControls(!settings->ShowTouchControls());
}

// The registered names are strings separate from the members, so renaming a member does not change
// the name it is bound under.
void UIAppConsole::Declare(ClassTable& table) {
    table.Class<UIAppConsole>("UIAppConsole")
        .Field("Controller", &UIAppConsole::Controller)
        .Field("Root", &UIAppConsole::Root)
        .Field("TextLineTemplate", &UIAppConsole::TextLineTemplate)
        .Field("ContentRoot", &UIAppConsole::ContentRoot)
        .Field("DetailedInfoPanel", &UIAppConsole::DetailedInfoPanel)
        .Field("DetailedInfoTime", &UIAppConsole::DetailedInfoTime)
        .Field("DetailedInfoMessageType", &UIAppConsole::DetailedInfoMessageType)
        .Field("DetailedInfoTextScrollRect", &UIAppConsole::DetailedInfoTextScrollRect)
        .Field("DetailedInfoText", &UIAppConsole::DetailedInfoText)
        .Field("CloseDetailedInfoPanelBtn", &UIAppConsole::CloseDetailedInfoPanelBtn)
        .Field("ShowDevelopersPanelBtn", &UIAppConsole::ShowDevelopersPanelBtn)
        .Field("TeleportBtn", &UIAppConsole::TeleportBtn)
        .Field("ForceShowUIControlsBtn", &UIAppConsole::ForceShowUIControlsBtn)
        .Field("MaxMessagesCount", &UIAppConsole::MaxMessagesCount);
}

} // namespace Assets::Scripts::DevTools
