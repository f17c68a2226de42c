#include "host/ui/Text.h"

#include "host/content/TypeRegistry.h"

namespace Host {

void Text::Register(TypeRegistry& types) {
    types.Register<Text>("Text")
        .Field("font", &Text::font)
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget);
}

} // namespace Host
