#pragma once

#include "game/core/ui/UIHeroInteraction.h"
#include "nodus/base/Event.h"

namespace Assets::Scripts::Core::Gameplay {
class HeroLevelStatistics;
}

namespace Assets::Scripts::Core::UI {

class UIButton;

// The results screen of a completed level: the run's statistics, and the player's choice of Home or Repeat,
// which whoever showed it acts on.
class UIGameSuccessPanel : public UIHeroInteraction, public virtual Gameplay::IResultsScreen {
public:
    Nodus::Event<UIGameSuccessPanel*> OnHomeClick;
    Nodus::Event<UIGameSuccessPanel*> OnRepeatClick;

    Nodus::Event<UIGameSuccessPanel*>& HomeClickEvent() override { return OnHomeClick; }
    Nodus::Event<UIGameSuccessPanel*>& RepeatClickEvent() override { return OnRepeatClick; }

    // Template-set.
    UIButton* HomeBtn = nullptr;
    UIButton* RepeatBtn = nullptr;

    // Takes the statistics of the owner level's results block; without one (logged) it has none.
    void Show(Host::Object* sender) override;
    // None until shown.
    const Gameplay::HeroLevelStatistics* Statistics() const { return mStatistics; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    const Gameplay::HeroLevelStatistics* mStatistics = nullptr;
};

} // namespace Assets::Scripts::Core::UI
