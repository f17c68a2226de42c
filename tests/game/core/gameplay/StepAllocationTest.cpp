#include "support/LevelFixture.h"

#include "AllocCounter.h"
#include "game/levelobjects/models/common/ports/PortListener.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace GameplayTests {
namespace {

// A crate on the per-step list that walks to and fro, pushing its body every step, and fires its out-port
// with the step's count while it is a sender; receivers count the high and low calls of their in-port.
class Pacer : public Common::Primary<Common::PhysicalModel>,
              public virtual Common::ILabel,
              public virtual Common::IOutPorts {
public:
    std::string mLabel;
    Common::OutPort* Out = nullptr;
    std::int32_t Steps = 0;
    std::int32_t Highs = 0;
    std::int32_t Lows = 0;

    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {Out}; }

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override {
        ++Steps;
        mBody->AddGlobalSpeed(Nodus::Vector2f((Steps / 32) % 2 == 0 ? 2.0f : -2.0f, 0.0f));
        if (Out != nullptr) Out->Execute(Steps);
    }
    void OnHighPacePort() { ++Highs; }
    void OnLowPacePort() { ++Lows; }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<Pacer, Common::PhysicalModel>("Pacer")
            .Field("mLabel", &Pacer::mLabel)
            .Field("Out", &Pacer::Out)
            .Port("OnHighPacePort", &Pacer::OnHighPacePort)
            .Port("OnLowPacePort", &Pacer::OnLowPacePort);
    }

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Cargo;
    }
};

// Objects with bodies and per-step callbacks, half of them sending a signal every step to the other half:
// once the lists, queues, pools and cells have grown, a working step allocates nothing.
TEST_F(LevelTest, AWarmStepWithBodiesAndSignalsAllocatesNothing) {
    Assets::Scripts::ClassTable table(engine.classes());
    Pacer::Declare(table);
    constexpr int pairs = 12;
    std::vector<Pacer*> senders;
    std::vector<Pacer*> receivers;
    for (int i = 0; i < 2 * pairs; ++i) {
        const std::string label = std::string(i < pairs ? "S" : "R").append(std::to_string(i % pairs));
        Pacer& pacer = Add<Pacer>(label);
        pacer.mLabel = label;
        pacer.transform().SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
        if (i < pairs) {
            auto* out =
                Host::SceneObject::Create("Pace", &pacer.transform())->AddComponent<Common::OutPort>();
            out->Parent = &pacer;
            pacer.Out = out;
            senders.push_back(&pacer);
        } else {
            Common::InPort& in =
                AddInPort(pacer, "Pace", senders[static_cast<std::size_t>(i - pairs)]->mLabel + ".Pace");
            in.High.AddBinding(pacer, "OnHighPacePort");
            in.Low.AddBinding(pacer, "OnLowPacePort");
            receivers.push_back(&pacer);
        }
    }
    BringUp();
    // Two full turns of the walk: every cell the bodies cross has been made.
    Tick(128);
    const float before = senders[0]->Position().X;
    constexpr int steps = 48;
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    Tick(steps);
    const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;

    EXPECT_EQ(allocations, 0u);
    EXPECT_NE(senders[0]->Position().X, before);
    for (const Pacer* receiver : receivers) {
        EXPECT_EQ(receiver->Steps, 128 + steps);
        EXPECT_EQ(receiver->Highs, 128 + steps);
        EXPECT_EQ(receiver->Lows, 128 + steps - 1);
    }
}

// A narrow crate that stands, walks at its speed from one step to another, and stands again; and a burst
// of signals from its out-port in one step, when it has one.
class Gatherer : public Common::Primary<Common::PhysicalModel> {
public:
    float Speed = 0.0f;
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int32_t BurstAt = -1;
    std::int32_t Burst = 0;
    Common::OutPort* Out = nullptr;
    std::int32_t Steps = 0;

    void OnManagedEnable() override {
        PhysicalModel::OnManagedEnable();
        AddFixedUpdateToList();
    }
    void ManagedFixedUpdate() override {
        ++Steps;
        if (Steps > From && Steps <= To) mBody->AddGlobalSpeed(Nodus::Vector2f(Speed, 0.0f));
        if (Steps == BurstAt)
            for (std::int32_t i = 0; i < Burst; ++i) Out->Execute(i);
    }

    static void Declare(Assets::Scripts::ClassTable& table) {
        table.Class<Gatherer, Common::PhysicalModel>("Gatherer");
    }

protected:
    Nodus::Physics::PxLayer Layer() const override {
        return Nodus::Physics::PxLayer::Body | Nodus::Physics::PxLayer::Cargo;
    }
};

// From the level's start on, with nothing warmed in play: two crates walking in beside a third, so that one
// cell holds three bodies for the first time, and a step raising more signals than any before it. The
// level made its stock as it came up, so neither allocates.
TEST_F(LevelTest, AFirstCrowdAndAFirstBurstOfSignalsInPlayAllocateNothing) {
    Assets::Scripts::ClassTable table(engine.classes());
    Gatherer::Declare(table);
    constexpr std::int32_t burst = 200;
    const auto place = [&](const std::string& name, float x) -> Gatherer& {
        Gatherer& crate = Add<Gatherer>(name);
        crate.Rect->SetMinX(-0.15f);
        crate.Rect->SetMaxX(0.15f);
        crate.Rect->SetMinY(0.1f);
        crate.Rect->SetMaxY(0.4f);
        crate.transform().SetLocalPosition({x, 0.0f, 0.0f});
        return crate;
    };
    Gatherer& left = place("Left", -2.0f);
    Gatherer& middle = place("Middle", 0.5f);
    Gatherer& right = place("Right", 3.0f);
    left.Speed = 4.0f;
    right.Speed = -4.0f;
    left.From = right.From = 8;
    left.To = right.To = 64;
    middle.Out = &AddOutPort(middle, "Out");
    middle.BurstAt = 40;
    middle.Burst = burst;
    std::int32_t heardCount = 0;
    Common::PortListener counted(
        Common::PortListener::HighLabel([&](const Common::PortArgument&) { ++heardCount; }));
    middle.Out->AddPort(&counted);
    BringUp();
    Tick(8);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    Tick(64);
    const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;

    EXPECT_EQ(allocations, 0u);
    const auto& inCell = level->PxScene()->AreaCast(Nodus::Bounds2f(0.0f, 0.0f, 1.0f, 1.0f), nullptr);
    EXPECT_EQ(inCell.size(), 3u);
    EXPECT_EQ(heardCount, burst);
}

} // namespace
} // namespace GameplayTests
