/*
 * Runs the two slide-show levels, one at the start of the story and one at its end. In each,
 * ManualAwake starts the panel's viewing routine, and OnViewComplete updates the progress or the
 * saved data before it loads the next level through the level services. The end level also listens
 * to slide changes, so its quests are completed during the show, and the viewed mark set there
 * changes what its ManualAwake does later.
 */
#include "game/core/shell/IntroComicsLevel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core {

namespace Progress = CMDefines::Progress;

namespace {

void LoadNext(const Gameplay::LevelServices& services, const Nodus::GuidEx& level) {
    if (!services.LoadLevel) throw Nodus::InvalidOperationException("The level cannot load another level.");
    services.LoadLevel(level);
}

} // namespace

void IntroComicsLevel::ManualAwake() {
    ComicsLevel::ManualAwake();
    StartRoutine(StoryPanel().ViewProcess());
}

void IntroComicsLevel::OnViewComplete(UI::UIComicsStoryPanel*) {
    GameContext::Current().Progress().CompleteQuest(Progress::IntroComics::Complete);
    LoadNext(Services(), Progress::Intro::IntroLevel1Id);
}

void IntroComicsLevel::Declare(ClassTable& table) {
    table.Class<IntroComicsLevel, ComicsLevel>("IntroComicsLevel");
}

void EndComicsLevel::ManualAwake() {
    ComicsLevel::ManualAwake();
    UI::UIComicsStoryPanel& story = StoryPanel();
    // Once the slides have been viewed only the last one is shown: no viewing routine runs and no
    // handler is attached, so no quest is completed again from here.
    if (GameContext::Current().Progress().IsQuestCompleted(Progress::Part3::ComputingNode::ComicsViewed)) {
        story.ShowLastSlide();
        return;
    }
    StartRoutine(story.ViewProcess());
    // Subscribed after the first slide is up: the handler first hears slide 1.
    story.OnSlideShow.Add([this](int index) { OnSlideShow(index); });
}

void EndComicsLevel::OnSlideShow(int index) {
    if (index == 1) {
        GameContext::Current().Progress().CompleteQuest(Progress::Achievements::Samurai);
        GameContext::Current().Progress().UpdateAchievementOfMaster();
    }
    // With 5 slides the mark is set at index 4. The size is cast to int before the subtraction, so
    // an empty list gives -1 and not a huge unsigned number.
    if (index >= static_cast<int>(StoryPanel().Slides.size()) - 1)
        GameContext::Current().Progress().CompleteQuest(Progress::Part3::ComputingNode::ComicsViewed);
}

void EndComicsLevel::OnViewComplete(UI::UIComicsStoryPanel*) {
    if (ApplicationController* application = ApplicationController::Instance()) application->ClearSavedGameData();
    LoadNext(Services(), Progress::IntroComics::ComicsLevelId);
}

void EndComicsLevel::Declare(ClassTable& table) {
    table.Class<EndComicsLevel, ComicsLevel>("EndComicsLevel");
}

} // namespace Assets::Scripts::Core
