#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <string>
#include <vector>

namespace Assets::Scripts::DevTools {

// The destruction effects activated in play, one line each in order of activation: "effect <class> <object
// path>: <name> <value>, ..." with the values at the end of play, or as they were when the effect's object
// went, then ending ", gone at <t>". Each section has its own list.
class EffectsReport final : public IRunReport {
public:
    // The line's values of an effect of a class it knows, and its class name; false for any other component
    // or one not yet activated.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);

    void SectionStart(RunContext& run, const RunSection& section) override;
    void Frame(RunContext& run) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    struct Entry {
        Host::Ref<Host::SceneComponent> Effect;
        const Host::SceneComponent* Seen = nullptr;
        std::string Class;
        std::string Path;
        std::string Values;
        std::string GoneAt;
    };

    void Refresh(RunContext& run);
    void Track(const Host::SceneComponent& component);

    std::vector<Entry> mEntries;
    bool mFollowing = false;
};

} // namespace Assets::Scripts::DevTools
