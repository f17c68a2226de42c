/*
 * Checks how the interface controller orders its panels and the popups above them: which one is
 * activated, which stays visible, who is recorded as sender and in what order they are hidden.
 * Every panel belongs to one registered part and writes its name to a shared journal when hidden,
 * so a test can compare the whole hiding order at once.
 */
#include "support/HostFixture.h"

#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "host/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Assets::Scripts::Core::UI;
using Assets::Scripts::Core::Input::InputAction;

class PopupStackTest : public HostTests::HostTest {
protected:
    // The part is registered before any panel is made, and the panels then hang below it and name
    // it as owner.
    PopupStackTest() {
        root = Host::SceneObject::Create("Interface")->AddComponent<UIController>();
        part = Host::SceneObject::Create("Part")->AddComponent<UIPart>();
        root->RegisterPart(*part);
    }
    // The object starts inactive, so a panel becomes visible only through the controller.
    UIPanel* Panel(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &part->transform());
        object->SetActive(false);
        auto* panel = object->AddComponent<UIPanel>();
        panel->Owner = part;
        panel->OnHide.Add([this, name](UIPanel*) { journal.push_back(name + " hidden"); });
        return panel;
    }

    UIController* root = nullptr;
    UIPart* part = nullptr;
};

TEST_F(PopupStackTest, APopupCoversThePanelWhichStaysShownAndComesBackOnReturn) {
    UIPanel* panel = Panel("Panel");
    UIPanel* first = Panel("First");
    UIPanel* second = Panel("Second");
    root->Show(panel);
    // The sender is passed here; the second popup below is shown without one.
    root->ShowPopup(first, panel);
    EXPECT_FALSE(panel->IsActivated());
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    EXPECT_TRUE(first->IsActivated());
    EXPECT_EQ(first->Sender(), panel);
    root->ShowPopup(second);
    EXPECT_FALSE(first->IsActivated());
    EXPECT_EQ(root->Popups(), (std::vector<UIPanel*>{first, second}));

    // With popups open, a return clears the whole stack but not the panel below, which is why
    // "Panel" is not in the journal.
    root->ReturnToPreviousPanel(second);
    EXPECT_EQ(journal, (std::vector<std::string>{"Second hidden", "First hidden"})) << "newest first";
    EXPECT_TRUE(root->Popups().empty());
    EXPECT_TRUE(panel->IsActivated());
    EXPECT_EQ(panel->Sender(), second);
}

TEST_F(PopupStackTest, ShowingOrHidingTheTopPanelHidesEveryPopup) {
    UIPanel* panel = Panel("Panel");
    UIPanel* next = Panel("Next");
    UIPanel* popup = Panel("Popup");
    root->Show(panel);
    root->ShowPopup(popup);
    root->Show(next);
    EXPECT_TRUE(root->Popups().empty());
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    root->ShowPopup(popup);
    root->Hide(next);
    EXPECT_TRUE(root->Popups().empty());
    // The popup goes before the panel it covers both times: first when Show replaces Panel, then
    // when Hide takes Next away.
    EXPECT_EQ(journal, (std::vector<std::string>{"Popup hidden", "Panel hidden", "Popup hidden", "Next hidden"}));
}

TEST_F(PopupStackTest, WithoutPopupsReturnGoesToThePanelBelowAndEscDoesTheSame) {
    UIPanel* panel = Panel("Panel");
    UIPanel* next = Panel("Next");
    root->Show(panel);
    root->Show(next);
    next->OnInputActionStarted(InputAction::Jump);
    EXPECT_EQ(root->Top(), next);
    // Actions are flags, so Esc has to be recognised even when it arrives together with another
    // action; Jump alone changed nothing above.
    next->OnInputActionStarted(InputAction::Esc | InputAction::Jump);
    EXPECT_EQ(root->Top(), panel);
    EXPECT_TRUE(panel->IsActivated());
    EXPECT_EQ(panel->Sender(), next);
    // A locked panel keeps its place.
    panel->LockInput(true);
    panel->OnInputActionStarted(InputAction::Esc);
    EXPECT_EQ(root->Top(), panel);
}

TEST_F(PopupStackTest, UnregisteringAPartDropsItsPopupsToo) {
    UIPanel* panel = Panel("Panel");
    UIPanel* popup = Panel("Popup");
    root->Show(panel);
    root->ShowPopup(popup);
    // Removing the part hides what it owns, popups first, and leaves both lists empty.
    root->UnregisterPart(*part);
    EXPECT_TRUE(root->Popups().empty());
    EXPECT_TRUE(root->Panels().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"Popup hidden", "Panel hidden"}));
}

} // namespace
