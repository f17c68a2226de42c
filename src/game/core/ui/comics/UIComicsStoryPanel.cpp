/*
 * Plays a comic slide by slide. ViewProcess is a routine that shows a slide, holds it for a
 * minimum time and then waits each frame for mNextSlideUserClick; the screen button, the activity
 * button and the Shot and Use actions all call SwitchToNextSlide. The pause button and Esc open
 * the pause panel of the owning UIIntroComicsPart. Show and Deactivate switch what the camera
 * draws.
 */
#include "game/core/ui/comics/UIComicsStoryPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/input/InputManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/comics/UIIntroComicsPart.h"
#include "game/core/ui/comics/UIIntroComicsPausePanel.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::UI {

namespace {

CameraController* Cameras() {
    const ApplicationController* application = ApplicationController::Instance();
    return application != nullptr ? application->CameraController() : nullptr;
}

void ShowSlide(Host::SceneObject& slide) {
    slide.SetActive(true);
    for (Host::Animation* animation : slide.GetComponentsInChildren<Host::Animation>()) animation->Play();
}

} // namespace

// Null when the panel has no owner or the owner is another kind of part; callers then leave the
// pause request unanswered.
UIIntroComicsPart* UIComicsStoryPanel::Part() const {
    return dynamic_cast<UIIntroComicsPart*>(GetOwner());
}

void UIComicsStoryPanel::OnCreated() {
    UIPanel::OnCreated();
    if (PauseBtn != nullptr)
        PauseBtn->OnClick.Add([this](UIControl*) {
            UIIntroComicsPart* part = Part();
            if (part != nullptr && part->Controller != nullptr)
                part->Controller->Show(part->PausePanel, this);
        });
    if (WaitForUserActivityBtn != nullptr) {
        WaitForUserActivityBtn->ManagedAwake();
        WaitForUserActivityBtn->OnClick.Add([this](UIControl*) { SwitchToNextSlide(); });
    }
    if (ScreenBtn != nullptr) ScreenBtn->OnClick.Add([this](UIControl*) { SwitchToNextSlide(); });
}

// With two slides, i = 0 shows the first, i = 1 hides it and shows the second, and i = 2 ends the
// routine with the second still active. An empty list completes at once.
Host::Routine UIComicsStoryPanel::ViewProcess() {
    mIsPlaying = true;
    for (Host::SceneObject* slide : Slides)
        if (slide != nullptr) slide->SetActive(false);
    for (int i = 0;; ++i) {
        if (i >= static_cast<int>(Slides.size())) {
            // Cleared before ViewComplete, so code run from there already sees playback as ended.
            mIsPlaying = false;
            ViewComplete();
            co_return;
        }
        // A null slide shows nothing but still takes its turn, with its notifications, minimum
        // time and wait.
        if (i > 0 && Slides[i - 1] != nullptr) Slides[i - 1]->SetActive(false);
        if (Slides[i] != nullptr) ShowSlide(*Slides[i]);
        if (WaitForUserActivityBtn != nullptr) {
            WaitForUserActivityBtn->sceneObject().SetActive(true);
            // The button is visible but unavailable until the minimum time has passed.
            WaitForUserActivityBtn->ChangeAvailableState(false);
        }
        OnShowNewSlide(i);
        OnSlideShow.Raise(i);
        co_await Host::WaitForSeconds{SlideMinimalViewTime};
        if (WaitForUserActivityBtn != nullptr) WaitForUserActivityBtn->ChangeAvailableState(true);
        // Asked for during the minimum time, the next slide is not given.
        mNextSlideUserClick = false;
        while (!mNextSlideUserClick) co_await Host::NextFrame{};
    }
}

void UIComicsStoryPanel::ShowLastSlide() {
    // Written as i + 1 because size() is unsigned: size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < Slides.size(); ++i)
        if (Slides[i] != nullptr) Slides[i]->SetActive(false);
    if (!Slides.empty() && Slides.back() != nullptr) ShowSlide(*Slides.back());
    // No further slide follows, so both controls that ask for one are hidden.
    if (ScreenBtn != nullptr) ScreenBtn->sceneObject().SetActive(false);
    if (WaitForUserActivityBtn != nullptr) WaitForUserActivityBtn->sceneObject().SetActive(false);
    InnerShowLastSlide();
}

void UIComicsStoryPanel::Show(Host::Object* sender) {
    UIPanel::Show(sender);
    if (CameraController* cameras = Cameras()) cameras->ChangeCullingMask(CullingTypes::DrawAll);
}

void UIComicsStoryPanel::Deactivate() {
    // The covering panel is drawn over a still of the slide.
    if (CameraController* cameras = Cameras()) {
        // The screenshot must come before the mask change; after it the camera no longer draws the
        // slide.
        cameras->GetScreenshot();
        cameras->ChangeCullingMask(CullingTypes::DrawUIOnly);
    }
    UIPanel::Deactivate();
}

void UIComicsStoryPanel::OnInputActionStarted(Input::InputAction actions) {
    using Input::InputAction;
    using Input::InputManager;
    // The base handler is not called, so Esc opens the pause panel here instead of getting the
    // base's treatment. It goes through ShowPopup, while the pause button uses Show.
    if (InputManager::HasAction(actions, InputAction::Esc)) {
        UIIntroComicsPart* part = Part();
        if (part != nullptr && part->Controller != nullptr)
            part->Controller->ShowPopup(part->PausePanel, this);
    }
    if (InputManager::HasAction(actions, InputAction::Shot) || InputManager::HasAction(actions, InputAction::Use))
        SwitchToNextSlide();
}

void UIComicsStoryPanel::Declare(ClassTable& table) {
    table.Class<UIComicsStoryPanel, UIPanel>("UIComicsStoryPanel")
        .Field("SlideMinimalViewTime", &UIComicsStoryPanel::SlideMinimalViewTime)
        .Field("PauseBtn", &UIComicsStoryPanel::PauseBtn)
        .Field("ScreenBtn", &UIComicsStoryPanel::ScreenBtn)
        .Field("Slides", &UIComicsStoryPanel::Slides)
        .Field("WaitForUserActivityBtn", &UIComicsStoryPanel::WaitForUserActivityBtn);
}

} // namespace Assets::Scripts::Core::UI
