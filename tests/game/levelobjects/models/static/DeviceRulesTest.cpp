#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "nodus/physics/PxBody.h"

#include <string>
#include <vector>

namespace DeviceRulesTests {

using namespace InteractionTests;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
namespace Interactive = Models::Static::Interactive;
namespace Post = Assets::Scripts::Core::CMDefines::Progress::Part2::Post;

using DeviceRulesTest = InteractionTest;

// Filled, the keyhole is no longer usable; its insert port signals on every call, the fast insert never, and the
// fast removal makes it usable again.
TEST_F(DeviceRulesTest, TheKeyholeIsUsableOnlyWhileEmpty) {
    Load();
    auto& keyhole = Place<Interactive::KeyholeModel>("interactive/KeyholeModel", "Keyhole", 12.0f, 6.0f);
    Start();
    Listen(keyhole.SignalPort, "Signal");
    struct Step {
        void (Interactive::KeyholeModel::*port)();
        std::vector<std::string> heard;
        bool usable;
    };
    const std::vector<Step> steps = {
        {&Interactive::KeyholeModel::OnHighInsertPort, {"Signal"}, false},
        {&Interactive::KeyholeModel::OnHighInsertPort, {"Signal"}, false},
        {&Interactive::KeyholeModel::OnHighFastRemovePort, {}, true},
        {&Interactive::KeyholeModel::OnHighFastInsertPort, {}, false},
        {&Interactive::KeyholeModel::OnHighFastRemovePort, {}, true},
    };
    for (const Step& step : steps) {
        (keyhole.*step.port)();
        Tick();
        EXPECT_EQ(Ports(), step.heard);
        EXPECT_EQ(keyhole.CanInteract(), step.usable);
    }
}

// A cabinet repaired in an earlier run starts restored, without a trigger and without a signal; a broken one is
// tracked but usable only from the first frame after its fuse quest is completed.
TEST_F(DeviceRulesTest, TheCabinetFollowsItsQuests) {
    GameContext::Current().Progress().CompleteQuest(Post::WiringCabinetRepairedG);
    Load();
    auto& repaired = Place<Interactive::WiringCabinetModel>("interactive/WiringCabinetModel", "Repaired", 20.0f, 6.0f);
    repaired.SetFuseName(Post::FuseReceivedG);
    repaired.SetResultName(Post::WiringCabinetRepairedG);
    auto& broken = Place<Interactive::WiringCabinetModel>("interactive/WiringCabinetModel", "Broken", 6.0f);
    broken.SetFuseName(Post::FuseReceivedR);
    broken.SetResultName(Post::WiringCabinetRepairedR);
    Start();
    Listen(repaired.SignalPort, "Repaired.Signal");
    Frames(2);
    EXPECT_TRUE(repaired.Restored());
    EXPECT_FALSE(repaired.CanInteract());
    EXPECT_EQ(Ports(), std::vector<std::string>{});
    EXPECT_EQ(interaction->ReadyToInteractObject(), nullptr) << "tracked, not usable without the fuse";
    GameContext::Current().Progress().CompleteQuest(Post::FuseReceivedR);
    Frames(1);
    EXPECT_EQ(interaction->ReadyToInteractObject(), &broken);
    GameContext::Current().Progress().RemoveVariable(Post::FuseReceivedR);
    GameContext::Current().Progress().RemoveVariable(Post::WiringCabinetRepairedG);
}

// A talk point needs an active object and a dialog, and its trigger follows it; a spot switched off and on again
// is offered again without the hero leaving it.
TEST_F(DeviceRulesTest, TheTalkPointAndTheSpotOfferTheirUseOnlyWhenTheyMay) {
    Load();
    auto& talk = Place<Interactive::TalkWithNpcModel>("interactive/TalkWithNpcModel", "Talk", 20.0f, 6.0f);
    auto& spot = Place<Interactive::InteractionWithSomethingModel>("interactive/InteractionWithSomethingModel",
                                                                   "Spot", 6.0f);
    Start();
    EXPECT_FALSE(talk.CanInteract()) << "no dialog yet";
    talk.DialogProcess.first = [] { return Host::Routine(); };
    EXPECT_TRUE(talk.CanInteract());
    talk.SetActive(false);
    EXPECT_FALSE(talk.CanInteract());
    talk.SetActive(true);
    ASSERT_NE(talk.Trigger(), nullptr);
    talk.SetPosition({22.0f, 6.0f});
    EXPECT_EQ(talk.Trigger()->Position().X, 22.0f);

    Frames(2);
    EXPECT_EQ(interaction->ReadyToInteractObject(), &spot);
    spot.OnHighInteractOffPort();
    Frames(2);
    EXPECT_EQ(interaction->ReadyToInteractObject(), nullptr);
    spot.OnHighInteractOnPort();
    Frames(2);
    EXPECT_EQ(interaction->ReadyToInteractObject(), &spot);
    // Leaving the spot's area ends the hero's interest in it.
    hero->SetPosition({12.0f, 1.5f});
    hero->UpdatePosition();
    Frames(3);
    EXPECT_EQ(interaction->ReadyToInteractObject(), nullptr);
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::None);
}

} // namespace DeviceRulesTests
