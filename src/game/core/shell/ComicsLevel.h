#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/BaseLevel.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Core::UI {
class UIComicsStoryPanel;
class UIIntroComicsPart;
}

namespace Assets::Scripts::Core {

// A level of story slides: its interface part, its music, and the story panel shown.
class ComicsLevel : public Gameplay::BaseLevel {
public:
    // Editor-set.
    UI::UIIntroComicsPart* UITemplate = nullptr;

    void ManualAwake() override;
    void ManualDestroy() override;
    virtual void OnViewComplete(UI::UIComicsStoryPanel* panel);

    UI::UIIntroComicsPart* UIPart() const { return mUIComicsPart.get(); }
    // The part's story panel; InvalidOperationException without one.
    UI::UIComicsStoryPanel& StoryPanel() const;

    static void Declare(ClassTable& table);

private:
    Host::Ref<UI::UIIntroComicsPart> mUIComicsPart;
    Nodus::Subscription mViewComplete;
};

} // namespace Assets::Scripts::Core
