#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "host/core/Fwd.h"
#include "nodus/base/GuidEx.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::UI {

class UIStaticTextLocalizator;

// The end slides: the player's totals, the easiest and hardest level, and on the last slide the rating
// button and the leaderboards. The restart button completes the view once the slides have been shown.
class UIEndComicsStoryPanel : public UIComicsStoryPanel {
public:
    // Template-set.
    UIButton* RestartBtn = nullptr;
    UIButton* RateUsBtn = nullptr;
    Host::Text* ElapsedTime = nullptr;
    Host::Text* LootFound = nullptr;
    Host::Text* SecretsFound = nullptr;
    Host::Text* NumberOfDeaths = nullptr;
    UIStaticTextLocalizator* ElementaryLevel = nullptr;
    UIStaticTextLocalizator* HardestLevel = nullptr;
    std::vector<Nodus::GuidEx> LevelsNotIncludedInResultStatistics;

    void Show(Host::Object* sender) override;

    // "{0:00} h {1:00} m {2:00} s" of the seconds, whole hours counting the days; "indefinite" without.
    static std::string ElapsedTimeText(std::optional<float> seconds);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnShowNewSlide(int index) override;
    void InnerShowLastSlide() override;

private:
    void FillLevels();
};

} // namespace Assets::Scripts::Core::UI
