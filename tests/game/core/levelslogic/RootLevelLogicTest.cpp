/*
 * Checks that AnswersList deals answer indexes in shuffled passes, and that a level script asked
 * for a start menu its interface cannot show logs one error instead. The list tests draw from the
 * static Nodus::Random generator, so their fixture resets it on both sides of each test. The menu
 * test builds on ScriptTest instead, which loads a room and wakes it.
 */
#include "ScriptFixture.h"

#include "game/core/levelslogic/AnswersList.h"
#include "game/core/levelslogic/RootLevelLogic.h"
#include "game/core/ui/UIController.h"
#include "nodus/base/Random.h"

#include <algorithm>

namespace ScriptTests {
namespace {

using Core::LevelsLogic::AnswersList;

// Each pass of `size` answers holds every index once.
bool IsPass(std::vector<std::int32_t> answers, std::int32_t size) {
    // The vector is a copy, so sorting leaves the caller's order alone. Sorted, {2, 0, 1} becomes
    // {0, 1, 2} and matches its own positions, while {2, 0, 2} fails at position 1. Callers pass
    // at least `size` answers, as the loop indexes before the length is compared.
    std::sort(answers.begin(), answers.end());
    for (std::int32_t i = 0; i < size; ++i)
        if (answers[static_cast<std::size_t>(i)] != i) return false;
    return answers.size() == static_cast<std::size_t>(size);
}

class AnswersListTest : public ::testing::Test {
protected:
    AnswersListTest() { Nodus::Random::Reset(); }
    ~AnswersListTest() override { Nodus::Random::Reset(); }
};

// From the seeded generator, moved on by a number of draws so that each round shuffles another way.
TEST_F(AnswersListTest, AGroupGivesEveryAnswerOncePerPassAndNeverOneTwiceInARow) {
    for (int round = 0; round < 30; ++round) {
        Nodus::Random::Reset();
        for (int draw = 0; draw < round; ++draw) Nodus::Random::GetRandom();
        AnswersList answers;
        std::vector<std::int32_t> six;
        // Six draws from a group of three are two passes: six[2] ends the first and six[3] opens
        // the second, the one place where a repeat could slip in.
        for (int i = 0; i < 6; ++i) six.push_back(answers.GetNext("CodeDoor_NotSolved", 3));
        EXPECT_TRUE(IsPass({six.begin(), six.begin() + 3}, 3)) << "round " << round;
        EXPECT_TRUE(IsPass({six.begin() + 3, six.end()}, 3)) << "round " << round;
        EXPECT_NE(six[3], six[2]) << "round " << round << ": a new pass never starts with the last answer";
    }
}

TEST_F(AnswersListTest, ANameAskedWithTwoSizesKeepsTwoCycles) {
    AnswersList answers;
    std::vector<std::int32_t> three;
    std::vector<std::int32_t> four;
    // The two sizes are asked in turn under one name, so a cycle kept by name alone would mix
    // them. Twelve draws each give four passes of three and three passes of four.
    for (int i = 0; i < 12; ++i) {
        three.push_back(answers.GetNext("Fuses", 3));
        four.push_back(answers.GetNext("Fuses", 4));
    }
    for (std::size_t pass = 0; pass < 4; ++pass)
        EXPECT_TRUE(IsPass({three.begin() + 3 * pass, three.begin() + 3 * (pass + 1)}, 3)) << pass;
    for (std::size_t pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(IsPass({four.begin() + 4 * pass, four.begin() + 4 * (pass + 1)}, 4)) << pass;
}

TEST_F(AnswersListTest, OneAnswerIsAlwaysZeroAndNoneIsRefused) {
    AnswersList answers;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(answers.GetNext("Single", 1), 0);
    // The refused sizes use the same name as the valid ask below, so anything they stored would
    // disturb that pass of five.
    for (const std::int32_t size : {0, -1})
        EXPECT_THROW(answers.GetNext("Glue_NothingFound", size), Nodus::ArgumentOutOfRangeException) << size;
    std::vector<std::int32_t> five;
    for (int i = 0; i < 5; ++i) five.push_back(answers.GetNext("Glue_NothingFound", 5));
    EXPECT_TRUE(IsPass(five, 5)) << "a refused ask leaves no group behind";
}

class MenuScript : public Core::LevelsLogic::RootLevelLogic {
public:
    using RootLevelLogic::ShowStartMenu;
};

TEST_F(ScriptTest, TheStartMenuOfALevelWithoutTheHubInterfaceIsLoggedAndNotShown) {
    Start();
    auto* menu = Host::SceneObject::Create("Menu", &level->transform())->AddComponent<MenuScript>();
    menu->SetLevel(level);
    const std::vector<UI::UIPanel*> before = interface->Panels();
    // Cleared here so that the single error expected below can only come from ShowStartMenu.
    mLogs.clear();
    menu->ShowStartMenu();
    EXPECT_EQ(interface->Panels(), before);
    ASSERT_EQ(Logs(Host::LogKind::Error).size(), 1u);
    EXPECT_NE(Logs(Host::LogKind::Error)[0].message.find("start menu"), std::string::npos);
}

} // namespace
} // namespace ScriptTests
