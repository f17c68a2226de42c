/*
 * Runs secrets and the manager of secret areas in a loaded level with a hero. A secret is placed
 * and given its key before Start; contact with the hero or its Activate port then finds it, which
 * shows in the journal, the progress, the view and the play screen. The manager's tests set its
 * indices and fire its ports, then read the ground and the block transforms. Frames are run after
 * each port call before its result is read.
 */
#include "../heromisc/InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/static/SecretAreaManagementModel.h"
#include "game/levelobjects/models/static/SecretModel.h"
#include "game/levelobjects/views/GroundAround.h"
#include "game/levelobjects/views/SecretView.h"
#include "host/content/ClassTable.h"
#include "host/particles/ParticleSystem.h"

namespace SecretTests {

using namespace InteractionTests;
using Assets::Scripts::Core::ProgressManager;
using Assets::Scripts::Core::GameContext;
using Models::Static::SecretAreaManagementModel;
using Models::Static::SecretModel;
using Nodus::GuidEx;

// Shared by the placed secrets and the progress queries, so both sides talk about the same entry.
const GuidEx kSecret("5ec0000000000000000000000000000a");

class SecretTest : public InteractionTest {
protected:
    // A secret of the content's template around (x, y), its Found port journalled as "Secret.Found".
    SecretModel& PlaceSecret(float x, float y) {
        // The key goes in before Start, so that a contact in the first frames is already recorded
        // under it.
        SecretModel& secret = Place<SecretModel>("static/SecretModel", "Secret", x, y);
        secret.mVariableName = kSecret;
        Listen(secret.FoundPort, "Secret.Found");
        return secret;
    }

    static Assets::Scripts::LevelObjects::Views::SecretView& ViewOf(SecretModel& secret) {
        return *secret.sceneObject().GetComponent<Assets::Scripts::LevelObjects::Views::SecretView>();
    }

