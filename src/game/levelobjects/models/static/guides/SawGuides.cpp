/*
 * Registers the four saw guides in the class table under their class names, with Plain for the two
 * that add no ports and Cruciform or Terminating for the two that do.
 */
#include "game/levelobjects/models/static/guides/SawGuides.h"
#include "game/levelobjects/models/static/guides/GuideTable.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void StraightGuideOfSaw::Declare(ClassTable& table) {
    GuideTable::Plain<StraightGuideOfSaw>(table, "StraightGuideOfSaw");
}

void AngleGuideOfSaw::Declare(ClassTable& table) {
    GuideTable::Plain<AngleGuideOfSaw>(table, "AngleGuideOfSaw");
}

void CruciformGuideOfSaw::Declare(ClassTable& table) {
    GuideTable::Cruciform<CruciformGuideOfSaw>(table, "CruciformGuideOfSaw");
}

void TerminatingGuideOfSaw::Declare(ClassTable& table) {
    GuideTable::Terminating<TerminatingGuideOfSaw>(table, "TerminatingGuideOfSaw");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
