/*
 * Prints what the log console and the developer panels show, reading them from outside. The first
 * level to come up gives the interface root, which Follow keeps in a reference and whose mini
 * console it subscribes to; the console and the two developer lists are instead polled in Frame.
 * Flags carry what was already told from frame to frame, and RunEnd lets go of the subscription
 * and the root.
 */
#include "game/devtools/DeveloperPanelsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/devtools/PlayTime.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"
#include "game/devtools/panels/UIDeveloperQuestsPanel.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

#include <fmt/core.h>

#include <ostream>
#include <string>

namespace Assets::Scripts::DevTools {

void DeveloperPanelsReport::Follow(Core::UI::UIController& controller) {
    mController = &controller;
    UIMiniAppConsole* mini = controller.MiniAppConsole;
    // Without a mini console the root is still kept, so Frame goes on reporting the other panels.
    if (mini == nullptr) return;
    mRedrawn = mini->OnRedrawn.Subscribe([this](std::int32_t info, std::int32_t warnings, std::int32_t errors) {
        PrintCounts(info, warnings, errors);
    });
    // What it drew before it was followed.
    if (mini->sceneObject().activeInHierarchy() && mini->Shown())
        PrintCounts(mini->Shown()->Info, mini->Shown()->Warning, mini->Shown()->Error);
}

void DeveloperPanelsReport::PrintCounts(std::int32_t info, std::int32_t warnings, std::int32_t errors) {
    mOut << fmt::format("mini console at {}: info {}, warnings {}, errors {}\n", PlayTimeText(mPlayStart), info,
                        warnings, errors);
}

void DeveloperPanelsReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel&, LevelUpKind kind) {
    // Later levels are passed over: the interface root is followed from the first one on, and
    // following it again could print the counts already drawn a second time.
    if (kind != LevelUpKind::First || run.Controller == nullptr) return;
    if (Core::UI::UIController* root = run.Controller->UIController()) Follow(*root);
}

void DeveloperPanelsReport::Frame(RunContext&) {
    const Core::UI::UIController* controller = mController.get();
    if (controller == nullptr) return;
    if (const UIAppConsole* console = controller->AppConsole) {
        const bool shown = console->ActiveState();
        // Waits until the console has taken in at least one frame, so the line count is read after
        // that and not at the moment it opens.
        if (shown && !mShownTold && console->FramesShown() > 0) {
            mOut << fmt::format("log console at {}: shown, {} lines\n", PlayTimeText(mPlayStart),
                                console->Lines().size());
            mShownTold = true;
        }
        // Rests on the state seen a frame earlier, which is stored after both tests, so one hiding
        // gives one line. It also clears mShownTold, so the next showing can be told again.
        if (!shown && mConsoleShown) {
            mOut << fmt::format("log console at {}: hidden\n", PlayTimeText(mPlayStart));
            mShownTold = false;
        }
        mConsoleShown = shown;
    }
    const Core::UI::UICommonPart* common = controller->CommonPart;
    if (common == nullptr) return;
    if (const UIDeveloperLevelSelectionPanel* list = common->DevelopersLevelSelectionPanel;
        list != nullptr && !mLevelListTold && list->RowsMade()) {
        // Two names A and B give "A, B"; a list without playable levels gives "none".
        std::string playable;
        for (const std::string& name : list->PlayableLevels()) {
            if (!playable.empty()) playable += ", ";
            playable += name;
        }
        const float height = list->ContentPanel != nullptr ? list->ContentPanel->height() : 0.0f;
        mOut << fmt::format("developer level list: {} rows, content height {}, playable {}\n",
                            list->LevelInfoItemBtns().size(), height, playable.empty() ? "none" : playable);
        mLevelListTold = true;
    }
    if (const UIDeveloperQuestsPanel* editor = common->DeveloperQuestsPanel;
        editor != nullptr && !mVariablesTold && editor->RowsMade()) {
        const UIDeveloperQuestsPanel::RowCounts& counts = editor->Counts();
        mOut << fmt::format("developer variables: {} rows ({} bool, {} int, {} drop-down)\n",
                            editor->CreatedItems().size(), counts.Bool, counts.Int, counts.Dropdown);
        mVariablesTold = true;
    }
}

void DeveloperPanelsReport::RunEnd(RunContext&) {
    mRedrawn.Reset();
    mController.reset();
}

} // namespace Assets::Scripts::DevTools
