#include "host/render/Sprite.h"

#include "host/content/ClassTableFields.h"

namespace Host {

void Sprite::Declare(ClassTable& table) {
    table.Class<Sprite>("Sprite").Field("rect", &Sprite::rect).Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

} // namespace Host
