#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Routine.h"

#include <cstdint>
#include <memory>

namespace Nodus::Network::Debugging {
class DebugServer;
}

namespace Assets::Scripts::Core::UI {

class UISimpleClickArea;

// The settings screen. Its hidden developer area starts the debug discovery responder from the third click
// after the panel was shown; the responder answers tools until the panel hides. A tool's Off is put in force
// for this run; its On waits for the player to confirm it here (AnswerDebugRequest). Either holds for this
// run only: the settings file is never written from the network.
class UISettingsPanel : public UIPanel {
public:
    static constexpr std::int32_t UnlockDebugModeBtnClickNum = 3;

    // Template-set: the unmarked area of the developer unlock.
    UISimpleClickArea* UnlockDevelopModeBtn = nullptr;

    UISettingsPanel();
    ~UISettingsPanel() override;

    void Show(Host::Object* sender) override;
    void Hide() override;

    // One click of the hidden area.
    void UnlockDevelopMode();
    // The debug state of this run, in force from the next level on; the player's saved setting stays.
    static void ChangeDebug(bool value);
    // The player's answer to a tool's On: confirmed, it is put in force and answered from then on; either
    // way the request is gone. Nothing without a request.
    void AnswerDebugRequest(bool confirmed);

    // The responder while it runs, else none.
    Nodus::Network::Debugging::DebugServer* DebugService() const { return mDebugServer.get(); }
    std::int32_t UnlockClicks() const { return mUnlockDebugModeBtnCurrentClickNum; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void StartDebugService();
    void StopDebugService();
    Host::Routine RunDebugService();
    void OnRemoteOnAsked();

    std::int32_t mUnlockDebugModeBtnCurrentClickNum = 0;
    std::unique_ptr<Nodus::Network::Debugging::DebugServer> mDebugServer;
    Host::RoutineHandle mDebugRoutine;
};

} // namespace Assets::Scripts::Core::UI
