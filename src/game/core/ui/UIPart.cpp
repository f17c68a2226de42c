#include "game/core/ui/UIPart.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Core::UI {

void UIPart::Declare(ClassTable& table) {
    table.Class<UIPart>("UIPart");
}

} // namespace Assets::Scripts::Core::UI
