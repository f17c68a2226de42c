/*
 * Declares the sprite and color fields to the class table by name, with Renderer as the second
 * class argument.
 */
#include "host/render/SpriteRenderer.h"

#include "host/content/ClassTableFields.h"
#include "host/render/Sprite.h"

namespace Host {

void SpriteRenderer::Declare(ClassTable& table) {
    table.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color);
}

} // namespace Host
