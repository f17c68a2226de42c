#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Effects {

class AudioSourceExtended;

// The speech bubble of a speaking object: while a line is spoken it pulses its element once per word (higher
// for longer words) and plays its babble in the same rhythm. The line itself shows in the speech window.
// At rest it has scale 1 and no per-frame work.
class BubbleSpeakEffect : public Host::SceneComponent {
public:
    // Raised once per late frame while the bubble runs.
    Nodus::Event<> OnUpdate;

    // Template-set: the largest extra scale of a pulse, the element scaled, words per second, and the talk
    // sound, a loop of babble (none: the bubble pulses without a sound).
    float ScaleValue = 0.05f;
    Host::Transform* Root = nullptr;
    float TalkSpeed = 3.0f;
    AudioSourceExtended* Talk = nullptr;

    // Pulses the words of the line from the start, in TalkSpeed words per second, replacing a line that
    // runs. A line without letters, a TalkSpeed of 0 or less or a talk clip without length pulses nothing
    // and stays silent.
    void Activate(const std::string& text);
    // Ends the line at once: the element back at scale 1, the talk sound stopped.
    void Stop();

    // The last line given, how many lines were given, the pulse curve over the line's normalised time and
    // the line's length in seconds.
    const std::string& Text() const { return mText; }
    int Activations() const { return mActivations; }
    const Host::AnimationCurve& Curve() const { return mCurve; }
    float Duration() const { return mTime; }

    // The bubble of a cut-scene double: a holder "SpeakEffectClone_<owner>" under the anchor, the template's
    // copy in it pulsing the root, and a copy of the template's talk sound of its own.
    static BubbleSpeakEffect* MakeInstance(const BubbleSpeakEffect& reference, Host::Transform& anchor,
                                           const std::string& ownerName, Host::Transform* root);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Host::AnimationCurve mCurve;
    float mTimer = 0.0f;
    float mTime = 0.0f;
    std::string mText;
    int mActivations = 0;
    // Scratch of Activate, kept for the next line.
    std::vector<int> mWordLengths;
    std::vector<Host::Keyframe> mKeys;
};

} // namespace Assets::Scripts::Effects
