/*
 * Drives the input manager with fake providers and compares the events it raises, in order, with
 * written-out journals. A provider hands over its whole set, the manager merges the sets of its
 * registered providers, and listeners hear of the difference. The fixture owns the manager, the
 * fakes and the journal of event texts; Journal subscribes to the current manager, so it has to
 * follow Reset. The remaining tests cover what listeners can read, listeners that throw,
 * registration errors and the bit helpers.
 */
#include "game/core/input/InputManager.h"
#include "game/core/input/IInputProvider.h"
#include "support/HostFixture.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Assets::Scripts::Core::Input::IInputProvider;
using Assets::Scripts::Core::Input::InputAction;
using Manager = Assets::Scripts::Core::Input::InputManager;

constexpr InputAction None = InputAction::None;
constexpr InputAction MoveLeft = InputAction::MoveLeft;
constexpr InputAction MoveRight = InputAction::MoveRight;
constexpr InputAction Jump = InputAction::Jump;
constexpr InputAction Use = InputAction::Use;

// Its name is what the manager prints in its registration messages, as in "Provider 'A' already
// added."
class FakeProvider : public IInputProvider {
public:
    explicit FakeProvider(std::string name) : mName(std::move(name)) {}
    std::string ToString() const override { return mName; }

private:
    std::string mName;
};

// Gives sets a readable form for the journal, so MoveLeft and Jump together become
// "MoveLeft|Jump". It knows just the four bits of its table: another bit is left out, and a set of
// such bits alone reads as "None". A test that uses a further action needs a row here.
std::string Names(InputAction set) {
    static const std::pair<InputAction, const char*> kNames[] = {
        {MoveLeft, "MoveLeft"}, {MoveRight, "MoveRight"}, {Jump, "Jump"}, {Use, "Use"}};
    std::string text;
    for (const auto& [bit, name] : kNames)
        if ((set & bit) == bit) text += (text.empty() ? "" : "|") + std::string(name);
    return text.empty() ? "None" : text;
}

// Each test gets a manager with providers A and B registered; C stays unregistered unless a test adds it.
class InputManager : public HostTests::HostTest {
protected:
    InputManager() { Reset(); }

    // A new manager drops the old one's listeners together with its stored sets, so a caller that
    // wants events has to call Journal again.
    void Reset() {
        manager = std::make_unique<Manager>();
        events.clear();
        manager->AddProvider(&a);
        manager->AddProvider(&b);
    }

    // Listeners run in the order they were added, so where a test calls this among its own
    // subscriptions decides which events the journal still gets when one of them throws.
    void Journal() {
        manager->OnInputActionChanged.Add([this](InputAction now, InputAction before) {
            events.push_back("changed(" + Names(now) + "," + Names(before) + ")");
        });
        manager->OnInputActionEnded.Add(
            [this](InputAction set) { events.push_back("ended(" + Names(set) + ")"); });
        manager->OnInputActionStarted.Add(
            [this](InputAction set) { events.push_back("started(" + Names(set) + ")"); });
    }

    IInputProvider* Provider(char name) {
        return name == 'A'   ? static_cast<IInputProvider*>(&a)
               : name == 'B' ? static_cast<IInputProvider*>(&b)
                             : static_cast<IInputProvider*>(&c);
    }

    // Hands the journal over and leaves it empty, so the next check sees only what was raised
    // after this call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // The fakes stand before the manager because members are destroyed in reverse order: the
    // manager holds pointers to them and has to go first.
    FakeProvider a{"A"};
    FakeProvider b{"B"};
    FakeProvider c{"C"};
    std::unique_ptr<Manager> manager;
    std::vector<std::string> events;
};

