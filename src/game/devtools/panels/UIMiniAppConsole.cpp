/*
 * Carries unread counts from the thread that changes them to the texts, which are written in the
 * frame update alone. CountsChanged stores the numbers and then sets mDirty; Update takes the flag
 * and redraws. ManualAwake must run for the button to raise OnClick, and it follows the owner's
 * console if there is one.
 */
#include "game/devtools/panels/UIMiniAppConsole.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIButton.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"

#include <string>

namespace Assets::Scripts::DevTools {

void UIMiniAppConsole::ManualAwake() {
    mAwake = true;
    if (OpenCloseAppConsoleBtn != nullptr)
        mButtonClick = OpenCloseAppConsoleBtn->OnClick.Subscribe([this](Core::UI::UIControl*) { OnClick.Raise(); });
    if (Owner != nullptr && Owner->AppConsole != nullptr) Follow(*Owner->AppConsole);
}

// Subscribing comes before the first read, so a change between the two is not missed. That first
// read also makes the next Update show counts that were already there.
void UIMiniAppConsole::Follow(UIAppConsole& console) {
    mCountsChanged = console.OnUnreadMessagesCountChanged.Subscribe([this](UIAppConsole* changed) {
        if (changed != nullptr) CountsChanged(*changed);
    });
    CountsChanged(console);
}

void UIMiniAppConsole::CountsChanged(const UIAppConsole& console) {
    mInfo.store(console.UnreadInfoMessagesCount(), std::memory_order_relaxed);
    mWarning.store(console.UnreadWarningMessagesCount(), std::memory_order_relaxed);
    mError.store(console.UnreadErrorMessagesCount(), std::memory_order_relaxed);
    // Set last, with release order: an Update that sees the flag also sees the counts stored
    // before it.
    mDirty.store(true, std::memory_order_release);
}

void UIMiniAppConsole::Update() {
    // The flag is cleared before the counts are read, so a change arriving during the redraw sets
    // it again and is shown next frame. Several changes within one frame cost one redraw.
    if (!mDirty.exchange(false, std::memory_order_acq_rel)) return;
    const std::int32_t info = mInfo.load(std::memory_order_relaxed);
    const std::int32_t warning = mWarning.load(std::memory_order_relaxed);
    const std::int32_t error = mError.load(std::memory_order_relaxed);
    if (UnreadInfoMessagesCountTxt != nullptr) UnreadInfoMessagesCountTxt->text = std::to_string(info);
    if (UnreadWarningMessagesCountTxt != nullptr) UnreadWarningMessagesCountTxt->text = std::to_string(warning);
    if (UnreadErrorMessagesCountTxt != nullptr) UnreadErrorMessagesCountTxt->text = std::to_string(error);
    // Stored before the event, so a listener that calls Shown() gets the counts it was just
    // passed.
    mShown = Counts{info, warning, error};
    OnRedrawn.Raise(info, warning, error);
}

void UIMiniAppConsole::Declare(ClassTable& table) {
    table.Class<UIMiniAppConsole>("UIMiniAppConsole")
        .Field("Owner", &UIMiniAppConsole::Owner)
        .Field("OpenCloseAppConsoleBtn", &UIMiniAppConsole::OpenCloseAppConsoleBtn)
        .Field("UnreadInfoMessagesCountTxt", &UIMiniAppConsole::UnreadInfoMessagesCountTxt)
        .Field("UnreadWarningMessagesCountTxt", &UIMiniAppConsole::UnreadWarningMessagesCountTxt)
        .Field("UnreadErrorMessagesCountTxt", &UIMiniAppConsole::UnreadErrorMessagesCountTxt);
}

} // namespace Assets::Scripts::DevTools
