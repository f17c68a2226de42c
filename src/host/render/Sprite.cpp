/*
 * Fills new sprites made by code and declares rect and pixelsPerUnit to the class table; texture
 * and pivot stay undeclared.
 */
#include "host/render/Sprite.h"

#include "host/content/ClassTableFields.h"

namespace Host {

std::unique_ptr<Sprite> Sprite::Create(Texture* texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    // A bare pointer: the sprite neither owns the texture nor keeps it alive.
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void Sprite::Declare(ClassTable& table) {
    table.Class<Sprite>("Sprite").Field("rect", &Sprite::rect).Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

} // namespace Host
