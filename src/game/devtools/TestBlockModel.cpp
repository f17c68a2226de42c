#include "game/devtools/TestBlockModel.h"

#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::DevTools {

void TestBlockModel::RegisterType(Host::TypeRegistry& types) {
    types.Register<TestBlockModel>("TestBlockModel", "PhysicalModel")
        .Field("mLayer", &TestBlockModel::mLayer);
}

} // namespace Assets::Scripts::DevTools
