/*
 * Turns a line of text into a curve with one pulse per word and drives a transform's scale and a
 * talk sound's volume and pitch from it. Activate measures the words, builds the curve over the
 * time 0 to 1, starts the sound and switches the component on. LateUpdate then walks the timer
 * along the curve and switches the component off at the end, which Stop can do earlier.
 */
#include "game/effects/BubbleSpeakEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/AudioSourceExtended.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/time/Time.h"
#include "nodus/conversion/Utf16.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Assets::Scripts::Effects {

void BubbleSpeakEffect::Awake() {
    // A line given before the bubble woke keeps running.
    if (mActivations == 0) SetEnabled(false);
}

void BubbleSpeakEffect::Activate(const std::string& text) {
    mText = text;
    ++mActivations;

    // The words are the pieces between blanks, empty ones included; lengths count UTF-16 units.
    mWordLengths.clear();
    int length = 0;
    int word = 0;
    Nodus::Conversion::ForEachUtf16Unit(text, [&](char16_t unit) {
        ++length;
        if (unit == u' ') {
            mWordLengths.push_back(word);
            word = 0;
        } else {
            ++word;
        }
    });
    // The last word has no blank after it, so it is added here. This also gives an empty text one
    // entry of 0, so the maximum below never runs over an empty list.
    mWordLengths.push_back(word);
    const int longest = *std::max_element(mWordLengths.begin(), mWordLengths.end());

    const Host::AudioClip* clip = Talk != nullptr ? Talk->Clip() : nullptr;
    const float clipLength = clip != nullptr ? clip->length : 0.0f;
    // The longest word, the speed and the clip length all serve as divisors further down, so none
    // may be 0. The negated comparisons turn away NaN as well.
    if (longest == 0 || !(TalkSpeed > 0.0f) || !std::isfinite(TalkSpeed) || (Talk != nullptr && !(clipLength > 0.0f))) {
        Stop();
        return;
    }

    const auto total = static_cast<float>(length);
    mKeys.clear();
    int before = 0;
    // Each word gets a peak at its start and a zero 0.3 of its own share later. For "ab abcd" the
    // total is 7 and the longest word 4: the first word peaks at 0 with height 0.5 and is down at
    // 0.086, the second peaks at 2 / 7 = 0.286 with height 1 and is down at 0.457.
    for (const int letters : mWordLengths) {
        const float start = static_cast<float>(before) / total;
        mKeys.push_back({start, static_cast<float>(letters) / static_cast<float>(longest)});
        mKeys.push_back({start + 0.3f * static_cast<float>(letters) / total, 0.0f});
        before += letters;
    }
    mCurve.SetKeys(mKeys);

    const auto words = static_cast<float>(mWordLengths.size());
    // Only the number of words sets the length: 6 words at a speed of 3 take 2 seconds.
    mTime = words / TalkSpeed;
    mTimer = 0.0f;
    SetEnabled(true);

    if (Talk == nullptr) return;
    // Lines of different lengths start at different places of the babble loop.
    const float at = std::fmod(words, clipLength) / clipLength * static_cast<float>(clip->samples());
    // Five words on a 2 second clip leave a remainder of 1, so the sound starts half way through
    // its samples. Converting a float beyond the int range is undefined, hence the cap; the limit
    // itself rounds up to 2^31 as a float, so the test must be strictly less.
    const float most = static_cast<float>(std::numeric_limits<int>::max());
    // The source needs no null check: the clip has a length above 0 here, and Clip gives none
    // without a source.
    Talk->Source()->SetTimeSamples(at < most ? static_cast<int>(at) : std::numeric_limits<int>::max());
    Talk->Play(0.0f, 0.0f);
}

void BubbleSpeakEffect::LateUpdate() {
    mTimer += Host::Engine::Current().time().deltaTime();
    // Activate sets mTime above 0 before it switches the component on, so this division is
    // defined.
    const float t = mTimer / mTime;
    const float scale = 1.0f + ScaleValue * mCurve.Evaluate(t);
    if (Talk != nullptr) {
        Talk->SetVolumeScale(scale);
        Talk->SetPitchScale(scale);
    }
    if (Root != nullptr) Root->SetLocalScale({scale, scale, scale});
    // Raised after the new scale is written and before the end test, so in the last frame too
    // listeners run before the element returns to scale 1.
    OnUpdate.Raise();
    if (t >= 1.0f) {
        if (Root != nullptr) Root->SetLocalScale({1.0f, 1.0f, 1.0f});
        SetEnabled(false);
        if (Talk != nullptr) Talk->Stop(0.0f, 0.0f);
    }
}

void BubbleSpeakEffect::Stop() {
    SetEnabled(false);
    if (Root != nullptr) Root->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Talk != nullptr) Talk->Stop(0.0f, 0.0f);
}

// The holder sits at the anchor's origin without a turn of its own, and both copies go under it.
// Talk is pointed at its own copy, so the volume, pitch and stops of this bubble do not act on the
// template's sound.
BubbleSpeakEffect* BubbleSpeakEffect::MakeInstance(const BubbleSpeakEffect& reference,
                                                   Host::Transform& anchor, const std::string& ownerName,
                                                   Host::Transform* root) {
    Host::SceneObject* holder = Host::SceneObject::Create("SpeakEffectClone_" + ownerName, &anchor);
    holder->transform().SetLocalPosition(Host::Vector3::zero());
    holder->transform().SetLocalRotation(Host::Quaternion::identity());
    BubbleSpeakEffect* made = Host::Instantiate(reference, &holder->transform());
    made->Root = root;
    if (const AudioSourceExtended* talk = reference.Talk)
        made->Talk = Host::Instantiate(*talk, &holder->transform());
    return made;
}

void BubbleSpeakEffect::Declare(ClassTable& table) {
    table.Class<BubbleSpeakEffect>("BubbleSpeakEffect")
        .Field("ScaleValue", &BubbleSpeakEffect::ScaleValue)
        .Field("Root", &BubbleSpeakEffect::Root)
        .Field("TalkSpeed", &BubbleSpeakEffect::TalkSpeed)
        .Field("Talk", &BubbleSpeakEffect::Talk);
}

} // namespace Assets::Scripts::Effects
