/*
 * Sends symbols from one relay to another as particles and flashes a lamp at both ends. SendData
 * builds an effect between the two roots; the sender's Update then asks it for a symbol each
 * frame, and on success signals its own lamp and waves and queues a countdown in the receiver. The
 * receiver's own Update runs the countdowns and flashes its lamp as they end. Effect, receiver and
 * waves are held through Ref, so the code fetches the pointer and tests it before use.
 */
#include "game/effects/props/RoboSignalRetranslator.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/RoboSignalEffect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/core/Scene.h"
#include "host/particles/ParticleSystem.h"
#include "host/platform/Logger.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace Assets::Scripts::Effects {

namespace RoboSignalRetranslatorParts {

float Now() {
    return Host::Engine::Current().time().time();
}

} // namespace RoboSignalRetranslatorParts

void RoboSignalRetranslatorDataLamp::Awake() {
    // The renderer's own material, so relays sharing one do not flash together.
    if (auto* renderer = sceneObject().GetComponent<Host::Renderer>()) mMaterial = renderer->material();
    // Read before this lamp first colours the material, since a flash overwrites the colour it
    // must return to.
    if (mMaterial != nullptr) mIdleColor = mMaterial->color;
}

void RoboSignalRetranslatorDataLamp::DataSended(float lightTime) {
    ++mSends;
    Event(OperationType::Send, lightTime);
}

void RoboSignalRetranslatorDataLamp::DataReceive(float lightTime) {
    ++mReceives;
    Event(OperationType::Receive, lightTime);
}

// Starts a flash only when the last one is complete. During a flash the start time stays as it
// was, so a stream of symbols makes the lamp blink instead of holding it lit; the new operation
// shows when Update next picks a colour.
void RoboSignalRetranslatorDataLamp::Event(OperationType operation, float lightTime) {
    const float now = RoboSignalRetranslatorParts::Now();
    mLightOnTime = now + lightTime;
    mLastOperation = operation;
    if (mComplete) {
        mLastLightOnTime = now;
        SetColour(operation == OperationType::Send ? DataSendColor : DataReceiveColor);
    }
    mComplete = false;
}

void RoboSignalRetranslatorDataLamp::Update() {
    if (mComplete) return;
    const float t = RoboSignalRetranslatorParts::Now() - mLastLightOnTime;
    const float i = BlinkingInterval;
    // With an interval of 0.1, the colour set by Event stands until 0.05. From there to 0.1 the
    // remainder lies in the upper half and gives the latest operation's colour; from 0.1 to 0.15
    // it lies in the lower half and gives the idle colour.
    if (t > i / 2.0f) {
        const bool idle = std::fmod(t, i) < i / 2.0f;
        SetColour(idle ? mIdleColor : mLastOperation == OperationType::Send ? DataSendColor : DataReceiveColor);
    }
    // Comes last so that a long frame still ends idle: t = 0.17 leaves a remainder of 0.07, which
    // colours the lamp above, and this puts it back.
    if (t > 1.5f * i) {
        SetColour(mIdleColor);
        mComplete = true;
    }
}

Host::Color RoboSignalRetranslatorDataLamp::Colour() const {
    return mMaterial != nullptr ? mMaterial->color : mIdleColor;
}

void RoboSignalRetranslatorDataLamp::SetColour(const Host::Color& color) {
    if (mMaterial != nullptr) mMaterial->color = color;
}

void RoboSignalRetranslatorDataLamp::Declare(ClassTable& table) {
    table.Class<RoboSignalRetranslatorDataLamp>("RoboSignalRetranslatorDataLamp")
        .Field("DataSendColor", &RoboSignalRetranslatorDataLamp::DataSendColor)
        .Field("DataReceiveColor", &RoboSignalRetranslatorDataLamp::DataReceiveColor)
        .Field("BlinkingInterval", &RoboSignalRetranslatorDataLamp::BlinkingInterval);
}

void RoboSignalRetranslatorDataWaves::Start() {
    if (WavesTemplate == nullptr) return;
    Host::ParticleSystem* waves = Host::Instantiate(*WavesTemplate, &transform());
    // The instance is a child of this object, so zeroing its local place and rotation drops any
    // offset from the template and puts it on the relay.
    waves->transform().SetLocalPosition(Host::Vector3::zero());
    waves->transform().SetLocalRotation(Host::Quaternion::identity());
    mWavesInstance = waves;
}

void RoboSignalRetranslatorDataWaves::DataSended() {
    if (Host::ParticleSystem* waves = mWavesInstance.get()) waves->Emit(1);
}

void RoboSignalRetranslatorDataWaves::Declare(ClassTable& table) {
    table.Class<RoboSignalRetranslatorDataWaves>("RoboSignalRetranslatorDataWaves")
        .Field("WavesTemplate", &RoboSignalRetranslatorDataWaves::WavesTemplate);
}

