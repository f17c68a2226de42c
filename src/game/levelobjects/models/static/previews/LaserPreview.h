#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/mobs/MobsFwd.h"
#include "game/levelobjects/models/static/previews/NpcPreview.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// The character preview of a laser turret, whose gun it first sets straight ahead.
class LaserPreview : public NpcPreview {
public:
    Mobs::LaserModel* Model = nullptr;

    // NullReferenceException without the turret.
    Host::Routine Preview(IPreviewScene& scene) override;

    static void Declare(ClassTable& table);
};

// Shows a device from the 45-degree sector and switches it on and off through its own ports.
class StaticPreviewWithOnOff : public Host::SceneComponent, public IPreviewModelMode {
public:
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    // NullReferenceException at a switch without its port.
    Host::Routine Preview(IPreviewScene& scene) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
