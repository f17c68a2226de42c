#include "game/core/ui/levelselect/LevelPreviewGenerator.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

#include <string>

namespace Assets::Scripts::Core::UI {

void LevelPreviewGenerator::Declare(ClassTable& table) {
    table.Class<LevelPreviewGenerator>(std::string(ClassName))
        .Field("PrimingBorderSize", &LevelPreviewGenerator::PrimingBorderSize);
}

} // namespace Assets::Scripts::Core::UI
