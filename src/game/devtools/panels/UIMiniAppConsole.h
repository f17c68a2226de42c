#pragma once

#include "game/core/ui/common/UIButton.h"
#include "nodus/base/Subscription.h"

#include <atomic>
#include <cstdint>

namespace Host {
class Text;
}

namespace Assets::Scripts::Core::UI {
class UIController;
}

namespace Assets::Scripts::DevTools {

class UIAppConsole;

// The small button that opens the log console and shows its unread counts; the interface root follows its
// OnClick. The counts may change on any thread and are written into the texts once per frame.
class UIMiniAppConsole : public Core::UI::UIButton {
public:
    Core::UI::UIController* Owner = nullptr;
    Host::Text* UnreadInfoMessagesCountTxt = nullptr;
    Host::Text* UnreadWarningMessagesCountTxt = nullptr;
    Host::Text* UnreadErrorMessagesCountTxt = nullptr;

    // Follows the unread counts of the owner's console.
    void ManualAwake();
    void Follow(UIAppConsole& console);
    bool IsAwake() const { return mAwake; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void CountsChanged(const UIAppConsole& console);

    Nodus::Subscription mCountsChanged;
    std::atomic<bool> mDirty{false};
    std::atomic<std::int32_t> mInfo{0};
    std::atomic<std::int32_t> mWarning{0};
    std::atomic<std::int32_t> mError{0};
    bool mAwake = false;
};

} // namespace Assets::Scripts::DevTools
