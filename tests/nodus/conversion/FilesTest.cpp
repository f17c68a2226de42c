#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace Conversion = Nodus::Conversion;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Each test works in a folder of its own and leaves no injected fault behind.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mFolder = fs::temp_directory_path() /
                  ("nodus-files-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
    }
    void TearDown() override {
        Conversion::ResetFileWriteFaults();
        fs::remove_all(mFolder);
    }

    // Seeding and inspecting go around the code under test.
    static void WriteRaw(const fs::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes ReadRaw(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path mFolder;
};

// The message of the IOException `action` throws, and the message of the failure nested in it.
std::pair<std::string, std::string> WrappedFailure(const std::function<void()>& action) {
    try {
        action();
    } catch (const Nodus::IOException& e) {
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& inner) {
            return {e.what(), inner.what()};
        }
        return {e.what(), "<no inner failure>"};
    }
    return {"<no failure>", ""};
}

TEST_F(FilesTest, BytesRoundTripAndReplaceExactly) {
    const fs::path path = mFolder / "data.bin";
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);

    Conversion::ByteArrayToFile(path, all);
    EXPECT_EQ(ReadRaw(path), all);
    EXPECT_EQ(Conversion::FileToByteArray(path), all);

    // A shorter replacement leaves no tail of the longer file.
    Conversion::ByteArrayToFile(path, Bytes{0x00, 0x0A});
    EXPECT_EQ(ReadRaw(path), (Bytes{0x00, 0x0A}));

    Conversion::ByteArrayToFile(path, Bytes{});
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(Conversion::FileToByteArray(path), Bytes{});
    EXPECT_EQ(Entries(), std::vector<std::string>{"data.bin"});
}

TEST_F(FilesTest, ReplacementKeepsThePermissionsOfTheFile) {
    const fs::path path = mFolder / "private.bin";
    WriteRaw(path, {1});
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    Conversion::ByteArrayToFile(path, Bytes{2});
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, TextIsWrittenAsUtf8WithoutByteOrderMark) {
    const fs::path path = mFolder / "text.txt";
    const std::string text = "A\xD0\xB6 \xF0\x9F\x98\x80\n";
    Conversion::StringToFile(path, text);
    EXPECT_EQ(ReadRaw(path), (Bytes{0x41, 0xD0, 0xB6, 0x20, 0xF0, 0x9F, 0x98, 0x80, 0x0A}));
    EXPECT_EQ(Conversion::FileToString(path), text);
}

TEST_F(FilesTest, TextReadingFollowsTheByteOrderMark) {
    const std::string expected = "A\xD0\xB6"; // A, Cyrillic zhe
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"utf-8", {0x41, 0xD0, 0xB6}},
        {"utf-8 mark", {0xEF, 0xBB, 0xBF, 0x41, 0xD0, 0xB6}},
        {"utf-16le", {0xFF, 0xFE, 0x41, 0x00, 0x36, 0x04}},
        {"utf-16be", {0xFE, 0xFF, 0x00, 0x41, 0x04, 0x36}},
        {"utf-32le", {0xFF, 0xFE, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00, 0x36, 0x04, 0x00, 0x00}},
        {"utf-32be", {0x00, 0x00, 0xFE, 0xFF, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x04, 0x36}},
    };
    const fs::path path = mFolder / "marked.txt";
    for (const auto& [name, bytes] : cases) {
        WriteRaw(path, bytes);
        EXPECT_EQ(Conversion::FileToString(path), expected) << name;
    }
    // A byte that cannot be UTF-8 reads as the replacement character.
    WriteRaw(path, {0x41, 0xFF, 0x42});
    EXPECT_EQ(Conversion::FileToString(path), "A\xEF\xBF\xBD"
                                              "B");
}

