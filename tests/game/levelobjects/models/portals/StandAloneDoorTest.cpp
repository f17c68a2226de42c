#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/portals/DoorModelEx.h"

namespace InteractionTests {
namespace {

using Models::Portals::DoorModelEx;
using Models::Portals::PortalStates;

class StandAloneDoorTest : public InteractionTest {
protected:
    void SetUp() override {
        Load();
        door = &Place<DoorModelEx>("interactive/DoorModelEx", "Door", 12.0f, 6.0f);
        Start();
        for (auto [port, name] : {std::pair{door->OpenedPort, "Opened"}, {door->ClosedPort, "Closed"},
                                  {door->NotClosedPort, "NotClosed"}, {door->NotOpenedPort, "NotOpened"}})
            Listen(port, name);
        door->OnChangingPosition.Add([this](float condition) { conditions.push_back(condition); });
        Tick();
    }

    DoorModelEx* door = nullptr;
    std::vector<float> conditions;
};

TEST_F(StandAloneDoorTest, ADoorStrokeTakesSixtyFourStepsAndHasItsTriggerOnlyWhileOpen) {
    EXPECT_EQ(Ports(), (std::vector<std::string>{"Closed", "NotOpened"}));
    EXPECT_FALSE(door->CanInteract());
    door->OnHighOpenPort();
    Tick();
    EXPECT_EQ(Ports(), std::vector<std::string>{"NotClosed"});
    for (int i = 0; i < 62; ++i) Tick();
    EXPECT_EQ(door->State(), PortalStates::Opening);
    EXPECT_EQ(door->Trigger(), nullptr);
    Tick();
    EXPECT_EQ(door->State(), PortalStates::Opened);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
    EXPECT_NE(door->Trigger(), nullptr);
    EXPECT_TRUE(door->CanInteract());
    door->OnHighOffInteractPort();
    EXPECT_FALSE(door->CanInteract());
    door->OnHighOnInteractPort();

    // Closing reports its way down 63/64, 62/64, ... 0 and drops the trigger at once.
    conditions.clear();
    door->OnHighClosePort();
    EXPECT_EQ(door->Trigger(), nullptr);
    for (int i = 0; i < 64; ++i) Tick();
    ASSERT_EQ(conditions.size(), 64u);
    EXPECT_FLOAT_EQ(conditions.front(), 63.0f / 64.0f);
    EXPECT_FLOAT_EQ(conditions.back(), 0.0f);
    EXPECT_EQ(door->State(), PortalStates::Closed);
    EXPECT_EQ(Ports(), (std::vector<std::string>{"NotOpened", "Closed"}));
}

TEST_F(StandAloneDoorTest, FastOpenOnAClosingDoorOpensAtOnceWithOnlyTheOpenedSignal) {
    door->OnHighFastOpenPort();
    door->OnHighClosePort();
    for (int i = 0; i < 10; ++i) Tick();
    Ports();
    door->OnHighFastOpenPort();
    Tick();
    EXPECT_EQ(door->State(), PortalStates::Opened);
    EXPECT_FLOAT_EQ(door->Condition(), 1.0f);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Opened"});
}

} // namespace
} // namespace InteractionTests
