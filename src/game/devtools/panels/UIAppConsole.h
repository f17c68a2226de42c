#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/logs/AppConsole.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Subscription.h"
#include "nodus/containers/ReuseList.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Host {
class RectTransform;
class ScrollRect;
class Text;
class SceneObject;
} // namespace Host

namespace Assets::Scripts::Core::UI {
class UIController;
class UIButton;
class UISimpleClickArea;
class UIControl;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

class UIAppConsole_TextLine;

// The log console of the interface root. Hidden, it counts the unread messages by kind; shown, it lists the
// newest messages, one line each, and a tapped line opens the detail view.
class UIAppConsole : public Host::SceneComponent {
public:
    struct TextLineInfo {
        std::int32_t AllocIndex = -1;
        UIAppConsole_TextLine* Instance = nullptr;
    };

    // Raised on the thread that logged, under the log's lock.
    Nodus::Event<UIAppConsole*> OnUnreadMessagesCountChanged;

    Core::UI::UIController* Controller = nullptr;
    Host::RectTransform* Root = nullptr;
    UIAppConsole_TextLine* TextLineTemplate = nullptr;
    Host::RectTransform* ContentRoot = nullptr;
    Host::SceneObject* DetailedInfoPanel = nullptr;
    Host::Text* DetailedInfoTime = nullptr;
    Host::Text* DetailedInfoMessageType = nullptr;
    Host::ScrollRect* DetailedInfoTextScrollRect = nullptr;
    Host::Text* DetailedInfoText = nullptr;
    Core::UI::UISimpleClickArea* CloseDetailedInfoPanelBtn = nullptr;
    Core::UI::UIButton* ShowDevelopersPanelBtn = nullptr;
    Core::UI::UIButton* TeleportBtn = nullptr;
    Core::UI::UIButton* ForceShowUIControlsBtn = nullptr;
    // Taken as 1 when below.
    std::int32_t MaxMessagesCount = 100;

    UIAppConsole();
    ~UIAppConsole() override;

    // Follows the game's log.
    void ManualAwake();
    // Follows the given log; the messages already in it count as unread.
    void ManualAwake(Core::AppConsole& log);
    void ChangeActiveState(bool activeState);

    bool ActiveState() const { return mActiveState; }
    bool IsActive() const { return mActiveState; }
    bool IsAwake() const { return mLog != nullptr; }
    std::int32_t UnreadInfoMessagesCount() const { return mUnreadInfo.load(std::memory_order_relaxed); }
    std::int32_t UnreadWarningMessagesCount() const { return mUnreadWarning.load(std::memory_order_relaxed); }
    std::int32_t UnreadErrorMessagesCount() const { return mUnreadError.load(std::memory_order_relaxed); }

    // The lines shown, oldest first.
    const std::vector<TextLineInfo>& Lines() const { return mLines; }
    // Line objects made so far, shown or pooled.
    std::int32_t LineObjectsMade() const { return mLineObjectsMade; }
    // The frames the console took in since it was last shown.
    std::int32_t FramesShown() const { return mFramesShown; }

    // The message time as hours (days included), minutes, seconds and milliseconds: "25:01:01.500".
    static std::string FormatTime(float seconds);
    // The height the element would need to show the text at its current width.
    static float CalculatePreferredHeight(const Host::Text& target, const std::string& text);

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    std::int32_t Limit() const { return MaxMessagesCount < 1 ? 1 : MaxMessagesCount; }
    void OnHiddenMessage(const Core::AppConsole::MessageInfo& message);
    void OnShownMessage(const Core::AppConsole::MessageInfo& message);
    void AddLine(const Core::AppConsole::MessageInfo& message);
    void LayoutLines();
    void RemoveAllLines();
    void ShowDetails(UIAppConsole_TextLine& line);
    void HideDetails();
    void ShowDevelopersPanel();
    void Teleport();
    void FlipTouchControls();

    Core::AppConsole* mLog = nullptr;
    Nodus::Containers::ReuseList<TextLineInfo> mLinePool;
    std::vector<TextLineInfo> mLines;
    std::mutex mNewMessagesLock;
    std::vector<Core::AppConsole::MessageInfo> mNewMessages;
    std::vector<Core::AppConsole::MessageInfo> mCopiedMessages;
    bool mActiveState = false;
    std::atomic<std::int32_t> mUnreadInfo{0};
    std::atomic<std::int32_t> mUnreadWarning{0};
    std::atomic<std::int32_t> mUnreadError{0};
    std::int32_t mLineObjectsMade = 0;
    std::int32_t mFramesShown = 0;
    Core::AppConsole::LogMessageSubscription mLogSubscription;
    std::vector<Nodus::Subscription> mLineClicks;
    std::vector<Nodus::Subscription> mButtonClicks;
};

} // namespace Assets::Scripts::DevTools
