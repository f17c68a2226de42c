/*
 * Holds a bare pointer to a sprite it does not own, null until set, and a tint starting at white.
 */
#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/render/Renderer.h"

namespace Host {

class Sprite;

// Draws a sprite, tinted.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite = nullptr;
    Color color = Color::white();

    static void Declare(ClassTable& table);
};

} // namespace Host