void RoboSignalRetranslator::SendData(RoboSignalRetranslator* receiver, int count) {
    mReceiver = receiver;
    // The effect replaced is left to run out, which removes its object.
    if (RoboSignalEffect* previous = mRoboSignalEffect.get()) previous->CompleteEmit();
    mRoboSignalEffect = nullptr;
    // Tested after the old sending was stopped, so a call with a null receiver or a missing root
    // or template acts as a plain stop.
    if (SignalReceiverRoot == nullptr || SignalTemplate == nullptr || receiver == nullptr ||
        receiver->SignalReceiverRoot == nullptr)
        return;
    ++mSendings;
    // The effect gets an object of its own, so a later SendData can leave it to run out while a
    // new one starts.
    auto* effect = Host::SceneObject::Create("RoboSignal")->AddComponent<RoboSignalEffect>();
    effect->Create(*SignalReceiverRoot, *receiver->SignalReceiverRoot, *SignalTemplate, count);
    mRoboSignalEffect = effect;
}

void RoboSignalRetranslator::SendDataEvent(std::string_view text) {
    // The last space splits the text, so names may hold spaces: "Relay A 5" gives the name "Relay
    // A" and the count 5.
    const std::size_t space = text.find_last_of(' ');
    int count = 0;
    RoboSignalRetranslator* receiver = nullptr;
    if (space != std::string_view::npos) {
        const std::string_view digits = text.substr(space + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        const std::string_view name = text.substr(0, space);
        // Parsing must reach the end of the text, which refuses "5x"; a number too large for int
        // comes back as an error, and zero or less fails the last comparison.
        if (error == std::errc() && end == digits.data() + digits.size() && count > 0 &&
            sceneObject().scene() != nullptr)
            for (RoboSignalRetranslator* relay : sceneObject().scene()->FindComponents<RoboSignalRetranslator>())
                if (relay->sceneObject().name() == name) {
                    // With several relays of one name, the first that FindComponents returns is
                    // taken.
                    receiver = relay;
                    break;
                }
    }
    if (receiver == nullptr) {
        std::string message = "The relay '";
        message.append(sceneObject().name()).append("' cannot send \"").append(text).append("\": a relay's name and a count are wanted.");
        Host::LogWarning(message);
        return;
    }
    SendData(receiver, count);
}

void RoboSignalRetranslator::ReceiveData(RoboSignalRetranslator* sender, float travelTime) {
    // The sender's light time is copied now, because its effect may be replaced or gone by the
    // time the symbol arrives.
    mDatasToReceive.push_back({travelTime, sender != nullptr ? sender->LightTime() : 0.0f});
}

// The time a particle needs to travel its own size: 0.2 at speed 4 gives 0.05 seconds. The negated
// comparison turns away a NaN speed along with zero and negative ones, so the division is never by
// zero.
float RoboSignalRetranslator::LightTime() const {
    const RoboSignalEffect* effect = mRoboSignalEffect.get();
    if (effect == nullptr || !(effect->ParticleStartSpeed() > 0.0f)) return 0.0f;
    return effect->ParticleSize() / effect->ParticleStartSpeed();
}

void RoboSignalRetranslator::Update() {
    const float dt = Host::Engine::Current().time().deltaTime();
    if (RoboSignalEffect* effect = mRoboSignalEffect.get()) {
        // Yields at most one symbol a frame. A false result ends the sending, and CompleteEmit is
        // called again on later frames for as long as the effect lives and returns false.
        if (effect->ManualEmit(dt)) {
            ++mSymbolsSent;
            if (Lamp != nullptr) {
                Lamp->DataSended(LightTime());
                if (RoboSignalRetranslator* receiver = mReceiver.get())
                    receiver->ReceiveData(this, effect->ParticleLifeTime());
            }
            if (Waves != nullptr) Waves->DataSended();
        } else {
            effect->CompleteEmit();
        }
    }
    // Runs backwards so that an erase shifts only entries already handled; the entry's light time
    // is used before the erase, which invalidates the reference.
    for (std::size_t i = mDatasToReceive.size(); i-- > 0;) {
        DataToReceive& data = mDatasToReceive[i];
        // With 0.03 left and frames of 0.02, the first leaves 0.01 and the second delivers. A
        // symbol queued earlier in this same frame already loses this frame's time.
        if (data.RemainingTime - dt <= 0.0f) {
            ++mSymbolsReceived;
            if (Lamp != nullptr) Lamp->DataReceive(data.LightTime);
            mDatasToReceive.erase(mDatasToReceive.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            data.RemainingTime -= dt;
        }
    }
}

void RoboSignalRetranslator::OnDestroy() {
    // The effect lives on a separate object, so it is told to finish here; the relay's end alone
    // would not tell it.
    if (RoboSignalEffect* effect = mRoboSignalEffect.get()) effect->CompleteEmit();
}

void RoboSignalRetranslator::Declare(ClassTable& table) {
    table.Class<RoboSignalRetranslator>("RoboSignalRetranslator")
        .Field("SignalReceiverRoot", &RoboSignalRetranslator::SignalReceiverRoot)
        .Field("Lamp", &RoboSignalRetranslator::Lamp)
        .Field("Waves", &RoboSignalRetranslator::Waves)
        .Field("SignalTemplate", &RoboSignalRetranslator::SignalTemplate)
        .Operation("SendData", &RoboSignalRetranslator::SendDataEvent);
}

} // namespace Assets::Scripts::Effects