// Each step runs one operation and lists exactly the events it must raise, an empty list meaning
// silence. The action of a Remove or Add step is not used.
TEST_F(InputManager, EventOrder) {
    enum class Op { Set, Remove, Add };
    struct Step {
        Op op;
        char provider;
        InputAction action;
        std::vector<std::string> events;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        InputAction finalActions;
    };
    // The changed event carries the merged sets after and before, while ended and started carry
    // just the bits that left or joined. With A on MoveLeft, B adding Jump gives
    // changed(MoveLeft|Jump,MoveLeft) but started(Jump). The update that follows a release also
    // raises ended(None) once, ahead of any start.
    const std::vector<Case> cases = {
        {"same set twice raises once",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set, 'A', MoveLeft, {}}},
         MoveLeft},
        {"a release trails one ended None",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set, 'A', None, {"changed(None,MoveLeft)", "ended(MoveLeft)"}},
          {Op::Set, 'A', None, {"ended(None)"}},
          {Op::Set, 'A', None, {}}},
         None},
        {"a release comes before a press",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set,
           'A',
           MoveRight,
           {"changed(MoveRight,MoveLeft)", "ended(MoveLeft)", "started(MoveRight)"}}},
         MoveRight},
        {"a press right after a release",
         {{Op::Set, 'A', Jump, {"changed(Jump,None)", "started(Jump)"}},
          {Op::Set, 'A', None, {"changed(None,Jump)", "ended(Jump)"}},
          {Op::Set, 'A', Jump, {"changed(Jump,None)", "ended(None)", "started(Jump)"}}},
         Jump},
        {"a bit another provider holds stays",
         {{Op::Set, 'A', Jump, {"changed(Jump,None)", "started(Jump)"}},
          {Op::Set, 'B', Jump, {}},
          {Op::Set, 'B', None, {}}},
         Jump},
        {"sets merge by OR",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set, 'B', Jump, {"changed(MoveLeft|Jump,MoveLeft)", "started(Jump)"}},
          {Op::Set, 'A', None, {"changed(Jump,MoveLeft|Jump)", "ended(MoveLeft)"}}},
         Jump},
        {"a set replaces the sender's previous one",
         {{Op::Set, 'A', MoveLeft | Jump, {"changed(MoveLeft|Jump,None)", "started(MoveLeft|Jump)"}},
          {Op::Set, 'A', Jump, {"changed(Jump,MoveLeft|Jump)", "ended(MoveLeft)"}}},
         Jump},
        {"removing a provider ends its bits",
         {{Op::Set, 'A', Use, {"changed(Use,None)", "started(Use)"}},
          {Op::Remove, 'A', None, {"changed(None,Use)", "ended(Use)"}},
          {Op::Remove, 'A', None, {"ended(None)"}}},
         None},
        {"adding runs no update",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set, 'A', None, {"changed(None,MoveLeft)", "ended(MoveLeft)"}},
          {Op::Add, 'C', None, {}},
          {Op::Set, 'C', Use, {"changed(Use,None)", "ended(None)", "started(Use)"}}},
         Use},
        {"an unknown sender stores nothing but still updates",
         {{Op::Set, 'A', MoveLeft, {"changed(MoveLeft,None)", "started(MoveLeft)"}},
          {Op::Set, 'A', None, {"changed(None,MoveLeft)", "ended(MoveLeft)"}},
          {Op::Set, 'C', Jump, {"ended(None)"}}},
         None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Without a new manager for each case, held bits and a pending ended(None) of one case
        // would show up in the first step of the next.
        Reset();
        Journal();
        for (std::size_t i = 0; i < test.steps.size(); ++i) {
            const Step& step = test.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            switch (step.op) {
            case Op::Set:
                manager->SetAction(Provider(step.provider), step.action);
                break;
            case Op::Remove:
                manager->RemoveProvider(Provider(step.provider));
                break;
            case Op::Add:
                manager->AddProvider(Provider(step.provider));
                break;
            }
            EXPECT_EQ(TakeEvents(), step.events);
        }
        EXPECT_EQ(manager->Actions(), test.finalActions);
    }
}

