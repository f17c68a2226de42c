#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIPart.h"

namespace Assets::Scripts::Core {
class ComicsLevel;
}

namespace Assets::Scripts::Core::UI {

class UIComicsStoryPanel;
class UIIntroComicsPausePanel;

// The interface of a story-slide level: the slides and their pause panel.
class UIIntroComicsPart : public UIPart {
public:
    ComicsLevel* Target = nullptr;
    // Template-set.
    UIIntroComicsPausePanel* PausePanel = nullptr;
    UIComicsStoryPanel* StoryPanel = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
