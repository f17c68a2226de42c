/*
 * Checks how ports are wired and how calls travel through them. An in-port looks up its out-port
 * by a label when it is enabled and leaves that port's list when it is disabled. A call on the
 * out-port goes through the listed ports to code subscribers or to handlers bound by name, and
 * those leave notes in the fixture's trace. The remaining tests cover a destroyed out-port, ports
 * outside a level, and bindings read from content or copied with a template.
 */
#include "support/LevelFixture.h"

#include "game/levelobjects/models/common/ports/PortListener.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <exception>

namespace GameplayTests {
namespace {

using Strings = std::vector<std::string>;

// A labelled object without out-ports.
class LabelOnly : public Common::Primary<Common::PositionedModel>, public virtual Common::ILabel {
public:
    const std::string& GetLabel() const override {
        // The label is returned by reference, so it lives in a static that outlasts the call.
        static const std::string label = "Plain";
        return label;
    }
    void SetLabel(const std::string&) override {}
};

// The message of an exception and of the exception nested in it, if any.
std::pair<std::string, std::string> Messages(const std::exception& e) {
    try {
        // Throws only if the exception carries a nested one; otherwise control falls through to
        // the return with an empty inner message. One level of nesting is unpacked.
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        return {e.what(), inner.what()};
    }
    return {e.what(), ""};
}

// A labelled Door with an in-port and an out-port, a Listener for the tests' own in-ports, and an
// object labelled Plain that has no out-ports. The level is not brought up here, so a test can add
// further ports first.
class PortWiring : public LevelTest {
protected:
    void SetUp() override {
        door = &AddTrace("Door");
        doorIn = &AddInPort(*door, "In");
        doorOut = &AddOutPort(*door, "Out");
        listener = &AddTrace("Listener");
        Add<LabelOnly>("Plain");
    }

