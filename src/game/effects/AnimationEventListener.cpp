/*
 * Passes a clip event's text to the followers of OnInvoke, with this listener as sender so that a
 * shared handler can tell listeners apart.
 */
#include "game/effects/AnimationEventListener.h"

#include "game/common/classes/ClassTable.h"

namespace Assets::Scripts::Effects {

void AnimationEventListener::Invoke(std::string_view text) {
    if (!OnInvoke.Empty()) OnInvoke.Raise(this, text);
}

void AnimationEventListener::Declare(ClassTable& table) {
    table.Class<AnimationEventListener>("AnimationEventListener")
        .Operation("Invoke", &AnimationEventListener::Invoke);
}

} // namespace Assets::Scripts::Effects
