#include "host/ui/Text.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Text::Declare(ClassTable& table) {
    table.Class<Text>("Text")
        .Field("font", &Text::font)
        .Field("text", &Text::text)
        .Field("color", &Text::color)
        .Field("raycastTarget", &Text::raycastTarget);
}

} // namespace Host
