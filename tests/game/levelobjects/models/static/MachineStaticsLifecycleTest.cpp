#include "../heromisc/InteractionFixture.h"

#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

#include <string>

namespace MachineStaticsLifecycleTests {
namespace {

using namespace InteractionTests;

class MachineStaticsLifecycleTest : public InteractionTest {
protected:
    // By the owner's address alone: the object may be gone already.
    int BodiesOf(const Nodus::Object* owner) {
        int count = 0;
        for (Nodus::Physics::PxBody* body : const_cast<Nodus::Physics::PxScene::LinkList&>(
                 level->PxScene()->Bodies()))
            if (body != nullptr && body->Object == owner) ++count;
        return count;
    }

    int MachinesOf(const Nodus::Object* owner) {
        int count = 0;
        for (const auto& machine : level->SmScene()->Machines()) {
            if (machine->IsDisposed()) continue;
            for (const Nodus::Object* target : machine->Targets())
                if (target == owner) ++count;
        }
        return count;
    }
};

// Each machine-driven static of the content makes its bodies and its machine on enable, and once the level
// has destroyed it no body of it stays in the physics scene and no machine runs for it.
TEST_F(MachineStaticsLifecycleTest, NoBodyOrMachineOutlivesTheObject) {
    struct Case {
        const char* path;
        int bodies;
    };
    // The pipe's body and its slide trigger; the crane's hook platform and hook.
    const Case cases[] = {
        {"static/AcidTubeModel", 2},
        {"static/PlasmaCleaningModel", 1},
        {"static/TeslaModel", 1},
        {"static/CraneModel", 2},
    };
    for (const Case& c : cases) {
        Load();
        SCOPED_TRACE(c.path);
        Common::Model& model = Place<Common::Model>(c.path, "Placed", 14.0f, 6.0f);
        const Nodus::Object* const owner = &model;
        Start();
        Tick();
        EXPECT_EQ(BodiesOf(owner), c.bodies);
        EXPECT_EQ(MachinesOf(owner), 1);
        level->DestroyObject(&model);
        Tick();
        EXPECT_EQ(BodiesOf(owner), 0);
        EXPECT_EQ(MachinesOf(owner), 0);
        TearDownLevel();
    }
}

} // namespace
} // namespace MachineStaticsLifecycleTests
