#include "game/devtools/TestBlockModel.h"

#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::DevTools {

void TestBlockModel::RegisterType(Host::TypeRegistry& types) {
    types.Register<TestBlockModel>("TestBlockModel", "PhysicalModel")
        .Field("mLayer", &TestBlockModel::mLayer)
        .Field("mLabel", &TestBlockModel::mLabel)
        .Field("OutPorts", &TestBlockModel::OutPorts)
        .Field("InPorts", &TestBlockModel::InPorts);
}

} // namespace Assets::Scripts::DevTools
