#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Subscription.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace Host {
class Text;
}

namespace Assets::Scripts::Core::UI {
class UIButton;
class UIController;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

class UIAppConsole;

// The small button that opens the log console and shows its unread counts; the interface root follows its
// OnClick. The counts may change on any thread and are written into the texts once per frame.
class UIMiniAppConsole : public Host::SceneComponent {
public:
    Nodus::Event<> OnClick;

    Core::UI::UIController* Owner = nullptr;
    Core::UI::UIButton* OpenCloseAppConsoleBtn = nullptr;
    Host::Text* UnreadInfoMessagesCountTxt = nullptr;
    Host::Text* UnreadWarningMessagesCountTxt = nullptr;
    Host::Text* UnreadErrorMessagesCountTxt = nullptr;

    struct Counts {
        std::int32_t Info = 0;
        std::int32_t Warning = 0;
        std::int32_t Error = 0;
    };

    // Raised after the texts were written, with the counts they show.
    Nodus::Event<std::int32_t, std::int32_t, std::int32_t> OnRedrawn;
    // What the texts show; none before the first redraw.
    const std::optional<Counts>& Shown() const { return mShown; }

    // Binds the button and follows the unread counts of the owner's console.
    void ManualAwake();
    void Follow(UIAppConsole& console);
    bool IsAwake() const { return mAwake; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void CountsChanged(const UIAppConsole& console);

    Nodus::Subscription mButtonClick;
    Nodus::Subscription mCountsChanged;
    std::atomic<bool> mDirty{false};
    std::atomic<std::int32_t> mInfo{0};
    std::atomic<std::int32_t> mWarning{0};
    std::atomic<std::int32_t> mError{0};
    std::optional<Counts> mShown;
    bool mAwake = false;
};

} // namespace Assets::Scripts::DevTools
