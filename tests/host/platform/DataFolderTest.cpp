#include "support/HostFixture.h"

#include "host/platform/DataFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace HostTests {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Host::WriteFault;

class DataFolderTest : public HostTest {
protected:
    Host::DataFolder& data() { return engine.dataFolder(); }
    fs::path File(const std::string& name) const { return mDataFolder / name; }

    // Seeding and inspecting go around the code under test.
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadRaw(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mDataFolder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DataFolderTest, WholeFilesAreReplacedExactly) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    data().WriteAllBytes("data.bin", all);
    EXPECT_EQ(ReadRaw("data.bin"), std::string(all.begin(), all.end()));

    // A shorter replacement leaves no tail of the longer file.
    data().WriteAllBytes("data.bin", Bytes{0x00, 0x0A});
    EXPECT_EQ(ReadRaw("data.bin"), std::string("\x00\x0A", 2));
    data().WriteAllBytes("data.bin", Bytes{});
    EXPECT_EQ(fs::file_size(File("data.bin")), 0u);

    // Text goes out as its UTF-8 bytes, without a byte-order mark.
    data().WriteAllText("text.txt", "A\xD0\xB6 \xF0\x9F\x98\x80\n");
    EXPECT_EQ(ReadRaw("text.txt"), "A\xD0\xB6 \xF0\x9F\x98\x80\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data.bin", "text.txt"}));
}

TEST_F(DataFolderTest, ReplacementKeepsThePermissionsOfTheFile) {
    WriteRaw("private.bin", "1");
    fs::permissions(File("private.bin"), fs::perms::owner_read | fs::perms::owner_write);
    data().WriteAllText("private.bin", "2");
    EXPECT_EQ(fs::status(File("private.bin")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadRaw("private.bin"), "2");
}

TEST_F(DataFolderTest, InterruptedWriteLeavesTheOldFileWhole) {
    struct Case {
        const char* name;
        WriteFault fault;
    };
    const Case cases[] = {
        {"full disk at once", {0, false, false}},   {"full disk midway", {4, false, false}},
        {"no rename", {std::nullopt, true, false}}, {"crash at once", {0, false, true}},
        {"crash midway", {4, false, true}},         {"crash before rename", {std::nullopt, true, true}},
    };
    const std::string newContent(10000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mDataFolder);
        fs::create_directories(mDataFolder);
        WriteRaw("save.dat", "old data");

        data().SetWriteFault(c.fault);
        EXPECT_THROW(data().WriteAllText("save.dat", newContent), fs::filesystem_error);
        EXPECT_THROW(data().WriteAllText("save.dat", "new text"), fs::filesystem_error);
        data().SetWriteFault({});

        EXPECT_EQ(ReadRaw("save.dat"), "old data");
        EXPECT_EQ(data().ReadAllText("save.dat"), "old data");
        const std::vector<std::string> entries = Entries();
        if (c.fault.abandon) {
            // What a crash leaves behind is a hidden file of its own, never the target.
            EXPECT_EQ(entries.size(), 3u);
            for (const std::string& name : entries) {
                if (name != "save.dat") {
                    EXPECT_EQ(name.rfind(".save.dat.tmp-", 0), 0u) << name;
                }
            }
        } else {
            EXPECT_EQ(entries, std::vector<std::string>{"save.dat"});
        }

        // The next write goes through and replaces the file.
        data().WriteAllText("save.dat", newContent);
        EXPECT_EQ(ReadRaw("save.dat"), newContent);
    }
}

// What crashed writes of a file left behind goes, once their process is gone or is this one; a temporary file
// of a process that still runs, another file's, or a name of another shape stays.
TEST_F(DataFolderTest, StaleTemporariesOfAFileAreRemoved) {
    data().SetWriteFault({std::nullopt, true, true});
    EXPECT_THROW(data().WriteAllText("save.dat", "crashed"), fs::filesystem_error);
    data().SetWriteFault({});
    std::vector<std::string> crashed = Entries();
    ASSERT_EQ(crashed.size(), 1u);

    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    const std::string ended = std::to_string(pidMax + 1);
    const std::vector<std::string> stale = {crashed[0], ".save.dat.tmp-" + ended + "-7"};
    // Process 1 runs as long as the system does.
    const std::vector<std::string> kept = {".save.dat.tmp-1-0",
                                           ".other.dat.tmp-" + ended + "-0",
                                           "save.dat.tmp-" + ended + "-0",
                                           ".save.dat.tmp-" + ended,
                                           ".save.dat.tmp-" + ended + "-",
                                           ".save.dat.tmp-x-0",
                                           "save.dat"};
    for (const std::vector<std::string>* names : {&stale, &kept})
        for (const std::string& name : *names) WriteRaw(name, "x");
    fs::create_directories(File(".save.dat.tmp-" + ended + "-8"));

    std::vector<fs::path> removed = data().RemoveStaleTemporaries("save.dat");
    std::sort(removed.begin(), removed.end());
    std::vector<fs::path> expected;
    for (const std::string& name : stale) expected.push_back(File(name));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(File(name))) << name;
    EXPECT_TRUE(fs::is_directory(File(".save.dat.tmp-" + ended + "-8")));
    EXPECT_TRUE(data().RemoveStaleTemporaries("save.dat").empty());
}

TEST_F(DataFolderTest, InterruptedFirstWriteCreatesNoTarget) {
    data().SetWriteFault({.failAfterBytes = 1});
    EXPECT_THROW(data().WriteAllBytes("fresh.dat", Bytes{1, 2, 3}), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(File("fresh.dat")));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(DataFolderTest, AFolderInTheWayIsNeverReplaced) {
    fs::create_directories(File("taken") / "inside");
    try {
        data().WriteAllText("taken", "x");
        ADD_FAILURE() << "wrote over a folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), File("taken"));
    }
    EXPECT_TRUE(fs::is_directory(File("taken") / "inside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
    EXPECT_THROW(data().WriteAllText("", "x"), fs::filesystem_error);
}

TEST_F(DataFolderTest, AWriterEmptiesTheFileAndKeepsEveryPieceWritten) {
    WriteRaw("Log.txt", "last run\n");
    auto writer = data().OpenWriter("Log.txt");
    EXPECT_EQ(ReadRaw("Log.txt"), "");
    writer->Write("first\n");
    EXPECT_EQ(ReadRaw("Log.txt"), "first\n");

    // The folder's fault counts the bytes written since the file was opened and cuts the piece short there.
    data().SetWriteFault({.failAfterBytes = 9});
    EXPECT_THROW(writer->Write("second\n"), fs::filesystem_error);
    EXPECT_EQ(ReadRaw("Log.txt"), "first\nsec");
    EXPECT_THROW(writer->Write("third\n"), fs::filesystem_error);
    data().SetWriteFault({});
    writer->Write("ond\n");
    EXPECT_EQ(ReadRaw("Log.txt"), "first\nsecond\n");

    writer->Close();
    EXPECT_FALSE(writer->IsOpen());
    EXPECT_THROW(writer->Write("closed\n"), fs::filesystem_error);
    EXPECT_EQ(ReadRaw("Log.txt"), "first\nsecond\n");

    fs::create_directories(File("folder"));
    try {
        data().OpenWriter("folder");
        ADD_FAILURE() << "opened a folder for writing";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
    }
}

} // namespace
} // namespace HostTests
