#include "support/HeroFixture.h"

#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/animation/Animator.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

namespace HeroTests {
namespace {

using Assets::Scripts::LevelObjects::Views::HeroView;
using HeroMisc::HeroInteractionType;

// A usable object whose interaction point the tests place.
class Usable final : public HeroMisc::IInteractingObject {
public:
    Usable() : mObject(Host::SceneObject::Create("Usable")), mPoint(Host::SceneObject::Create("Point", &mObject->transform())) {}
    ~Usable() override {
        Host::Destroy(mObject);
    }
    Host::Transform* InteractionPoint() override { return &mPoint->transform(); }
    Host::Transform* Transform() override { return &mObject->transform(); }
    bool CanInteract() override { return true; }

private:
    Host::SceneObject* mObject;
    Host::SceneObject* mPoint;
};

class HeroUseTest : public HeroTest {
protected:
    HeroView& View() {
        Up();
        Tick(10);
        view = hero->View;
        animator = view->Animator;
        animator->ClearTriggerLog();
        return *view;
    }
    void Use(HeroInteractionType type) { hero->InteractionPart->OnInteractionStateChanged.Raise(&usable, type); }
    int Interacts() const {
        int count = 0;
        for (const std::string& trigger : animator->triggerLog()) count += trigger == "Interact" ? 1 : 0;
        return count;
    }

    Usable usable;
    HeroView* view = nullptr;
    Host::Animator* animator = nullptr;
};

// Facing the button already, the press plays at once and never shows a turn; an unknown use only fires the
// trigger; uses the view has no look for do nothing.
TEST_F(HeroUseTest, APressTheFigureFacesPlaysAtOnceAndUnknownUsesOnlyFireTheTrigger) {
    HeroView& figure = View();
    const Host::Vector3 at = figure.transform().position();
    usable.InteractionPoint()->SetPosition(at + figure.transform().right() * 2.0f);
    animator->SetBool("Moving", true);
    Use(HeroInteractionType::PushOnButton);
    EXPECT_EQ(Interacts(), 1);
    EXPECT_EQ(animator->GetInteger("InteractMotion"), 1);
    EXPECT_TRUE(animator->GetBool("Moving")) << "no turn was shown";

    animator->SetInteger("InteractMotion", 5);
    Use(HeroInteractionType::Unknown);
    EXPECT_EQ(Interacts(), 2);
    EXPECT_EQ(animator->GetInteger("InteractMotion"), 0);

    for (HeroInteractionType none : {HeroInteractionType::None, HeroInteractionType::Custom,
                                     HeroInteractionType::EnterTheHubDoor,
                                     HeroInteractionType::InteractionWithSomething})
        Use(none);
    RunFrames(3);
    EXPECT_EQ(Interacts(), 2);
}

// A talk to someone behind turns the figure first, "Moving" while it turns; a disable stops the turn where
// it is.
TEST_F(HeroUseTest, ATalkTurnsFirstAndADisableStopsIt) {
    HeroView& figure = View();
    const Host::Vector3 at = figure.transform().position();
    usable.InteractionPoint()->SetPosition(at - figure.transform().right() * 2.0f);
    Use(HeroInteractionType::Talk);
    EXPECT_TRUE(animator->GetBool("Moving"));
    EXPECT_EQ(Interacts(), 0);
    RunFrames(60);
    EXPECT_FALSE(animator->GetBool("Moving"));
    EXPECT_EQ(Interacts(), 1);
    EXPECT_EQ(animator->GetInteger("InteractMotion"), 2);
    EXPECT_LT(Host::Quaternion::Angle(figure.transform().rotation(),
                                      Host::Quaternion::AngleAxis(180.0f, Host::Vector3::up())),
              1e-2f);

    usable.InteractionPoint()->SetPosition(at + Host::Vector3(2.0f, 0.0f, 0.0f));
    Use(HeroInteractionType::InsertKey);
    RunFrames(3);
    const Host::Quaternion stopped = figure.transform().rotation();
    figure.OnManagedDisable();
    RunFrames(60);
    EXPECT_EQ(Host::Quaternion::Angle(figure.transform().rotation(), stopped), 0.0f);
    EXPECT_EQ(Interacts(), 1) << "the stopped use never played";
}

// Going in walks the figure from where it is to the door's point; coming out first puts it on the point, in
// the point's pose, and walks it to the door. The walk's time is the hero's own door time, none here, so each
// ends at once at its end, facing the way it went, with neither "Pushing" nor "Moving" left on.
TEST_F(HeroUseTest, DoorWalksGoToThePointInAndFromThePointOut) {
    struct Case {
        HeroInteractionType type;
        bool out;
    };
    const Case cases[] = {
        {HeroInteractionType::EnterTheDoor, false},
        {HeroInteractionType::WentInTheDoor, false},
        {HeroInteractionType::ExitTheDoor, true},
        {HeroInteractionType::WentOutTheDoor, true},
    };
    HeroView& figure = View();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        figure.transform().SetRotation(Host::Quaternion::identity());
        const Host::Vector3 at = figure.transform().position();
        // The point sits under the door: placed after it.
        usable.Transform()->SetPosition(at + Host::Vector3(2.0f, 0.0f, 2.0f));
        usable.InteractionPoint()->SetPosition(at + Host::Vector3(0.0f, 0.0f, 2.0f));
        usable.InteractionPoint()->SetRotation(Host::Quaternion::AngleAxis(30.0f, Host::Vector3::up()));
        animator->SetBool("Pushing", true);
        Use(c.type);
        const Host::Vector3 end = c.out ? at + Host::Vector3(2.0f, 0.0f, 2.0f) : at + Host::Vector3(0.0f, 0.0f, 2.0f);
        const Host::Vector3 way = c.out ? Host::Vector3(1.0f, 0.0f, 0.0f) : Host::Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR((figure.transform().position() - end).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR((figure.transform().right() - way).magnitude(), 0.0f, 1e-3f);
        EXPECT_FALSE(animator->GetBool("Pushing"));
        EXPECT_FALSE(animator->GetBool("Moving"));
        EXPECT_EQ(Interacts(), 0);
        figure.transform().SetPosition(at);
    }
}

} // namespace
} // namespace HeroTests
