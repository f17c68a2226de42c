/*
 * Registers the five platform guides in the class table under their class names, through the
 * GuideTable helper that fits the kind: Plain for the straight and corner guides, which add no
 * ports, and Cruciform, Terminating or Trap for the three that do.
 */
#include "game/levelobjects/models/static/guides/PlatformGuides.h"
#include "game/levelobjects/models/static/guides/GuideTable.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

void StraightGuideOfPlatform::Declare(ClassTable& table) {
    GuideTable::Plain<StraightGuideOfPlatform>(table, "StraightGuideOfPlatform");
}

void AngleGuideOfPlatform::Declare(ClassTable& table) {
    GuideTable::Plain<AngleGuideOfPlatform>(table, "AngleGuideOfPlatform");
}

void CruciformGuideOfPlatform::Declare(ClassTable& table) {
    GuideTable::Cruciform<CruciformGuideOfPlatform>(table, "CruciformGuideOfPlatform");
}

void TerminatingGuideOfPlatform::Declare(ClassTable& table) {
    GuideTable::Terminating<TerminatingGuideOfPlatform>(table, "TerminatingGuideOfPlatform");
}

void TrapGuideOfPlatform::Declare(ClassTable& table) {
    GuideTable::Trap<TrapGuideOfPlatform>(table, "TrapGuideOfPlatform");
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
