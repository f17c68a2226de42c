#pragma once

#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "game/core/GameState.h"
#include "game/core/definitions/DefinitionTypes.h"
#include "host/tasks/Task.h"

#include <exception>
#include <string>

namespace DefinitionsTests {

// The failure text a finished task carries, or "" when it succeeded.
inline std::string FailureOf(Host::Task<void>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The text of the cause an exception carries, or "" when it carries none.
inline std::string CauseOf(const std::exception& e) {
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& cause) {
        return cause.what();
    }
    return "";
}

// Definitions asset types registered on a fresh engine, with no single instance (nor any other process-wide
// state) left from another test.
template <class Base> class WithDefinitions : public Base {
protected:
    WithDefinitions() {
        Assets::Scripts::Core::ResetGameState();
        Assets::Scripts::DeclareDefinitionClasses(this->engine.classes());
    }
    ~WithDefinitions() override { Assets::Scripts::Core::ResetGameState(); }
};

// On the project's own content, whose templates hold the game's components.
class ProjectDefinitionsTest : public WithDefinitions<HostTests::HostTest> {
protected:
    ProjectDefinitionsTest() { Assets::Scripts::DeclareGameClasses(engine.classes()); }
};
// On a content folder the test writes.
using TempDefinitionsTest = WithDefinitions<HostTests::TempContentTest>;

} // namespace DefinitionsTests