    TraceModel* door = nullptr;
    TraceModel* listener = nullptr;
    Common::InPort* doorIn = nullptr;
    Common::OutPort* doorOut = nullptr;
};

TEST_F(PortWiring, LabelNamesTheListenedObjectAndPort) {
    BringUp();
    struct Case {
        const char* label;
        bool connects;
        const char* message;
        const char* inner;
    };
    // The label is split at its points: the first part names the object, the second the port, and
    // further parts are ignored. A blank label means no connection and is no error. "NoPoint" has
    // no second part, hence the index error.
    const Case cases[] = {
        {"Door.Out", true, "", ""},
        {"Door.Out.Ignored", true, "", ""},
        {"", false, "", ""},
        {"  ", false, "", ""},
        {"Door.Missing", false, "Door.Missing port not found", ""},
        {"Nobody.Out", false, "failed to associate object: Listener-", "Nobody object not found"},
        {"Plain.Out", false, "failed to associate object: Listener-",
         "The object labelled Plain is not of the requested type."},
        {"NoPoint", false, "Index was outside the bounds of the array.", ""},
    };
    for (const Case& c : cases) {
        Common::InPort& in = AddInPort(*listener, "Wire", c.label);
        try {
            // The port was added after BringUp, so the test enables it by hand.
            in.OnManagedEnable();
            EXPECT_STREQ(c.message, "") << c.label;
        } catch (const std::exception& e) {
            const auto [message, inner] = Messages(e);
            // The table holds just the start of the message, because the listener's name ends in a
            // running counter. Where a nested message is expected, the full text is built from the
            // actual name and compared below.
            EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.label;
            EXPECT_EQ(inner, c.inner) << c.label;
            if (*c.inner != '\0') {
                EXPECT_EQ(message, "failed to associate object: " + listener->GetObjectName() +
                                       " with port: Wire with: " + c.label);
            }
        }
        EXPECT_EQ(in.GetOutPort(), c.connects ? doorOut : nullptr) << c.label;
        // Runs after failed attempts as well, so disabling a port that never connected has to
        // work. The empty list after the loop shows that the connected ones took themselves off.
        in.OnManagedDisable();
    }
    EXPECT_TRUE(doorOut->Ports().empty());
}

// High goes to code subscribers when there are any, else to the bound handlers; low always to the bound
// ones. In-ports listening to one out-port are called in the order they were enabled.
TEST_F(PortWiring, CallsReachHandlersInOrder) {
    Common::InPort& second = AddInPort(*listener, "Second", "Door.Out");
    Common::InPort& first = AddInPort(*listener, "First", "Door.Out");
    second.High.AddBinding(*listener, "OnHighStartPort");
    second.Low.AddBinding(*listener, "OnLowStartPort");
    first.High.AddBinding(*listener, "OnHighStartPort");
    first.HighLabel.Add(
        [](const PortArgument& argument) { Note("First", "Code " + ArgumentText(argument)); });
    BringUp();
    // Second was added first; enabling it again moves it behind First. First has a bound handler
    // too, but its code subscriber takes the high call, so "Listener:High Start" appears once,
    // from Second.
    second.OnManagedDisable();
    second.OnManagedEnable();

    doorOut->CallHigh(std::string("now"));
    doorOut->CallLow();
    EXPECT_EQ(TakeTrace(), (Strings{"First:Code now", "Listener:High Start", "Listener:Low Start"}));
}

// The listened object's destruction empties its out-port's list: in-ports that still remember it are not
// called, and disabling them later is harmless.
TEST_F(PortWiring, DestroyedOutPortCallsNobody) {
    Common::InPort& in = AddInPort(*listener, "In", "Door.Out");
    in.High.AddBinding(*listener, "OnHighStartPort");
    Common::PortListener code([] { Note("Code", "High"); });
    BringUp();
    doorOut->AddPort(&code);
    level->DestroyObject(door);
    Tick();
    EXPECT_TRUE(doorOut->Ports().empty());
    // The list is already empty, so the call reaches neither the bound handler nor the code
    // listener added directly; the final trace holds nothing but the door's own disable.
    doorOut->CallHigh();
    engine.lifecycle().FlushDestroyed();
    EXPECT_EQ(in.GetOutPort(), nullptr);
    in.OnManagedDisable();
    EXPECT_EQ(TakeTrace(), (Strings{"Door:Disable"}));
}

TEST_F(PortWiring, PortsWithoutALevelRefuse) {
    auto* orphan = Host::SceneObject::Create("Orphan")->AddComponent<Common::OutPort>();
    try {
        orphan->OnManagedEnable();
        ADD_FAILURE();
    } catch (const Nodus::Exception& e) {
        EXPECT_STREQ(e.what(), "не задан Model");
    }
    EXPECT_THROW(orphan->Execute(), Nodus::InvalidOperationException);
    // A code listener belongs to no model: GetModel gives null and Execute is refused, as it is
    // for the orphan port.
    Common::PortListener code([] {});
    EXPECT_THROW(code.Execute(), Nodus::InvalidOperationException);
    EXPECT_EQ(code.GetModel(), nullptr);
}

// Bound handlers are named in content, checked against the class's handler table when the field is set, and
// a template's copy binds its own objects.
TEST_F(PortWiring, ContentBindsHandlersByName) {
    doorIn->High.AddBinding(*door, "OnHighStartPort");
    // The field reads back as a list with one entry per binding. Setting the same value on another
    // port gives a binding to the same door.
    const nlohmann::json high = engine.classes().GetField(*doorIn, "High");
    ASSERT_EQ(high.size(), 1u);
    EXPECT_EQ(high[0]["method"], "OnHighStartPort");

    Common::InPort& in = AddInPort(*listener, "Fresh");
    engine.classes().SetField(in, "High", high);
    ASSERT_EQ(in.High.Bindings().size(), 1u);
    EXPECT_EQ(in.High.Bindings()[0].Target.get(), door);

    nlohmann::json unknown = high;
    unknown[0]["method"] = "OnHighMissingPort";
    EXPECT_THROW(engine.classes().SetField(in, "High", unknown), std::invalid_argument);
    nlohmann::json withArgument = high;
    // This handler is refused on both ways in, with different exception types:
    // std::invalid_argument when a field is set through the class table, and ArgumentException
    // when it is bound directly.
    withArgument[0]["method"] = "OnHighValuePort";
    EXPECT_THROW(engine.classes().SetField(in, "Low", withArgument), std::invalid_argument);
    EXPECT_THROW(in.High.AddBinding(*door, "OnHighValuePort"), Nodus::ArgumentException);

    auto copyOfDoor = Host::Instantiate(door->sceneObject());
    auto* copiedIn = copyOfDoor->GetComponentInChildren<Common::InPort>();
    ASSERT_NE(copiedIn, nullptr);
    ASSERT_EQ(copiedIn->High.Bindings().size(), 1u);
    // The bound target lay inside the copied object, so the copy's binding points to the copy's
    // own model. The trace cannot show this, as both doors note the same label.
    EXPECT_EQ(copiedIn->High.Bindings()[0].Target.get(), copyOfDoor->GetComponent<TraceModel>());
    copiedIn->CallHigh();
    EXPECT_EQ(TakeTrace(), (Strings{"Door:High Start"}));
}

} // namespace
} // namespace GameplayTests
