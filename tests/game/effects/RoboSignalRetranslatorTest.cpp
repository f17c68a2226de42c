#include "EffectsFixture.h"

#include "game/effects/RoboSignalEffect.h"
#include "game/effects/props/RoboSignalRetranslator.h"
#include "host/core/Lifecycle.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::RoboSignalEffect;
using Assets::Scripts::Effects::RoboSignalRetranslator;
using Lamp = Assets::Scripts::Effects::RoboSignalRetranslatorDataLamp;
using Assets::Scripts::Effects::RoboSignalRetranslatorDataWaves;

const Host::Color Idle{0.3f, 0.3f, 0.3f, 1.0f};

// Relays A at the origin and B 4 units along X, each with a lamp on a grey material; symbols fly at 2 units a
// second and are 0.5 long, so each takes 2 s; frames of 0.1 s unless a test says otherwise.
class RelayTest : public EffectsTest {
protected:
    Host::Material grey;
    Host::SceneObject* signalTemplate = Host::SceneObject::Create("Signal");
    Host::SceneObject* wavesTemplate = Host::SceneObject::Create("Waves");

    RelayTest() {
        grey.color = Idle;
        auto* particles = signalTemplate->AddComponent<Host::ParticleSystem>();
        particles->playOnAwake = false;
        particles->emissionRate = 0.0f;
        particles->startSpeed = 2.0f;
        particles->startSize = 0.5f;
        auto* waves = wavesTemplate->AddComponent<Host::ParticleSystem>();
        waves->playOnAwake = false;
        waves->emissionRate = 0.0f;
        waves->startLifetime = Host::MinMaxCurve(100.0f);
        engine.loop().SetFrameLength(0.1f);
        // Later than any flash, so a new lamp settles in its first frame.
        RunFrames(3);
    }

    Lamp* MakeLamp(Host::SceneObject& owner) {
        Host::SceneObject* object = Host::SceneObject::Create("Lamp", &owner.transform());
        object->AddComponent<Host::MeshRenderer>()->sharedMaterials = {&grey};
        return object->AddComponent<Lamp>();
    }

    RoboSignalRetranslator& Relay(const char* name, float x, bool lamp = true) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        object->transform().SetPosition({x, 0.0f, 0.0f});
        auto* relay = object->AddComponent<RoboSignalRetranslator>();
        relay->SignalReceiverRoot = &object->transform();
        relay->SignalTemplate = signalTemplate;
        if (lamp) relay->Lamp = MakeLamp(*object);
        auto* waves = Host::SceneObject::Create("WavesRoot", &object->transform())
                          ->AddComponent<RoboSignalRetranslatorDataWaves>();
        waves->WavesTemplate = wavesTemplate->GetComponent<Host::ParticleSystem>();
        relay->Waves = waves;
        return *relay;
    }
};

// Five symbols leave one particle size apart, each flashing the sender's lamp green and a wave, and each
// flashes the receiver's lamp yellow its flight time after it left. Frames of 0.02 s, so each flash ends
// before the next symbol leaves.
TEST_F(RelayTest, SymbolsFlashBothLampsOneFlightTimeApart) {
    engine.loop().SetFrameLength(0.02f);
    auto& a = Relay("A", 0.0f);
    auto& b = Relay("B", 4.0f);
    RunFrames(1);
    EXPECT_FALSE(a.Lamp->Flashing()) << "settled in its first frame";
    EXPECT_EQ(a.Lamp->Colour(), Idle);

    a.SendData(&b, 5);
    ASSERT_NE(a.Effect(), nullptr);
    EXPECT_EQ(a.Effect()->sceneObject().name(), "RoboSignal");
    std::vector<float> sent, received;
    int sends = 0, receives = 0;
    for (int frame = 0; frame < 250; ++frame) {
        RunFrames(1);
        const float now = engine.time().time();
        if (a.Lamp->Sends() > sends) {
            sent.push_back(now);
            EXPECT_EQ(a.Lamp->Colour(), a.Lamp->DataSendColor) << "frame " << frame;
        }
        if (b.Lamp->Receives() > receives) received.push_back(now);
        sends = a.Lamp->Sends();
        receives = b.Lamp->Receives();
    }
    ASSERT_EQ(sent.size(), 5u);
    ASSERT_EQ(received.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0) { EXPECT_NEAR(sent[i] - sent[i - 1], 0.25f, 0.021f) << "one particle size apart"; }
        EXPECT_NEAR(received[i] - sent[i], 2.0f, 0.021f) << i;
    }
    EXPECT_EQ(a.Sendings(), 1);
    EXPECT_EQ(a.SymbolsSent(), 5);
    EXPECT_EQ(b.SymbolsReceived(), 5);
    EXPECT_EQ(b.Lamp->LastOperation(), Lamp::OperationType::Receive);
    EXPECT_EQ(a.Waves->Instance()->particleCount(), 5);
    EXPECT_EQ(a.Waves->Instance()->transform().parent(), &a.Waves->transform());
    EXPECT_EQ(b.Lamp->Colour(), Idle);
}

