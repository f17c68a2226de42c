#include "host/ui/Text.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Text::Declare(ClassTable& table) {
    table.Class<Text, Graphic>("Text")
        .Field("font", &Text::font)
        .Field("text", &Text::text);
}

} // namespace Host
