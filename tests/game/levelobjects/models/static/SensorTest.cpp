#include "../heromisc/InteractionFixture.h"

#include "game/levelobjects/models/common/ICreateSurfacePressure.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <string>
#include <vector>

namespace SensorTests {

using namespace InteractionTests;
using Models::Static::Interactive::SensorModel;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxContact;

// A crate that presses what it stands on, and a balloon that does not.
class Weight : public Nodus::Object, public Models::Common::ICreateSurfacePressure {};
class Balloon : public Nodus::Object {};

class SensorTest : public InteractionTest {
protected:
    PxBody* BodyOf(Nodus::Object& owner, float x) {
        return level->PxScene()->CreateBody({-0.2f, -0.2f, 0.2f, 0.2f}, {x, 30.0f}, {},
                                            Nodus::Physics::PxLayer::Body, &owner);
    }
};

// Only bodies that press surfaces count: the first to arrive starts the contact, the last to leave ends it,
// and one destroyed on the plate counts as leaving.
TEST_F(SensorTest, ThePlateSignalsTheFirstPressingArrivalAndTheLastDeparture) {
    Load();
    auto& plate = Place<SensorModel>("interactive/SensorModel", "Plate", 30.0f, 30.0f);
    Start();
    Listen(plate.StartOfContactPort, "Start");
    Listen(plate.EndOfContactPort, "End");
    int changes = 0;
    plate.OnPressStateChanged.Add([&] { ++changes; });
    Weight crate, box;
    Balloon balloon;
    PxBody* first = BodyOf(crate, 20.0f);
    PxBody* second = BodyOf(box, 22.0f);
    PxBody* light = BodyOf(balloon, 24.0f);
    struct Contact {
        PxBody* body;
        PxContact kind;
        std::vector<std::string> heard;
        bool pressed;
    };
    const std::vector<Contact> contacts = {
        {light, PxContact::Begin, {}, false},     {first, PxContact::Begin, {"Start"}, true},
        {second, PxContact::Begin, {}, true},     {first, PxContact::Enter, {}, true},
        {first, PxContact::End, {}, true},        {light, PxContact::End, {}, true},
        {second, PxContact::End, {"End"}, false},
    };
    for (const Contact& contact : contacts) {
        plate.OnContact(plate.Trigger(), contact.body, contact.kind);
        Tick();
        EXPECT_EQ(Ports(), contact.heard) << static_cast<int>(contact.kind);
        EXPECT_EQ(plate.IsPressed(), contact.pressed);
    }
    EXPECT_EQ(changes, 2);

    // Destroyed while on the plate: the physics ends its contact.
    PxBody* moved = level->PxScene()->CreateBody({-0.2f, -0.2f, 0.2f, 0.2f}, plate.Position(), {},
                                                 Nodus::Physics::PxLayer::Body, &crate);
    Tick(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"Start"});
    level->PxScene()->DestroyBody(moved);
    Tick(2);
    EXPECT_EQ(Ports(), std::vector<std::string>{"End"});
    EXPECT_FALSE(plate.IsPressed());
}

} // namespace SensorTests