// Without a lamp the sender still streams its symbols and waves, but queues none at the receiver.
TEST_F(RelayTest, ARelayWithoutALampQueuesNothingAtItsReceiver) {
    auto& a = Relay("A", 0.0f, false);
    auto& b = Relay("B", 4.0f);
    a.SendData(&b, 5);
    for (int frame = 0; frame < 50; ++frame) {
        RunFrames(1);
        EXPECT_EQ(b.SymbolsOnTheirWay(), 0);
    }
    EXPECT_EQ(a.SymbolsSent(), 5);
    EXPECT_EQ(a.Waves->Instance()->particleCount(), 5);
    EXPECT_EQ(b.Lamp->Receives(), 0);
    EXPECT_EQ(b.SymbolsReceived(), 0);
}

// A receive during a send's flash recolours the rest of it; the flash shows a colour for one interval, the
// idle colour after, and ends at 1.5 intervals after it began, whatever the light times said.
TEST_F(RelayTest, AReceiveDuringAFlashRecoloursItAndItEndsAtOnePointFiveIntervals) {
    engine.loop().SetFrameLength(0.01f);
    auto& a = Relay("A", 0.0f);
    RunFrames(1);
    Lamp& lamp = *a.Lamp;
    const float began = engine.time().time();
    lamp.DataSended(5.0f);
    EXPECT_EQ(lamp.Colour(), lamp.DataSendColor) << "at once";
    EXPECT_FLOAT_EQ(lamp.LightOnTime(), began + 5.0f);
    RunFrames(3);
    lamp.DataReceive(7.0f);
    EXPECT_EQ(lamp.Colour(), lamp.DataSendColor) << "the running flash keeps its colour until its next frame";
    while (engine.time().time() - began < 0.3f) {
        RunFrames(1);
        const float t = engine.time().time() - began;
        if (t > 0.055f && t < 0.095f) { EXPECT_EQ(lamp.Colour(), lamp.DataReceiveColor) << t; }
        if ((t > 0.105f && t < 0.145f) || t > 0.155f) { EXPECT_EQ(lamp.Colour(), Idle) << t; }
        if (t < 0.145f) { EXPECT_TRUE(lamp.Flashing()) << t; }
        if (t > 0.155f) { EXPECT_FALSE(lamp.Flashing()) << t; }
    }
}

// A receiver destroyed while symbols fly gets nothing and the sender goes on; a second sending lets the
// first effect run out, which removes its object, and a gone relay completes its last effect.
TEST_F(RelayTest, GoneReceiversGetNothingAndReplacedEffectsRunOut) {
    auto& a = Relay("A", 0.0f);
    auto* b = &Relay("B", 4.0f);
    a.SendData(b, 5);
    RunFrames(3);
    ASSERT_EQ(a.SymbolsSent(), 1);
    Host::Destroy(&b->sceneObject());
    RunFrames(10);
    EXPECT_EQ(a.Receiver(), nullptr);
    EXPECT_EQ(a.SymbolsSent(), 5) << "the stream goes on";

    auto& c = Relay("C", -4.0f);
    const Host::Ref<RoboSignalEffect> first(a.Effect());
    a.SendData(&c, 5);
    const Host::Ref<RoboSignalEffect> second(a.Effect());
    ASSERT_NE(second.get(), first.get());
    RunFrames(25);
    EXPECT_EQ(first.get(), nullptr) << "run out a flight time after the second sending";
    ASSERT_NE(second.get(), nullptr);
    RunFrames(15);
    EXPECT_EQ(c.SymbolsReceived(), 5);
    EXPECT_EQ(a.Sendings(), 2);

    Host::Destroy(&a.sceneObject());
    RunFrames(25);
    EXPECT_EQ(second.get(), nullptr) << "completed when its relay went";
}

// The clip-event form names the receiver by its object and the count; a text naming neither sends nothing.
TEST_F(RelayTest, TheClipEventNamesTheReceiverAndTheCount) {
    auto& a = Relay("A", 0.0f);
    auto& b = Relay("Relay B", 4.0f);
    ClearLogs();
    for (const char* bad : {"", "Relay B", "Nobody 5", "Relay B x", "Relay B 0", "Relay B 5x"}) a.SendDataEvent(bad);
    EXPECT_EQ(a.Sendings(), 0);
    EXPECT_EQ(Logs(Host::LogKind::Warning).size(), 6u);
    a.SendDataEvent("Relay B 3");
    EXPECT_EQ(a.Receiver(), &b);
    RunFrames(40);
    EXPECT_EQ(b.SymbolsReceived(), 3);
}

} // namespace
} // namespace EffectsTests
