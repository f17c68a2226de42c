/*
 * Registers the game's classes with the engine of each test and flattens the captured log into
 * plain message lists, which a test can compare whole.
 */
#pragma once

#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "host/input/InputControl.h"
#include "host/input/Keyboard.h"

#include <string>
#include <vector>

namespace DevToolsTests {

// A fresh engine with the game's classes, so clip events reach the components by name.
class TestComponentsTest : public HostTests::HostTest {
protected:
    TestComponentsTest() { Assets::Scripts::DeclareGameClasses(engine.classes()); }

    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const LogEntry& entry : Logs(Host::LogKind::Log)) lines.push_back(entry.message);
        return lines;
    }
    // Messages come grouped by kind, errors first, then exceptions, then warnings, so an earlier
    // warning stands behind a later error.
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (Host::LogKind kind : {Host::LogKind::Error, Host::LogKind::Exception, Host::LogKind::Warning})
            for (const LogEntry& entry : Logs(kind)) lines.push_back(entry.message);
        return lines;
    }
    void Hold(const std::vector<Host::Key>& keys) { HoldKeys(keys); }
};

} // namespace DevToolsTests
