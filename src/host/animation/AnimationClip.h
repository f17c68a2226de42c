#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Host {

// A point of a clip at which the animation calls the operation functionName, with stringParameter, on every
// component beside it that declares one of that name (ClassBuilderBase::Operation).
struct AnimationEvent {
    // Seconds into the clip.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;

    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

// What a clip does past its end: the host's animation wraps a Loop clip round to its other end, holds a
// ClampForever clip playing at the end it reached, and plays every other mode once through, holding the frame
// it ended on.
enum class WrapMode : std::int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A clip of keyed animation. Headless, it has no curves: only its name, length and events count.
class AnimationClip : public Asset {
public:
    // Seconds.
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;

    // In time order; events of one time in the order they were added.
    const std::vector<AnimationEvent>& events() const { return mEvents; }
    // Editable while the clip plays: a change counts from the animation's next advance.
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

    static void Declare(ClassTable& table);

private:
    std::vector<AnimationEvent> mEvents;
};

} // namespace Host
