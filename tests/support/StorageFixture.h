#pragma once

#include "game/core/storage/BaseStorage.h"
#include "game/core/storage/IStoreDefinitions.h"
#include "game/core/storage/UserAnalyticsInfo.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "support/HostFixture.h"
#include "host/platform/DataFolder.h"
#include "host/tasks/Task.h"
#include "host/tasks/TaskScheduler.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Storage::Tests {

using Bytes = std::vector<std::uint8_t>;

// A key no install would draw, for files the tests write by hand.
inline constexpr std::array<std::uint8_t, 16> kKey = {0x3a, 0x91, 0x07, 0xfe, 0x5c, 0x22, 0xb8, 0x40,
                                                      0x11, 0xd3, 0x6e, 0x9f, 0x80, 0x01, 0x7c, 0xe5};

// MD5 straight from OpenSSL, not through the framework.
inline Bytes Md5(const Bytes& data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5 failed");
    digest.resize(length);
    return digest;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Int32(std::int32_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
}

inline Bytes KeyBytes(const std::array<std::uint8_t, 16>& key = kKey) {
    return Bytes(key.begin(), key.end());
}

// The key file: the key, then its digest.
inline Bytes KeyFile(const std::array<std::uint8_t, 16>& key = kKey) {
    return Concat({KeyBytes(key), Md5(KeyBytes(key))});
}

// Salt, version, payload, digest of the payload; every byte after the salt moved by the salt and the key
// byte of its file offset.
inline Bytes StoreFileBytes(const Bytes& payload, std::uint8_t salt, std::int32_t version = 1,
                            const std::array<std::uint8_t, 16>& key = kKey) {
    Bytes file = Concat({Bytes{salt}, Int32(version), payload, Md5(payload)});
    for (std::size_t i = 1; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(file[i] + salt + key[i % 16]);
    return file;
}

inline Bytes Unscrambled(Bytes file, const std::array<std::uint8_t, 16>& key = kKey) {
    for (std::size_t i = 1; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(file[i] - file[0] - key[i % 16]);
    return file;
}

// The message of a failure and of each cause nested in it, outermost first.
inline std::vector<std::string> Messages(const std::exception& error) {
    std::vector<std::string> messages{error.what()};
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        const std::vector<std::string> inner = Messages(cause);
        messages.insert(messages.end(), inner.begin(), inner.end());
    }
    return messages;
}

// A level catalogue the test fills; its load finishes at once unless told to fail.
class FakeDefinitions : public IStoreDefinitions {
public:
    std::map<Nodus::GuidEx, StoredLevelDefine> mLevels;
    bool mFailLoad = false;

    Host::Task<void> WaitLoadedAsync() override {
        if (mFailLoad) throw std::runtime_error("definitions failed to load");
        co_return;
    }
    std::optional<StoredLevelDefine> TryGetLevel(const Nodus::GuidEx& id) const override {
        if (id == Nodus::GuidEx::Empty) return std::nullopt;
        const auto it = mLevels.find(id);
        if (it == mLevels.end()) return std::nullopt;
        return it->second;
    }
};

// One run of the game's storage: the container and the three stores on one data folder.
struct Stores {
    explicit Stores(FakeDefinitions& definitions)
        : progress(storage, definitions), levels(storage, definitions), analytics(storage) {}

    BaseStorage storage;
    UserProgressInfo progress;
    UserLevelsInfo levels;
    UserAnalyticsInfo analytics;
};

class StorageTest : public HostTests::HostTest {
protected:
    // Worker threads run in real time while frames are simulated: each frame waits for the jobs under way,
    // with a bound.
    template <class... T> bool Pump(Host::Task<T>&... tasks) {
        return engine.loop().RunUntil(
            [&] {
                engine.tasks().WaitForWorkerJobs(std::chrono::seconds(30));
                return (tasks.IsCompleted() && ...);
            },
            1'000'000);
    }

    void StartStorage(BaseStorage& storage) {
        Host::Task<void> key = storage.InitializeAsync();
        ASSERT_TRUE(Pump(key));
        key.Result();
    }

    // Starts the container and every store in one frame, as start-up does, and waits for all of them.
    std::unique_ptr<Stores> StartStores() {
        auto stores = std::make_unique<Stores>(mDefinitions);
        Host::Task<void> key = stores->storage.InitializeAsync();
        Host::Task<void> progress = stores->progress.InitializeAsync();
        Host::Task<void> levels = stores->levels.InitializeAsync();
        Host::Task<void> analytics = stores->analytics.InitializeAsync();
        EXPECT_TRUE(Pump(key, progress, levels, analytics));
        progress.Result();
        levels.Result();
        analytics.Result();
        return stores;
    }

    std::filesystem::path File(const std::string& name) const { return mDataFolder / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    Bytes ReadFile(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::string> LogTexts(Host::LogKind kind) {
        std::vector<std::string> texts;
        for (const LogEntry& entry : Logs(kind)) texts.push_back(entry.message);
        return texts;
    }
    void ClearLogs() {
        std::lock_guard lock(mLogMutex);
        mLogs.clear();
    }
    bool Logged(Host::LogKind kind, const std::string& part) {
        for (const std::string& text : LogTexts(kind))
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    FakeDefinitions mDefinitions;
};

} // namespace Assets::Scripts::Core::Storage::Tests
