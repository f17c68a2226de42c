/*
 * Starts the application, takes the attention panel from the common part and shows it, to check
 * that its buttons and label are wired and that the label goes from the count-down to its own
 * text.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace ShellTests {
namespace {

// The project's attention panel: its next button with the count-down label, and the exit button.
TEST_F(ShellTest, TheContentsAttentionPanelCountsDownOnItsNextButtonAndHasItsExit) {
    StartApplication();
    Core::UI::UIController& ui = *ApplicationController::Instance()->UIController();
    Core::UI::UIAttentionPanel* attention = ui.CommonPart->AttentionPanel;
    ASSERT_NE(attention, nullptr);
    ASSERT_NE(attention->NextBtn, nullptr);
    ASSERT_NE(attention->ExitBtn, nullptr);
    ASSERT_NE(attention->Accept, nullptr);
    ASSERT_NE(attention->Accept->Target, nullptr);
    EXPECT_NE(attention->ExitBtn, attention->NextBtn);

    ui.Show(attention, nullptr);
    // The label is read after one frame of the shown panel.
    engine->loop().RunFrame();
    EXPECT_EQ(attention->Accept->Target->text, "9") << "the count-down while the wait lasts";
    // Passing no number ends the count-down display at once, without waiting the time out.
    attention->Accept->UpdateText(std::nullopt);
    EXPECT_EQ(attention->Accept->Target->text, "Accept") << "the label's own text once it is over";
}

} // namespace
} // namespace ShellTests
