#pragma once

#include "host/core/Engine.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/input/InputControl.h"
#include "host/input/InputSystem.h"
#include "host/input/Keyboard.h"
#include "host/input/Pointer.h"
#include "host/input/Touchscreen.h"
#include "host/platform/Logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace HostTests {

// A fresh engine per test, on the project's content and a data folder of its own, with the log captured.
class HostTest : public ::testing::Test {
protected:
    struct LogEntry {
        std::string message;
        std::string stackText;
        Host::LogKind kind;
    };

    explicit HostTest(std::filesystem::path contentFolder = ProjectContent())
        : mDataFolder(UniqueFolder("data")), engine(Options(std::move(contentFolder), mDataFolder)) {
        engine.log().SetHandler(
            [this](const std::string& message, const std::string& stack, Host::LogKind kind) {
                std::lock_guard lock(mLogMutex);
                mLogs.push_back({message, stack, kind});
            });
    }
    ~HostTest() override {
        std::error_code error;
        std::filesystem::remove_all(mDataFolder, error);
    }

    static std::filesystem::path ProjectContent() {
        return std::filesystem::path(COGMIRE_SOURCE_DIR) / "content";
    }

    static std::filesystem::path UniqueFolder(const std::string& kind) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("cogmire-host-") + kind + "-" + info->test_suite_name() + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() / name;
    }

    std::vector<LogEntry> Logs(Host::LogKind kind) {
        std::lock_guard lock(mLogMutex);
        std::vector<LogEntry> out;
        for (const auto& e : mLogs)
            if (e.kind == kind) out.push_back(e);
        return out;
    }

    void RunFrames(int count) { engine.loop().RunFrames(count); }

    // One frame with exactly these keys of the host's keyboard held.
    void HoldKeys(const std::vector<Host::Key>& keys) {
        Host::Keyboard* keyboard = engine.input().Current<Host::Keyboard>();
        ASSERT_NE(keyboard, nullptr);
        std::vector<std::uint8_t> state(Host::Keyboard::StateSize, 0);
        for (Host::Key key : keys) keyboard->key(key).WriteValueInto(state, 1.0f);
        engine.input().QueueStateEvent(*keyboard, state);
        RunFrames(1);
    }

    // One frame with the host's touch screen held or not at the screen point.
    void TouchFrame(float x, float y, bool pressed) {
        Host::Touchscreen* touch = engine.input().Current<Host::Touchscreen>();
        ASSERT_NE(touch, nullptr);
        std::vector<std::uint8_t> state(Host::Pointer::StateSize, 0);
        std::memcpy(state.data(), &x, 4);
        std::memcpy(state.data() + 4, &y, 4);
        state[Host::Pointer::ButtonsOffset] = pressed ? 1 : 0;
        engine.input().QueueStateEvent(*touch, state);
        RunFrames(1);
    }

    std::filesystem::path mDataFolder;
    std::mutex mLogMutex;
    std::vector<LogEntry> mLogs;
    // Declared before the engine, so the hooks of its teardown still have it.
    std::vector<std::string> journal;
    Host::Engine engine;

private:
    static Host::EngineOptions Options(std::filesystem::path content, const std::filesystem::path& data) {
        Host::EngineOptions options;
        options.contentFolder = std::move(content);
        options.dataFolder = data;
        // A device without a language, whatever the machine's locale.
        // Moved in, not assigned from the literal: gcc 12 at -O3 reports a false -Wrestrict on that.
        options.locale = std::string("C");
        return options;
    }
};

// A fresh engine on a content folder of its own that the test fills.
class TempContentTest : public HostTest {
protected:
    TempContentTest() : HostTest(UniqueFolder("content")) { std::filesystem::create_directories(content()); }
    ~TempContentTest() override {
        std::error_code error;
        std::filesystem::remove_all(content(), error);
    }

    const std::filesystem::path& content() { return engine.options().contentFolder; }
    void Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = content() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

// Writes what happens to it into a shared journal as "<label>:<hook>".
class Probe : public Host::SceneComponent {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::string throwIn;

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
        if (what == throwIn) throw std::runtime_error(label + " failed in " + what);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Adds a probe without running its hooks into an empty journal: the journal is attached afterwards.
inline Probe* AddProbe(Host::SceneObject& object, std::vector<std::string>& journal, std::string label) {
    auto probe = std::make_unique<Probe>();
    probe->journal = &journal;
    probe->label = std::move(label);
    return static_cast<Probe*>(object.AddComponent(std::move(probe)));
}

} // namespace HostTests