TEST_F(FilesTest, FailuresCarryTheirMessageAndTheCause) {
    const fs::path missing = mFolder / "missing.bin";
    const fs::path noFolder = mFolder / "no-folder" / "out.bin";
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { Conversion::FileToByteArray(missing); },
         "Error while reading file: " + missing.string() + "."},
        {[&] { Conversion::FileToString(missing); }, "error opening file: " + missing.string()},
        {[&] { Conversion::ByteArrayToFile(noFolder, Bytes{1}); },
         "Error writing to file: " + noFolder.string() + "."},
        {[&] { Conversion::StringToFile(noFolder, "x"); }, "error writing to file: " + noFolder.string()},
        {[&] { Conversion::ByteArrayToFile(mFolder, Bytes{1}); },
         "Error writing to file: " + mFolder.string() + "."},
    };
    for (const auto& [action, message] : cases) {
        auto [outer, inner] = WrappedFailure(action);
        EXPECT_EQ(outer, message);
        EXPECT_FALSE(inner.empty() || inner[0] == '<') << message << ": " << inner;
    }
    // The digest lets the file system's failure through unwrapped.
    EXPECT_THROW(Conversion::FileToMd5(missing), Nodus::FileNotFoundException);
}

TEST_F(FilesTest, Md5OfFiles) {
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        // Longer than one read chunk.
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    const fs::path path = mFolder / "digest.bin";
    for (const auto& [content, digest] : cases) {
        Bytes bytes(content.begin(), content.end());
        WriteRaw(path, bytes);
        EXPECT_EQ(Conversion::ByteArrayToHexString(Conversion::FileToMd5(path)), digest);
        EXPECT_EQ(Conversion::ByteArrayToHexString(Conversion::ByteArrayToMd5(bytes)), digest);
    }
}

struct InterruptedWrite {
    const char* name;
    Conversion::FileWriteFault fault;
};

TEST_F(FilesTest, InterruptedWriteLeavesTheOldFileWhole) {
    const Bytes oldContent = {'o', 'l', 'd', ' ', 'd', 'a', 't', 'a'};
    const Bytes newContent(10000, 'n');
    const std::vector<InterruptedWrite> cases = {
        {"full disk at once", {0, false, false}},   {"full disk midway", {4, false, false}},
        {"no rename", {std::nullopt, true, false}}, {"crash at once", {0, false, true}},
        {"crash midway", {4, false, true}},         {"crash before rename", {std::nullopt, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        const fs::path path = mFolder / "save.dat";
        WriteRaw(path, oldContent);

        Conversion::FileWriteFaults() = c.fault;
        auto [message, inner] = WrappedFailure([&] { Conversion::ByteArrayToFile(path, newContent); });
        EXPECT_EQ(message, "Error writing to file: " + path.string() + ".");
        EXPECT_THROW(Conversion::StringToFile(path, "new text"), Nodus::IOException);
        Conversion::ResetFileWriteFaults();

        EXPECT_EQ(ReadRaw(path), oldContent);
        EXPECT_EQ(Conversion::FileToByteArray(path), oldContent);
        std::vector<std::string> entries = Entries();
        if (c.fault.mAbandon) {
            // What a crash leaves behind is a separate file, never the target.
            EXPECT_EQ(entries.size(), 3u);
            for (const auto& name : entries) {
                if (name != "save.dat") {
                    EXPECT_EQ(name.find("save.dat"), 1u) << name;
                }
            }
        } else {
            EXPECT_EQ(entries, std::vector<std::string>{"save.dat"});
        }

        // The next write goes through and replaces the file.
        Conversion::ByteArrayToFile(path, newContent);
        EXPECT_EQ(ReadRaw(path), newContent);
    }
}

TEST_F(FilesTest, InterruptedFirstWriteCreatesNoTarget) {
    const fs::path path = mFolder / "fresh.dat";
    Conversion::FileWriteFaults().mFailAfterBytes = 1;
    EXPECT_THROW(Conversion::ByteArrayToFile(path, Bytes{1, 2, 3}), Nodus::IOException);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(Entries().empty());
}

} // namespace
