/*
 * Enters the logo and comics interface classes into the class table in one call.
 */
#include "game/core/GameClasses.h"

#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "game/core/ui/comics/UIEndComicsStoryPanel.h"
#include "game/core/ui/comics/UIIntroComicsPart.h"
#include "game/core/ui/comics/UIIntroComicsPausePanel.h"
#include "game/core/ui/comics/UILogoPart.h"

namespace Assets::Scripts {

void DeclareUiComics(ClassTable& table) {
    using namespace Core::UI;
    UILogoPart::Declare(table);
    UILogoPanel::Declare(table);
    UIIntroComicsPart::Declare(table);
    // UIComicsStoryPanel goes in before the end and pause panels, and the part that owns story
    // panels before them all.
    UIComicsStoryPanel::Declare(table);
    UIEndComicsStoryPanel::Declare(table);
    UIIntroComicsPausePanel::Declare(table);
}

} // namespace Assets::Scripts
