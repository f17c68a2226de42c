#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <string_view>

namespace Assets::Scripts::Effects {

// Beside a clip animation component: relays the clip events that name Invoke, with their text, to whoever
// follows OnInvoke.
class AnimationEventListener : public Host::SceneComponent {
public:
    Nodus::Event<AnimationEventListener*, std::string_view> OnInvoke;

    // Raises OnInvoke when someone follows it.
    void Invoke(std::string_view text);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
