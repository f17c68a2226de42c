#pragma once

#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Host {

// A text drawn in the world by the mesh renderer beside it. Headless, it keeps the text, the size of its
// characters and their colour it was given.
class TextMesh : public SceneComponent {
public:
    std::string text;
    float characterSize = 1.0f;
    Color color = Color::white();

    static void Declare(ClassTable& table);
};

} // namespace Host
