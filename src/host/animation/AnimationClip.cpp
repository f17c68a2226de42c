/*
 * Keeps a clip's events sorted by time and converts them to and from JSON. The declared property
 * sets them through SetEvents, so a list in content may come in any order, while AddEvent places a
 * single event into the sorted list.
 */
#include "host/animation/AnimationClip.h"

#include "host/content/ClassTableFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Host {

// A clip event in content: {"time": 0.5, "functionName": "Invoke", "stringParameter": "wave"}; the text is
// optional.
template <> struct FieldTraits<AnimationEvent> {
    static std::string TypeName() { return "AnimationEvent"; }
    static nlohmann::json ToJson(const AnimationEvent& e, References&) {
        return {{"time", e.time}, {"functionName", e.functionName}, {"stringParameter", e.stringParameter}};
    }
    static AnimationEvent FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object() || !j.contains("time") || !j.contains("functionName"))
            throw std::invalid_argument("expected {\"time\": t, \"functionName\": name}");
        AnimationEvent e;
        e.time = FieldTraits<float>::FromJson(j.at("time"), r);
        // NaN compares false with everything and would break the order that sorting and searching
        // rely on.
        if (!std::isfinite(e.time)) throw std::invalid_argument("expected a finite event time");
        e.functionName = FieldTraits<std::string>::FromJson(j.at("functionName"), r);
        if (j.contains("stringParameter"))
            e.stringParameter = FieldTraits<std::string>::FromJson(j.at("stringParameter"), r);
        return e;
    }
    static AnimationEvent Copy(const AnimationEvent& e, References&) { return e; }
};

void AnimationClip::AddEvent(AnimationEvent event) {
    // Finds the first event later than the new one: with events at 0.2, 0.5 and 0.8, another at
    // 0.5 goes in before 0.8, behind its equal.
    const auto at = std::upper_bound(mEvents.begin(), mEvents.end(), event.time,
                                     [](float time, const AnimationEvent& e) { return time < e.time; });
    mEvents.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    // Stable, so events of one time keep the order they were given in.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    mEvents = std::move(events);
}

// The setter sorts, which is why events are a property and not a plain field.
void AnimationClip::Declare(ClassTable& table) {
    table.Class<AnimationClip>("AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Property("events", &AnimationClip::events, &AnimationClip::SetEvents);
}

} // namespace Host
