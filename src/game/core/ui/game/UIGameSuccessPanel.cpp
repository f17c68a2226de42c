#include "game/core/ui/game/UIGameSuccessPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "host/content/ClassTableFields.h"
#include "host/platform/Logger.h"

namespace Assets::Scripts::Core::UI {

void UIGameSuccessPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    if (HomeBtn != nullptr) HomeBtn->OnClick.Add([this](UIControl*) { OnHomeClick.Raise(this); });
    if (RepeatBtn != nullptr) RepeatBtn->OnClick.Add([this](UIControl*) { OnRepeatClick.Raise(this); });
}

void UIGameSuccessPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    const UILevelPart* part = LevelPart();
    Gameplay::Level* level = part != nullptr ? part->Target : nullptr;
    LevelObjects::Models::Actions::ResultsTableModel* results =
        level != nullptr ? level->GetResultsTableModel() : nullptr;
    // A level door lends the screen in any level: without a results block it shows empty counts, and the
    // choice still reaches whoever showed it.
    if (results == nullptr) {
        Host::LogWarning("The results screen was shown in a level without a results table; it shows no counts.");
        mStatistics = nullptr;
        return;
    }
    mStatistics = &results->Statistics();
}

void UIGameSuccessPanel::Declare(ClassTable& table) {
    table.Class<UIGameSuccessPanel, UIHeroInteraction>("UIGameSuccessPanel")
        .Field("HomeBtn", &UIGameSuccessPanel::HomeBtn)
        .Field("RepeatBtn", &UIGameSuccessPanel::RepeatBtn);
}

} // namespace Assets::Scripts::Core::UI
