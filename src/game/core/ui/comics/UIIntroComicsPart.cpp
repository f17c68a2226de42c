#include "game/core/ui/comics/UIIntroComicsPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "game/core/ui/comics/UIIntroComicsPausePanel.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIIntroComicsPart::Declare(ClassTable& table) {
    table.Class<UIIntroComicsPart, UIPart>("UIIntroComicsPart")
        .Field("PausePanel", &UIIntroComicsPart::PausePanel)
        .Field("StoryPanel", &UIIntroComicsPart::StoryPanel);
}

} // namespace Assets::Scripts::Core::UI
