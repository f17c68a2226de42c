/*
 * Checks that an InterfaceReport writes the controller's panel and popup stacks with the shown
 * texts, and presses controls by name or text. The fixture builds a controller, one part and two
 * panels, and each button logs its clicks in a shared list. The test opens a panel and a popup
 * through the controller, compares the whole report, then presses through the report and reads the
 * list.
 */
#include "support/HostFixture.h"

#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/devtools/InterfaceReport.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Assets::Scripts::Core::UI;
using Assets::Scripts::DevTools::InterfaceReport;

// A panel with a hidden button "Back" showing "Close", and shown buttons "Back" and "Next" showing "Close"
// and "Go on"; a popup over it holds a button "Ok".
class InterfaceReportTest : public HostTests::HostTest {
protected:
    InterfaceReportTest() {
        Host::SceneObject* rootObject = Host::SceneObject::Create("Interface");
        controller = rootObject->AddComponent<UIController>();
        controller->SetInput(nullptr, nullptr);
        part = Host::SceneObject::Create("Part")->AddComponent<UIPart>();
        controller->RegisterPart(*part);
        panel = MakePanel("Menu");
        Button(*panel, "Back", "Close")->sceneObject().SetActive(false);
        Button(*panel, "Back", "Close");
        Button(*panel, "Next", "Go on");
        popup = MakePanel("Question");
        Button(*popup, "Ok", "");
    }

    UIPanel* MakePanel(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &part->transform());
        // A panel starts inactive; the test brings it up through the controller.
        object->SetActive(false);
        auto* made = object->AddComponent<UIPanel>();
        made->Owner = part;
        return made;
    }

    UIButton* Button(UIPanel& owner, const std::string& name, const std::string& text) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &owner.transform());
        object->AddComponent<Host::RectTransform>();
        Host::SceneObject::Create("Label", &object->transform())->AddComponent<Host::Text>()->text = text;
        auto* button = object->AddComponent<UIButton>();
        // The list's size serves as a serial number, because each button also adds a "made" entry
        // below. The hidden Back gets 0, the shown Back 1, Next 2 and Ok 3, which tells the two
        // Backs apart. The number is captured as text, so clearing the list later does not change
        // it.
        const std::string index = std::to_string(clicks.size());
        button->OnClick.Add([this, name, index](UIControl*) { clicks.push_back(name + " " + index); });
        clicks.push_back("made " + name);
        return button;
    }

    UIController* controller = nullptr;
    UIPart* part = nullptr;
    UIPanel* panel = nullptr;
    UIPanel* popup = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(InterfaceReportTest, ReportsTheStacksAndPanelTextsAndPressesTheFirstShownControl) {
    std::ostringstream out;
    InterfaceReport report(*controller, out);
    controller->Show(panel);
    // What is shown before this call is labelled "start-up", what follows by its seconds of play.
    // No frame runs in between, hence 0.000 for the popup.
    report.StartPlay(0.0);
    controller->ShowPopup(popup);
    EXPECT_EQ(out.str(),
              "panels at start-up: none; popups: none\n"
              "texts on Menu: \"Close\", \"Go on\"\n"
              "panels at start-up: Menu; popups: none\n"
              "texts on Question: none\n"
              "panels at 0.000 s: Menu; popups: Question\n")
        << "a hidden label is no text of the panel";

    clicks.clear();
    EXPECT_FALSE(report.Press("Next")) << "only the active panel is pressed";
    EXPECT_TRUE(report.Press("Ok"));
    // This takes the popup off, so the menu beneath is active again and Next, refused above, can
    // be pressed.
    controller->ReturnToPreviousPanel();
    // "Close" is a label and "Next" an object name; either finds a button.
    EXPECT_TRUE(report.Press("Close"));
    EXPECT_TRUE(report.Press("Next"));
    EXPECT_FALSE(report.Press("Nowhere"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok 3", "Back 1", "Next 2"}))
        << "the shown Back, by its text, not the hidden one";

    // A locked control is found, but, as under the player's finger, takes no press.
    clicks.clear();
    panel->LockInput(true);
    EXPECT_TRUE(report.Press("Next"));
    EXPECT_TRUE(clicks.empty());
}

} // namespace
