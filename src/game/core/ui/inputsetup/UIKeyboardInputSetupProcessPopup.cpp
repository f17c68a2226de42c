/*
 * Runs a capture dialogue as a routine that writes lines into a text formatter, while Update
 * copies the formatter's result to the label each frame. Show starts the routine and Hide stops
 * it, so the routine handle tells whether a capture is going on. The key list is prepared once in
 * OnCreated, before the routine scans it. At its end the routine closes the popup by the same path
 * as the close button.
 */
#include "game/core/ui/inputsetup/UIKeyboardInputSetupProcessPopup.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/GuidEx.h"

#include <algorithm>
#include <cctype>

namespace Assets::Scripts::Core::UI {

namespace {

constexpr Host::Color DoneTextColor{0.0f, 1.0f, 0.0f, 1.0f};

} // namespace

Nodus::GuidEx UIKeyboardInputSetupProcessPopup::TextId(const std::string& text) {
    std::string digits;
    // Lower-cases as well, so "AB-12" becomes "ab12". The cast to unsigned char is needed because
    // tolower is undefined for negative values other than EOF.
    for (const char c : text)
        if (c != '-') digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    try {
        return Nodus::GuidEx(digits);
    } catch (const Nodus::FormatException&) {
        return Nodus::GuidEx::Empty;
    }
}

std::string UIKeyboardInputSetupProcessPopup::Localized(const std::string& id) {
    return Localization::LocalizationManager::GetText(TextId(id));
}

void UIKeyboardInputSetupProcessPopup::ReturnToPrevious() {
    UIPart* owner = GetOwner();
    // Prefers the controller of the owning part and falls back to the interface root; with
    // neither, the popup stays open.
    UIController* root = owner != nullptr && owner->Controller != nullptr ? owner->Controller : InterfaceRoot();
    if (root != nullptr) root->ReturnToPreviousPanel(this);
}

void UIKeyboardInputSetupProcessPopup::OnCreated() {
    UIPanel::OnCreated();
    if (Separator != nullptr) Separator->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (CloseBtn != nullptr) CloseBtn->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    PrepareAvailableKeyCodes();
}

void UIKeyboardInputSetupProcessPopup::PrepareAvailableKeyCodes() {
    mAvailableKeyCodesToConfigure.clear();
    std::vector<Host::KeyCode> codes;
    for (const Host::KeyCodeInfo& info : Host::AllKeyCodes()) codes.push_back(info.code);
    // The order matters to the capture: it takes the first held key in this list, so of several
    // keys held in the same frame the lowest code wins.
    std::sort(codes.begin(), codes.end());
    for (const Host::KeyCode code : codes) {
        const auto value = static_cast<std::int32_t>(code);
        if (value >= 8 && value <= 319 && code != Host::KeyCode::Escape) mAvailableKeyCodesToConfigure.push_back(code);
    }
}

void UIKeyboardInputSetupProcessPopup::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    mNewKeySelectionProcess = StartRoutine(WaitForUserPressKey());
    // Drops the text of an earlier showing until Update writes the formatter's.
    if (ConsoleText != nullptr) ConsoleText->text.clear();
}

void UIKeyboardInputSetupProcessPopup::Hide() {
    // A popup closed half way must not go on waiting for a key and later ask to return to the
    // previous panel a second time.
    StopRoutine(mNewKeySelectionProcess);
    UIPanel::Hide();
}

void UIKeyboardInputSetupProcessPopup::Update() {
    mTextFormatter.Update();
    if (ConsoleText != nullptr) ConsoleText->text = mTextFormatter.ResultText();
}