TEST_F(InputManager, ListenersReadTheNewSet) {
    // Set before the listeners are added, so the one later change from MoveLeft to MoveRight both
    // ends and starts something and raises all three events.
    manager->SetAction(&a, MoveLeft);
    std::vector<InputAction> seen;
    // The parameter pack lets one listener serve the changed event with its two arguments and the
    // others with one.
    const auto read = [&](auto...) { seen.push_back(manager->Actions()); };
    manager->OnInputActionChanged.Add(read);
    manager->OnInputActionEnded.Add(read);
    manager->OnInputActionStarted.Add(read);

    manager->SetAction(&a, MoveRight);

    EXPECT_EQ(seen, (std::vector<InputAction>{MoveRight, MoveRight, MoveRight}));
}

// The failing changed listener stands before the journal's, so the journal misses that event. The
// failing started listener stands after the journal's and before the late one, so only "late" is
// missing there.
TEST_F(InputManager, ThrowingListenerCostsOnlyTheRestOfItsRaise) {
    manager->SetAction(&a, MoveLeft);
    int changedFailures = 1;
    int startedFailures = 1;
    manager->OnInputActionChanged.Add([&](InputAction, InputAction) {
        // The counter lets the listener throw on its first call and stay quiet afterwards.
        if (changedFailures-- > 0) throw std::runtime_error("changed listener failed");
    });
    Journal();
    manager->OnInputActionStarted.Add([&](InputAction) {
        if (startedFailures-- > 0) throw std::runtime_error("started listener failed");
    });
    manager->OnInputActionStarted.Add(
        [this](InputAction set) { events.push_back("late(" + Names(set) + ")"); });

    manager->SetAction(&a, MoveRight);

    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ended(MoveLeft)", "started(MoveRight)"}));
    EXPECT_EQ(manager->Actions(), MoveRight);
    const auto failures = Logs(Host::LogKind::Exception);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].message, "changed listener failed");
    EXPECT_EQ(failures[1].message, "started listener failed");
    EXPECT_NE(failures[1].stackText.find("runtime_error"), std::string::npos);

    // The second round shows that the throwing listeners did not upset the manager: all events
    // arrive again, including the ended(None) owed from the release, and the count of logged
    // exceptions stays at two.
    manager->SetAction(&a, None);
    manager->SetAction(&a, Jump);

    EXPECT_EQ(TakeEvents(),
              (std::vector<std::string>{"changed(None,MoveRight)", "ended(MoveRight)", "changed(Jump,None)",
                                        "ended(None)", "started(Jump)", "late(Jump)"}));
    EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 2u);
}

TEST_F(InputManager, Registration) {
    // Caught by hand because the message is checked too, and it has to carry the provider's name.
    try {
        manager->AddProvider(&a);
        FAIL() << "a second add was accepted";
    } catch (const Nodus::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Provider 'A' already added.");
    }
    EXPECT_THROW(manager->AddProvider(nullptr), Nodus::ArgumentNullException);

    // One removal must leave A unknown: the refused add kept no second entry.
    manager->RemoveProvider(&a);
    // A set from an unknown provider does not throw. It is logged as an error and leaves the
    // merged set as it was.
    manager->SetAction(&a, Jump);
    EXPECT_EQ(manager->Actions(), None);
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "Provider A not added.");
}

TEST(InputActionBits, HasActionNeedsEveryBitOfTheFlag) {
    struct Case {
        InputAction value;
        InputAction flag;
        bool expected;
    };
    // Every set contains None, even None itself. A flag of two bits needs both, so Jump alone does
    // not have MoveLeft and Jump.
    const Case cases[] = {
        {None, None, true},
        {Jump | Use, None, true},
        {None, Jump, false},
        {MoveLeft | Jump, Jump, true},
        {Jump, MoveLeft | Jump, false},
        {MoveLeft | Jump | Use, MoveLeft | Use, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Names(test.value) + " has " + Names(test.flag));
        EXPECT_EQ(Manager::HasAction(test.value, test.flag), test.expected);
    }
    // Joining is a bitwise OR, so a bit present on both sides counts once. Adding the numbers
    // would give 1 + 5 = 6, which is MoveRight with Jump, instead of 5.
    EXPECT_EQ(Manager::AddAction(MoveLeft, Jump | MoveLeft), MoveLeft | Jump);
}

} // namespace
