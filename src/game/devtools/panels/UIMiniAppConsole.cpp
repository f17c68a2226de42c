#include "game/devtools/panels/UIMiniAppConsole.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/UIController.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Text.h"

#include <string>

namespace Assets::Scripts::DevTools {

void UIMiniAppConsole::ManualAwake() {
    mAwake = true;
    if (Owner != nullptr && Owner->AppConsole != nullptr) Follow(*Owner->AppConsole);
}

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
    mDirty.store(true, std::memory_order_release);
}

void UIMiniAppConsole::Update() {
    UIButton::Update();
    if (!mDirty.exchange(false, std::memory_order_acq_rel)) return;
    if (UnreadInfoMessagesCountTxt != nullptr)
        UnreadInfoMessagesCountTxt->text = std::to_string(mInfo.load(std::memory_order_relaxed));
    if (UnreadWarningMessagesCountTxt != nullptr)
        UnreadWarningMessagesCountTxt->text = std::to_string(mWarning.load(std::memory_order_relaxed));
    if (UnreadErrorMessagesCountTxt != nullptr)
        UnreadErrorMessagesCountTxt->text = std::to_string(mError.load(std::memory_order_relaxed));
}

void UIMiniAppConsole::Declare(ClassTable& table) {
    table.Class<UIMiniAppConsole, Core::UI::UIButton>("UIMiniAppConsole")
        .Field("Owner", &UIMiniAppConsole::Owner)
        .Field("UnreadInfoMessagesCountTxt", &UIMiniAppConsole::UnreadInfoMessagesCountTxt)
        .Field("UnreadWarningMessagesCountTxt", &UIMiniAppConsole::UnreadWarningMessagesCountTxt)
        .Field("UnreadErrorMessagesCountTxt", &UIMiniAppConsole::UnreadErrorMessagesCountTxt);
}

} // namespace Assets::Scripts::DevTools
