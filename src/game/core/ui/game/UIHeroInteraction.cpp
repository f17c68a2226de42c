/*
 * Reaches the level's interface part from a panel's owner by a checked cast, giving null when the
 * owner is unset or of another kind.
 */
#include "game/core/ui/game/UIHeroInteraction.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/game/UILevelPart.h"

namespace Assets::Scripts::Core::UI {

UILevelPart* UIHeroInteraction::LevelPart() const {
    return dynamic_cast<UILevelPart*>(Owner);
}

void UIHeroInteraction::Declare(ClassTable& table) {
    table.Class<UIHeroInteraction, UIPanel>("UIHeroInteraction");
}

} // namespace Assets::Scripts::Core::UI
