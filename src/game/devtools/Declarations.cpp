#include "game/core/GameClasses.h"

#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/devtools/TestWalkerModel.h"

namespace Assets::Scripts {

void DeclareDevTools(ClassTable& table) {
    using namespace DevTools;
    SimLevel::Declare(table);
    TestBlockModel::Declare(table);
    TestWalkerModel::Declare(table);
}

} // namespace Assets::Scripts
