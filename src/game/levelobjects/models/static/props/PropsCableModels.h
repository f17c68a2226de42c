#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/levelobjects/models/static/props/PropsModel.h"

#include <cstdint>

namespace Assets::Scripts::LevelObjects::Models::Static {

enum class PropsCableCoreType : std::int32_t { Single = 0, Two = 1, Three = 2 };

enum class PropsCableConnectorOffsetType : std::int32_t { Normal = 0, Over = 1 };

// A piece of cable laid along the walls; its views draw the cores in its colour.
class PropsCableModel : public PropsModel {
public:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    PropsCableCoreType mCoreType = PropsCableCoreType::Single;

    void SetColorGroup(Core::Gameplay::ColorGroup group);
    void SetPropsCableCoreType(PropsCableCoreType type);

    static void Declare(ClassTable& table);
};

// Where a cable enters a device or a wall.
class PropsCableConnectorModel : public PropsModel {
public:
    PropsCableConnectorOffsetType mOffsetType = PropsCableConnectorOffsetType::Normal;
    PropsCableCoreType mCoreType = PropsCableCoreType::Single;

    void SetPropsWireConnectorOffsetType(PropsCableConnectorOffsetType type);
    void SetPropsCableCoreType(PropsCableCoreType type);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
