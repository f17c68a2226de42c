#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

class ColorSetter;

// A part that belongs to a colour group, and the fixed colours of the groups that coloured objects and
// icons are tinted with. The component only keeps its group: a change tints nothing by itself.
class ComponentWithColorGroup : public Host::SceneComponent, public LevelObjects::Models::Common::ISecondary {
public:
    Effects::ColorSetter* ColorSetter = nullptr;

    // White for a value outside the groups.
    static Host::Color ToColor(Core::Gameplay::ColorGroup group);

    Core::Gameplay::ColorGroup ColorGroup() const { return mColorGroup; }
    void ChangeColorGroup(Core::Gameplay::ColorGroup group) { mColorGroup = group; }
    void MarkDirtyColor() {}

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
};

} // namespace Assets::Scripts::Effects
