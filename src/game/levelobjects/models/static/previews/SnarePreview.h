#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/static/previews/NpcPreview.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

class SnareModel;

// The character preview of a snare, which it arms every ChangeTime seconds.
class SnarePreview : public NpcPreview {
public:
    SnareModel* Model = nullptr;

    // NullReferenceException without the snare.
    Host::Routine Preview(IPreviewScene& scene) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
