#include "game/effects/ComponentWithColorGroup.h"

#include <array>

namespace Assets::Scripts::Effects {

Host::Color ComponentWithColorGroup::ToColor(Core::Gameplay::ColorGroup group) {
    static constexpr std::array<Host::Color, 10> Colors{{
        {1.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.5f, 0.0f, 1.0f},
        {1.0f, 0.92f, 0.016f, 1.0f},
        {0.0f, 0.6f, 0.0f, 1.0f},
        {0.5f, 1.0f, 0.5f, 1.0f},
        {0.4f, 0.8f, 1.0f, 1.0f},
        {0.0f, 0.0f, 1.0f, 1.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f},
        {0.75f, 0.0f, 1.0f, 1.0f},
    }};
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(group));
    return index < Colors.size() ? Colors[index] : Host::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

} // namespace Assets::Scripts::Effects