    // Takes the hero out of the secret's area and back in, through the trigger's own switch.
    void LeaveAndEnter(SecretModel& secret) {
        // The hero never moves: switching the trigger off empties its contacts and switching it on
        // lets the same hero arrive afresh. Both counts are checked so that a re-entry that never
        // happened cannot pass as one without a signal.
        secret.OnHighOffPort();
        Frames(2);
        EXPECT_EQ(secret.Count(), 0);
        secret.OnHighOnPort();
        Frames(2);
        EXPECT_EQ(secret.Count(), 1);
    }
};

TEST_F(SecretTest, TheFirstEntryOfARunRecordsAndSignalsOnceWhetherOrNotAnEarlierRunFoundIt) {
    for (const bool foundBefore : {false, true}) {
        SCOPED_TRACE(foundBefore ? "found in an earlier run" : "never found");
        // The second round needs a fresh level and an empty journal, or the port call of the first
        // round would be counted again.
        TearDownLevel();
        journal.clear();
        Load();
        // Recorded before the subscription below, so this change is not among those counted.
        if (foundBefore) GameContext::Current().Progress().SecretFound(kSecret);
        int changes = 0;
        const Nodus::Subscription watch = GameContext::Current().Progress().OnProgressChanged().Subscribe(
            [&](GuidEx key, Assets::Scripts::Core::ProgressEventType) { changes += key == kSecret ? 1 : 0; });
        // Around the hero's place in the room.
        SecretModel& secret = PlaceSecret(6.0f, 1.5f);
        Start();
        const Host::SceneObject& label = level->UIPart()->GamePanel->StatsPart->SecretFoundLabel->sceneObject();
        // The hero already stands in the area, but contact needs frames to run, so the label is
        // still off right after Start.
        EXPECT_FALSE(label.activeSelf());
        Frames(2);
        EXPECT_TRUE(label.activeSelf()) << "the play screen flashes its label";
        EXPECT_EQ(Count("port Secret.Found"), 1);
        EXPECT_TRUE(secret.mFound);
        EXPECT_TRUE(GameContext::Current().Progress().IsSecretFound(kSecret));
        EXPECT_EQ(ViewOf(secret).FoundCount(), 1);
        EXPECT_TRUE(ViewOf(secret).FoundEffect->isPlaying());

        LeaveAndEnter(secret);
        EXPECT_EQ(Count("port Secret.Found"), 1);
        EXPECT_EQ(ViewOf(secret).FoundCount(), 1);
        // The port and the view react once in each run, but the progress changes only if the key
        // is new to it: 0 changes with an earlier find, 1 without.
        EXPECT_EQ(changes, foundBefore ? 0 : 1);
    }
}

TEST_F(SecretTest, ActivateFindsTheSecretWithoutContact) {
    Load();
    // Far from the hero's place near (6, 1.5), so nothing but the port can find this secret.
    SecretModel& secret = PlaceSecret(30.0f, 10.0f);
    Start();
    Frames(2);
    EXPECT_FALSE(Journalled("port Secret.Found"));
    EXPECT_FALSE(GameContext::Current().Progress().IsSecretFound(kSecret));

    secret.ActivatePort->Execute();
    Frames(2);
    EXPECT_EQ(Count("port Secret.Found"), 1);
    EXPECT_TRUE(GameContext::Current().Progress().IsSecretFound(kSecret));
    // A second call finds the secret already found and must not signal again.
    secret.ActivatePort->Execute();
    Frames(2);
    EXPECT_EQ(Count("port Secret.Found"), 1);
}

TEST_F(SecretTest, OffersItsPortsAndIsSetUpForTheHeroWhenFirstPlaced) {
    Load();
    SecretModel& secret = PlaceSecret(30.0f, 10.0f);
    EXPECT_EQ(secret.GetInPorts(),
              (std::vector<Common::InPort*>{secret.ActivatePort, secret.OnPort, secret.OffPort}));
    EXPECT_EQ(secret.GetOutPorts(), std::vector<Common::OutPort*>{secret.FoundPort});

    // The hero's label is put between two others to show that the list is replaced by it, not
    // added to.
    secret.mExternalLabels = {"Crate", "Hero", "Box"};
    secret.FirstInitializationInEditor();
    EXPECT_EQ(secret.GetVariableName(), kSecret) << "a key it has is kept";
    EXPECT_EQ(secret.mExternalLabels, std::vector<std::string>{"Hero"});
    secret.SetVariableName(GuidEx::Empty);
    secret.FirstInitializationInEditor();
    const GuidEx made = secret.GetVariableName();
    EXPECT_NE(made, GuidEx::Empty);
    // Clearing the key and setting up again must give another key, so two secrets placed in the
    // editor do not share one.
    secret.SetVariableName(GuidEx::Empty);
    secret.FirstInitializationInEditor();
    EXPECT_NE(secret.GetVariableName(), made);
}

TEST_F(SecretTest, AreaIndicesAreClampedToTheThreeAreasBySettersAndByContent) {
    Load();
    auto& manager = Place<SecretAreaManagementModel>("static/SecretAreaManagementModel", "Manager", 30.0f, 10.0f);
    const Host::ClassTable& classes = engine.classes();
    struct Case {
        std::int32_t set;
        std::int32_t stored;
    };
    // Stored values stay within 0 to 2: 5 and 3 come down to 2, -1 goes up to 0, and 0, 1 and 2
    // pass unchanged.
    for (const Case c : {Case{5, 2}, Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        SCOPED_TRACE(c.set);
        manager.SetAreaIndex(c.set);
        manager.SetBlockIndex(c.set);
        EXPECT_EQ(manager.GetAreaIndex(), c.stored);
        EXPECT_EQ(manager.GetBlockIndex(), c.stored);
        // Back to a middle value, so that a clamped 0 or 2 below must come from the field write
        // and not from the setter calls above.
        manager.SetAreaIndex(1);
        manager.SetBlockIndex(1);
        // Writes by field name through the class table, the way content does, and has to clamp
        // just as the setters do.
        classes.SetField(manager, "mAreaIndex", c.set);
        classes.SetField(manager, "mBlockIndex", c.set);
        EXPECT_EQ(manager.mAreaIndex, c.stored);
        EXPECT_EQ(manager.mBlockIndex, c.stored);
    }
}

TEST_F(SecretTest, ShowAndHideRevealOneAreaAndMoveItsBlock) {
    Load();
    auto& manager = Place<SecretAreaManagementModel>("static/SecretAreaManagementModel", "Manager", 30.0f, 10.0f);
    // Area 1 with block 0: the differing indices show which one picks the area and which one the
    // block.
    manager.SetAreaIndex(1);
    manager.SetBlockIndex(0);
    Start();
    Host::Transform& block0 = Find("SecretsBricks/Area0/Block0").transform();
    Host::Transform& block1 = Find("SecretsBricks/Area1/Block1").transform();
    EXPECT_FALSE(level->Ground->IsSecretShown(0));
    EXPECT_FALSE(level->Ground->IsSecretShown(1));
    EXPECT_FLOAT_EQ(block0.localPosition().z, 0.1f);

    // In port 0 is Show and in port 1, used further down, is Hide.
    manager.GetInPorts()[0]->Execute();
    Frames(2);
    EXPECT_TRUE(level->Ground->IsSecretShown(1));
    EXPECT_FALSE(level->Ground->IsSecretShown(0));
    // Showing brings the chosen block from z 0.1 to 0. Block1, which lies in the shown area but
    // was not chosen, keeps its 0.1.
    EXPECT_FLOAT_EQ(block0.localPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(block1.localPosition().z, 0.1f);

    manager.GetInPorts()[1]->Execute();
    Frames(2);
    EXPECT_FALSE(level->Ground->IsSecretShown(1));
    EXPECT_FLOAT_EQ(block0.localPosition().z, 0.1f);
}

} // namespace SecretTests
