#include "host/ui/Text.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Text::Declare(ClassTable& table) {
    table.Class<Text, Graphic>("Text")
        .Field("font", &Text::font)
        .Field("fontAsset", &Text::fontAsset)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("text", &Text::text);
}

} // namespace Host
