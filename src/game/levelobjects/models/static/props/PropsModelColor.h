#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/static/props/PropsModel.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// A props piece of a colour group, which its views show.
class PropsModelColor : public PropsModel {
public:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;

    Core::Gameplay::ColorGroup GetColorGroup() const { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