Host::Routine UIKeyboardInputSetupProcessPopup::WaitForUserPressKey() {
    mTextFormatter.ClearText();
    mTextFormatter.SetCursorEnableState(true);
    // The scan below looks at held keys, not at fresh presses, so a key still down from opening
    // the popup would otherwise be taken as the choice.
    co_await WaitForUserFreeAllBtns();
    mTextFormatter.AddLine("-" + Localized(SelectKeyTextId) + ":", CommandsTextColor);
    mTextFormatter.SetCursorEnableState(true);
    Host::KeyCode pressed = Host::KeyCode::None;
    for (;;) {
        // Keys outside the list, such as escape, do not end this loop; it looks again on the next
        // frame.
        const auto held = std::find_if(mAvailableKeyCodesToConfigure.begin(), mAvailableKeyCodesToConfigure.end(),
                                       [](Host::KeyCode code) { return Host::GetKey(code); });
        if (held != mAvailableKeyCodesToConfigure.end()) {
            pressed = *held;
            break;
        }
        co_await Host::NextFrame{};
    }
    mTextFormatter.AddLine("<b>></b>" + std::string(Host::KeyCodeName(pressed)), SelectedKeyTextColor);
    mTextFormatter.SetCursorEnableState(false);
    co_await WaitForUserFreeAllBtns();
    mTextFormatter.SetCursorEnableState(false);
    // A key pressed during this pause holds the final line back until it is released, through the
    // loop that follows.
    co_await Host::WaitForSecondsUnscaled{AfterActionDelay};
    while (Host::AnyKey()) co_await Host::NextFrame{};
    mTextFormatter.AddLine(Localized(DoneTextId), DoneTextColor);
    co_await Host::WaitForSecondsUnscaled{AfterActionDelay};
    // Cleared before closing, so that a Hide reached from the call below does not stop the very
    // routine that is running it. From here on IsCapturing no longer sees this capture.
    mNewKeySelectionProcess = {};
    ReturnToPrevious();
}

// Returns at once when nothing is held. Otherwise it polls each frame and, after a second, adds
// one warning line; the flag keeps that line from being repeated however long the keys stay down.
Host::Routine UIKeyboardInputSetupProcessPopup::WaitForUserFreeAllBtns() {
    float timer = 0.0f;
    bool warned = false;
    for (;;) {
        if (!Host::AnyKey()) {
            // Also undoes the waiting cursor that the warning may have set.
            mTextFormatter.SetCursorStyle(LikeConsoleTextFormatter::CursorStyle::Input);
            co_return;
        }
        // Adds up real frame time: with frames of 0.25 s, the fourth held frame reaches the limit
        // of 1.
        timer += Host::Engine::Current().time().unscaledDeltaTime();
        if (!warned && timer >= 1.0f) {
            warned = true;
            mTextFormatter.AddLine("-" + Localized(UserHoldButtonsTextId), ErrorTextColor);
            mTextFormatter.SetCursorEnableState(true);
            mTextFormatter.SetCursorStyle(LikeConsoleTextFormatter::CursorStyle::Waiting);
            // Keeps the warning on screen for a moment even if the keys are released right after
            // it appears.
            co_await Host::WaitForSecondsUnscaled{AfterActionDelay};
        }
        co_await Host::NextFrame{};
    }
}

void UIKeyboardInputSetupProcessPopup::Declare(ClassTable& table) {
    table.Class<UIKeyboardInputSetupProcessPopup, UIPanel>("UIKeyboardInputSetupProcessPopup")
        .Field("Separator", &UIKeyboardInputSetupProcessPopup::Separator)
        .Field("CloseBtn", &UIKeyboardInputSetupProcessPopup::CloseBtn)
        .Field("ConsoleText", &UIKeyboardInputSetupProcessPopup::ConsoleText)
        .Field("ErrorTextColor", &UIKeyboardInputSetupProcessPopup::ErrorTextColor)
        .Field("CommandsTextColor", &UIKeyboardInputSetupProcessPopup::CommandsTextColor)
        .Field("SelectedKeyTextColor", &UIKeyboardInputSetupProcessPopup::SelectedKeyTextColor)
        .Field("SelectKeyTextId", &UIKeyboardInputSetupProcessPopup::SelectKeyTextId)
        .Field("UserHoldButtonsTextId", &UIKeyboardInputSetupProcessPopup::UserHoldButtonsTextId)
        .Field("DoneTextId", &UIKeyboardInputSetupProcessPopup::DoneTextId)
        .Field("AfterActionDelay", &UIKeyboardInputSetupProcessPopup::AfterActionDelay);
}

} // namespace Assets::Scripts::Core::UI
