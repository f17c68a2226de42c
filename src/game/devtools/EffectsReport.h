#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

// A component a record follows: its line's class and values as last seen, and the moment its object went.
struct RecordedComponent {
    Host::Ref<Host::SceneComponent> Component;
    const Host::SceneComponent* Seen = nullptr;
    std::string Class;
    std::string Path;
    std::string Values;
    std::string GoneAt;
};

using DescribeRecorded = bool (*)(const Host::SceneComponent&, std::string&, std::string&);

// Takes up the values of the components followed and marks those gone at the moment given.
void RefreshRecorded(std::vector<RecordedComponent>& entries, const std::string& now, DescribeRecorded describe);
// Follows the component from now on, once, if it has a line.
void TrackRecorded(std::vector<RecordedComponent>& entries, const Host::SceneComponent& component,
                   DescribeRecorded describe);
// "<kind> <class> <object path>: <values>[, gone at <t>]", one line each.
void PrintRecorded(std::ostream& out, const char* kind, const std::vector<RecordedComponent>& entries);

// The effects activated in a scene (destruction looks and the small effects), in order of activation, with their values as last seen
// and the moment their object went.
class EffectRecords {
public:
    // The line's values of an effect of a class it knows, and its class name; false for any other component
    // or one not yet activated.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);

    // Takes up the values of the effects followed, marks those gone at the moment given, then follows the
    // scene's effects activated since.
    void Refresh(const Host::Scene* scene, const std::string& now);
    // "effect <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() { mEntries.clear(); }

private:
    std::vector<RecordedComponent> mEntries;
};

// The door, gate and device views enabled in a scene, in scene order, with their values as last seen and the
// moment their object went.
class ViewRecords {
public:
    // The line's values of a view of a kind it knows, and its class name; false for any other component.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);

    void Refresh(const Host::Scene* scene, const std::string& now);
    // "view <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() { mEntries.clear(); }

private:
    std::vector<RecordedComponent> mEntries;
};

// The destruction effects activated in play, in the presentation section: each section has its own records,
// taken up every frame and printed as the level is left.
class EffectsReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void Frame(RunContext& run) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    void Refresh(RunContext& run);

    EffectRecords mRecords;
    ViewRecords mViews;
    bool mFollowing = false;
};

} // namespace Assets::Scripts::DevTools
