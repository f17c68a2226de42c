#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Host {
class Material;
class ParticleSystem;
} // namespace Host

namespace Assets::Scripts::Effects {

class RoboSignalEffect;

// A relay's data lamp: it flashes green for a symbol sent and yellow for one received. A flash shows its
// colour for one interval and ends at 1.5 intervals; an event during a flash only recolours the rest of it.
class RoboSignalRetranslatorDataLamp : public Host::SceneComponent {
public:
    enum class OperationType : std::int32_t { Send = 0, Receive = 1 };

    // Editor-set.
    Host::Color DataSendColor{0.0f, 1.0f, 0.0f, 1.0f};
    Host::Color DataReceiveColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float BlinkingInterval = 0.1f;

    void DataSended(float lightTime);
    void DataReceive(float lightTime);

    // The lamp's colour now; the idle colour without a renderer.
    Host::Color Colour() const;
    Host::Color IdleColor() const { return mIdleColor; }
    bool Flashing() const { return !mComplete; }
    OperationType LastOperation() const { return mLastOperation; }
    // The latest event's time plus its light time; recorded only, a flash always runs its 1.5 intervals.
    float LightOnTime() const { return mLightOnTime; }
    int Sends() const { return mSends; }
    int Receives() const { return mReceives; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    void Event(OperationType operation, float lightTime);
    void SetColour(const Host::Color& color);

    Host::Color mIdleColor = Host::Color::white();
    float mLastLightOnTime = 0.0f;
    float mLightOnTime = 0.0f;
    bool mComplete = false;
    Host::Material* mMaterial = nullptr;
    OperationType mLastOperation = OperationType::Send;
    int mSends = 0;
    int mReceives = 0;
};

// The ring of waves a relay sends with each symbol.
class RoboSignalRetranslatorDataWaves : public Host::SceneComponent {
public:
    // Editor-set.
    Host::ParticleSystem* WavesTemplate = nullptr;

    void DataSended();
    Host::ParticleSystem* Instance() const { return mWavesInstance.get(); }

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    Host::Ref<Host::ParticleSystem> mWavesInstance;
};

// A radio relay of the room art: content calls SendData, and the symbols fly as a robot signal to the
// receiving relay, whose lamp flashes as each arrives. Receivers are held weakly: one gone gets nothing.
class RoboSignalRetranslator : public Host::SceneComponent {
public:
    // Editor-set.
    Host::Transform* SignalReceiverRoot = nullptr;
    RoboSignalRetranslatorDataLamp* Lamp = nullptr;
    RoboSignalRetranslatorDataWaves* Waves = nullptr;
    Host::SceneObject* SignalTemplate = nullptr;

    // Replaces the sending under way, whose effect then runs out.
    void SendData(RoboSignalRetranslator* receiver, int count);
    // The clip-event form: "<receiver> <count>", the receiver named by its object in this relay's scene. A
    // text that names no relay or no count is logged and sends nothing.
    void SendDataEvent(std::string_view text);
    // One symbol on its way here, arriving in travelTime seconds.
    void ReceiveData(RoboSignalRetranslator* sender, float travelTime);

    RoboSignalEffect* Effect() const { return mRoboSignalEffect.get(); }
    RoboSignalRetranslator* Receiver() const { return mReceiver.get(); }
    int Sendings() const { return mSendings; }
    int SymbolsSent() const { return mSymbolsSent; }
    int SymbolsReceived() const { return mSymbolsReceived; }
    int SymbolsOnTheirWay() const { return static_cast<int>(mDatasToReceive.size()); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // A symbol on its way here: its seconds to go and the sender's flash length when it left.
    struct DataToReceive {
        float RemainingTime = 0.0f;
        float LightTime = 0.0f;
    };

    float LightTime() const;

    Host::Ref<RoboSignalEffect> mRoboSignalEffect;
    Host::Ref<RoboSignalRetranslator> mReceiver;
    std::vector<DataToReceive> mDatasToReceive;
    int mSendings = 0;
    int mSymbolsSent = 0;
    int mSymbolsReceived = 0;
};

} // namespace Assets::Scripts::Effects
