/*
 * Builds a level with the hero and one crumbling brick run by the machine definition from the
 * content folder, then sends the hero up into the brick with a crest on its head. The brick
 * reports its destruction through an event whose causes the test collects, and the loss of its
 * body confirms the break.
 */
#include "support/HeroFixture.h"

#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/static/bricks/CrumblingBrickModel.h"
#include "game/utils/BoundsRect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace HeroTests {
namespace {

using Brick = Assets::Scripts::LevelObjects::Models::Static::CrumblingBrickModel;

// The hero wearing the crest jumps against a crumbling brick above its head: the punch breaks the brick at
// once, on the level's own machine.
TEST_F(HeroTest, TheCrestsHeadPunchBreaksACrumblingBrick) {
    Load();
    std::ifstream file(std::string(COGMIRE_SOURCE_DIR) + "/content/machines/crumblingbrick.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto machine = std::make_unique<Host::TextAsset>(text.str());
    Host::SceneObject* object = Host::SceneObject::Create("Brick", &level->Root->transform());
    object->transform().SetPosition({hero->Position().X, 2.75f, 0.0f});
    auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    rect->SetMinY(-0.25f);
    rect->SetMaxY(0.25f);
    Brick* brick = object->AddComponent<Brick>();
    brick->Rect = rect;
    // The test keeps ownership of the asset and hands over a plain pointer. Both Rect and
    // StateMachine are set before ManualAwake, after which the brick is expected to have its body.
    brick->StateMachine = machine.get();
    level->ManualAwake();
    ASSERT_NE(brick->Body(), nullptr);
    std::vector<Brick::DestructionCauseType> causes;
    brick->OnStartDestruction.Add([&](Brick::DestructionCauseType cause) { causes.push_back(cause); });
    auto* crest = static_cast<HeroMisc::WeaponInventoryItem*>(
        hero->AddToInventory(std::make_unique<HeroMisc::CrestInventoryItem>()));
    hero->EquipWeapon(HeroMisc::WeaponItemPlacement::OnHead, crest);

    hero->AddSpeed(Nodus::Vector2f(0.0f, 6.0f));
    // The loop ends on the first reported cause. The cap of 100 steps means a brick that never
    // breaks leaves the list empty, and the comparison below fails instead of hanging.
    for (int i = 0; i < 100 && causes.empty(); ++i) Tick();
    EXPECT_EQ(causes, std::vector<Brick::DestructionCauseType>{Brick::DestructionCauseType::Damage});
    EXPECT_EQ(brick->Body(), nullptr);
}

} // namespace
} // namespace HeroTests
