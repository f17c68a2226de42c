#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class RuntimeAnimatorController;

// The clock an Animator runs on: the scaled frame time, or the unscaled one, so it runs while play is paused.
enum class AnimatorUpdateMode : std::int32_t { Normal = 0, UnscaledTime = 1 };

// Drives a figure by a state machine of content, steered by named parameters. Headless, it keeps what it
// was told: the bool parameters, the machine (or override set) it plays, and how long it has run; switched
// off, it stands still.
class Animator : public SceneComponent {
public:
    // The machine played: an override set over a machine, or none.
    RuntimeAnimatorController* runtimeAnimatorController = nullptr;
    // The rate the machine runs at.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // A parameter never set reads false.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Seconds the machine has run: the frame times of its clock times speed, while enabled, and the advances.
    float playbackTime() const { return mPlaybackTime; }
    // Moves the machine on by the seconds at once, times speed, as a frame of that length would.
    void Update(float deltaTime);
    // What plays where the machine names the clip: the override set's clip, else the clip itself.
    const AnimationClip* ClipFor(const AnimationClip* clip) const;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    struct BoolParameter {
        std::string Name;
        bool Value = false;
    };

    std::vector<BoolParameter> mBools;
    float mPlaybackTime = 0.0f;
};

} // namespace Host
