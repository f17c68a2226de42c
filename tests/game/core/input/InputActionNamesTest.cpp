/*
 * Checks how input actions turn into text and back. The first test walks the name table itself and
 * takes every row through both parsing and printing. The other two cover the edges: text that must
 * not parse, and sets that hold several bits or a bit without a name. The tests share no state, so
 * each can run alone.
 */
#include "game/core/input/InputActionNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using Assets::Scripts::Core::Input::AllInputActions;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Input::InputActionName;
using Assets::Scripts::Core::Input::InputActionNames;
using Assets::Scripts::Core::Input::InputActionsText;
using Assets::Scripts::Core::Input::ParseInputAction;

// Each row is one bit of its own, the next bit up from the row before, so no action of the enum is left
// without a name or named twice, and the bits with a name are exactly those the set may hold.
TEST(InputActionNames, NameEveryBitOnceInBitOrder) {
    std::int32_t expected = 1;
    for (const InputActionName& row : InputActionNames) {
        SCOPED_TRACE(std::string(row.Name));
        EXPECT_EQ(static_cast<std::int32_t>(row.Action), expected);
        EXPECT_EQ(ParseInputAction(row.Name), row.Action);
        EXPECT_EQ(InputActionsText(row.Action), row.Name);
        expected <<= 1;
    }
    // After twelve rows the shifted value stands at 4096, so the full set has to be 4095. The last
    // action, 2048, must give the same 2048 * 2 - 1, which fails if the enum grows at its end
    // without a new row.
    EXPECT_EQ(static_cast<std::int32_t>(AllInputActions), expected - 1);
    EXPECT_EQ(static_cast<std::int32_t>(InputAction::UIMoveDown) * 2 - 1, expected - 1);
}

TEST(InputActionNames, ParseOnlyExactNames) {
    struct Case {
        const char* text;
        std::optional<InputAction> parsed;
    };
    // A name has to match whole and in its exact case, with no trimming and no splitting at a plus
    // sign. Empty text gives no value, which differs from the parsed value None.
    const Case cases[] = {
        {"None", InputAction::None}, {"Crouch", InputAction::Crouch}, {"UIEnter", InputAction::UIEnter},
        {"", std::nullopt},          {"none", std::nullopt},          {"jump", std::nullopt},
        {" Jump", std::nullopt},     {"Jump ", std::nullopt},         {"Jump+Use", std::nullopt},
        {"SitDown", std::nullopt},   {"Action1", std::nullopt},       {"4", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make a leading or trailing space visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(ParseInputAction(c.text), c.parsed);
    }
}

TEST(InputActionNames, PrintSetsInBitOrder) {
    struct Case {
        InputAction actions;
        const char* text;
    };
    // 4096 is the first bit above the named ones. It is dropped from the text, and alone it leaves
    // an empty text, because "None" stands for the zero set.
    const Case cases[] = {
        {InputAction::None, "None"},
        {InputAction::Jump | InputAction::MoveRight, "MoveRight+Jump"},
        {InputAction::UIMoveDown | InputAction::Esc | InputAction::MoveLeft, "MoveLeft+Esc+UIMoveDown"},
        {AllInputActions,
         "MoveLeft+MoveRight+Jump+Crouch+Shot+Use+Esc+UIEnter+UIMoveLeft+UIMoveRight+UIMoveUp+"
         "UIMoveDown"},
        {InputAction::Use | static_cast<InputAction>(4096), "Use"},
        {static_cast<InputAction>(4096), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InputActionsText(c.actions), c.text);
    }
}

} // namespace
