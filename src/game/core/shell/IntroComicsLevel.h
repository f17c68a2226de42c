#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/shell/ComicsLevel.h"

namespace Assets::Scripts::Core {

// The intro slides: viewed to the end, they complete their quest and open the first intro level.
class IntroComicsLevel : public ComicsLevel {
public:
    void ManualAwake() override;
    void OnViewComplete(UI::UIComicsStoryPanel* panel) override;

    static void Declare(ClassTable& table);
};

// The end slides: the last achievements on the way, viewed once per saved game; their restart clears the
// saved game and starts the story again.
class EndComicsLevel : public ComicsLevel {
public:
    void ManualAwake() override;
    void OnViewComplete(UI::UIComicsStoryPanel* panel) override;

    static void Declare(ClassTable& table);

private:
    void OnSlideShow(int index);
};

} // namespace Assets::Scripts::Core
