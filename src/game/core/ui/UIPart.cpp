#include "game/core/ui/UIPart.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Core::UI {

void UIPart::Register(Host::TypeRegistry& types) {
    types.Register<UIPart>("UIPart");
}

} // namespace Assets::Scripts::Core::UI
