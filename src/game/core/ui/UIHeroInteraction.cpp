/*
 * Keeps the owner a lent panel is given and offers it back as a level part.
 */
#include "game/core/ui/UIHeroInteraction.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/game/UILevelPart.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UIHeroInteraction::SetOwner(UILevelPart* part) {
    Owner = part;
}

UILevelPart* UIHeroInteraction::LevelPart() const {
    // The cast gives null both for no owner and for an owner of another kind.
    return dynamic_cast<UILevelPart*>(Owner);
}

void UIHeroInteraction::Declare(ClassTable& table) {
    table.Class<UIHeroInteraction, UIPanel>("UIHeroInteraction");
}

} // namespace Assets::Scripts::Core::UI
