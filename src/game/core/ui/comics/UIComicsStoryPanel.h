#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIIntroComicsPart;
class UIWaitForUserActivityButton;

// Picture slides shown one at a time, each for a minimum time and then until the player asks for the next.
// The panel's Owner is its UIIntroComicsPart.
class UIComicsStoryPanel : public UIPanel {
public:
    // The index of the slide just shown.
    Nodus::Event<int> OnSlideShow;
    Nodus::Event<UIComicsStoryPanel*> OnViewComplete;

    float SlideMinimalViewTime = 1.0f;
    // Template-set.
    UIButton* PauseBtn = nullptr;
    UIButton* ScreenBtn = nullptr;
    std::vector<Host::SceneObject*> Slides;
    UIWaitForUserActivityButton* WaitForUserActivityBtn = nullptr;

    // Shows every slide in turn and completes the view; run on the level, so its tear-down stops it.
    Host::Routine ViewProcess();
    // Shows the last slide alone at once.
    void ShowLastSlide();
    void SwitchToNextSlide() { mNextSlideUserClick = true; }
    void ViewComplete() { OnViewComplete.Raise(this); }
    bool IsPlaying() const { return mIsPlaying; }
    UIIntroComicsPart* Part() const;

    void Show(Host::Object* sender) override;
    void Deactivate() override;
    void OnInputActionStarted(Input::InputAction actions) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    virtual void OnShowNewSlide(int) {}
    virtual void InnerShowLastSlide() {}

    bool mIsPlaying = false;
    bool mNextSlideUserClick = false;
};

} // namespace Assets::Scripts::Core::UI
