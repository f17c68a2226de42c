/*
 * Registers the block with the class table under its base class, giving the names by which its
 * four fields are known there.
 */
#include "game/devtools/TestBlockModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::DevTools {

void TestBlockModel::Declare(ClassTable& table) {
    // The layer set here is what Layer() returns, and the two port lists are what GetOutPorts()
    // and GetInPorts() hand out.
    table.Class<TestBlockModel, LevelObjects::Models::Common::PhysicalModel>("TestBlockModel")
        .Field("mLayer", &TestBlockModel::mLayer)
        .Field("mLabel", &TestBlockModel::mLabel)
        .Field("OutPorts", &TestBlockModel::OutPorts)
        .Field("InPorts", &TestBlockModel::InPorts);
}

} // namespace Assets::Scripts::DevTools
