/*
 * Shows one advert in a single coroutine: it locks the waiting panel, fades the sound out, awaits
 * the advert, then restores everything and calls the completion handler. Activate stores the
 * handler before it switches the object on, because enabling is what starts the coroutine through
 * OnEnable. The setup and the showing share one try block, and the restoring steps follow it
 * whether or not it threw.
 */
#include "game/core/shell/AdsViewer.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/services/InterstitialAdsWrapper.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIWaitingPanel.h"
#include "game/effects/SoundVolumeManager.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core {

namespace {

template <class T> T& RequiredPart(T* value, const char* what) {
    // ShowRoutine calls this inside its try block, so a missing part is logged by name, the advert
    // is skipped and the handler is still called.
    if (value == nullptr) throw Nodus::NullReferenceException(std::string("The advert viewer has no ") + what + ".");
    return *value;
}

} // namespace

void AdsViewer::Activate(std::function<void()> onCompleted) {
    mOnCompleted = std::move(onCompleted);
    sceneObject().SetActive(true);
}

void AdsViewer::OnEnable() {
    // mStarted is never cleared, so enabling the object again does not start a second showing.
    if (mStarted) return;
    mStarted = true;
    mRoutine = ShowRoutine();
}

Host::Task<void> AdsViewer::ShowRoutine() {
    // The host frees unreferenced memory by itself; there is nothing to ask of it before and after.
    UI::UIController* interface = nullptr;
    UI::UIWaitingPanel* panel = nullptr;
    try {
        ApplicationController& controller = RequiredPart(ApplicationController::Instance(), "application");
        interface = &RequiredPart(controller.UIController(), "interface root");
        UI::UICommonPart& common = RequiredPart(interface->CommonPart, "common interface part");
        UI::UIWaitingPanel& waiting = RequiredPart(common.WaitingPanel, "waiting panel");
        interface->Show(&waiting, nullptr);
        // Set only once Show has returned, so the steps after the try block touch the panel only
        // if it was shown, and interface is then not null.
        panel = &waiting;
        waiting.LockInput(true);
        Effects::SoundVolumeManager::MuteAll(MuteSoundTime);
        Host::Task<void> fade = ApplicationController::DelayAsync(MuteSoundTime);
        // Awaited so that the advert is requested only after the fade's half second.
        co_await fade;
        Services::InterstitialAdsWrapper& adverts =
            RequiredPart(controller.InterstitialWrapper(), "interstitial adverts");
        Host::Task<void> show = adverts.Show();
        co_await show;
    } catch (...) {
        Host::LogException(std::current_exception(), this);
    }
    // Whatever happened above, the player gets the game back.
    if (panel != nullptr) {
        try {
            const std::vector<UI::UIPanel*> shown = interface->Panels();
            // The panel may have left the interface's list during the advert, so it is hidden only
            // if still there.
            if (std::find(shown.begin(), shown.end(), panel) != shown.end()) interface->Hide(panel);
        } catch (...) {
            Host::LogException(std::current_exception(), this);
        }
        // Outside the try block, so that a failed hide does not leave the input locked.
        panel->LockInput(false);
    }
    Effects::SoundVolumeManager::UnmuteAll(MuteSoundTime);
    sceneObject().SetActive(false);
    if (mOnCompleted) mOnCompleted();
}

void AdsViewer::Declare(ClassTable& table) {
    table.Class<AdsViewer>("AdsViewer");
}

} // namespace Assets::Scripts::Core
