/*
 * Gives the score label its placeholder and registers the three labels as template fields.
 */
#include "game/core/ui/layout/LevelResultMenu.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/TextMesh.h"

namespace Assets::Scripts::Core::UI {

void LevelResultMenu::Start() {
    // Replaces whatever the label held before Start, so a score has to be written afterwards.
    if (LevelScore != nullptr) LevelScore->text = "#####";
}

void LevelResultMenu::Declare(ClassTable& table) {
    table.Class<LevelResultMenu>("LevelResultMenu")
        .Field("LevelScore", &LevelResultMenu::LevelScore)
        .Field("BonusLabel", &LevelResultMenu::BonusLabel)
        .Field("TimeLabel", &LevelResultMenu::TimeLabel);
}

} // namespace Assets::Scripts::Core::UI
