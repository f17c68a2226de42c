/*
 * Writes, reads, renames, deletes and sets aside files in a data folder and checks what is on disk
 * afterwards, above all when a step fails. Tests seed and inspect the folder with the standard
 * library, call the code under test through data(), and set a WriteFault to make a chosen step
 * fail or to act out a crash. A whole-file write goes to a hidden temporary file beside the
 * target, which is then renamed over it. A fault stays set until an empty one replaces it, so it
 * has to be cleared before a call that should succeed.
 */
#include "support/HostFixture.h"

#include "host/platform/DataFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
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

// The faults of reads, renames and deletes, each alone.
WriteFault Failing(bool WriteFault::*operation) {
    // The pointer to member picks which flag to raise; the others keep their defaults, so just
    // that one operation fails.
    WriteFault fault;
    fault.*operation = true;
    return fault;
}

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
        // Stream-buffer iterators copy the raw bytes, whitespace included. A file that cannot be
        // opened gives an empty string, so this alone cannot tell a missing file from an empty
        // one.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        // The iterator lists hidden files too, so leftover temporaries show up, and gives no fixed
        // order, hence the sort.
        for (const auto& entry : fs::directory_iterator(mDataFolder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DataFolderTest, WholeFilesAreReplacedExactly) {
    Bytes all(256);
    // Every byte value occurs once, from 255 down to 0, so a change to line ends or a stop at a
    // zero byte would show.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    data().WriteAllBytes("data.bin", all);
    EXPECT_EQ(ReadRaw("data.bin"), std::string(all.begin(), all.end()));

    // A shorter replacement leaves no tail of the longer file.
    data().WriteAllBytes("data.bin", Bytes{0x00, 0x0A});
    // The length is given because the first byte is 0, at which a plain C string would end.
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
    // Read and write for the owner only is narrower than what a new file usually gets. The rename
    // puts a new file in place of the old, so the mode has to be carried over or it would widen.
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
    // The fields are the number of bytes after which writing fails, failure before the rename, and
    // abandon, which leaves the temporary file as a crash would. With nullopt there is no byte
    // limit, so all content is written and just the rename is missing.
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
        // A second failing write shows that temporaries get names of their own: in the crash cases
        // both stay, which with save.dat makes the three entries expected below.
        EXPECT_THROW(data().WriteAllText("save.dat", "new text"), fs::filesystem_error);
        data().SetWriteFault({});

        EXPECT_EQ(ReadRaw("save.dat"), "old data");
        EXPECT_EQ(data().ReadAllText("save.dat", 64), "old data");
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
    // All bytes are written, then the write is abandoned before the rename. That leaves one real
    // temporary file, whose name carries this process's number, and no save.dat.
    data().SetWriteFault({std::nullopt, true, true});
    EXPECT_THROW(data().WriteAllText("save.dat", "crashed"), fs::filesystem_error);
    data().SetWriteFault({});
    std::vector<std::string> crashed = Entries();
    ASSERT_EQ(crashed.size(), 1u);

    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    // Linux gives out no process number above pid_max, so pid_max + 1 belongs to no running
    // process.
    const std::string ended = std::to_string(pidMax + 1);
    // The accepted shape is a dot, the target's name, .tmp-, a process number, a dash and a
    // number. The names to keep break this shape, belong to another file, name a running process
    // or are the target itself.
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
    // A folder stays even when its name has the right shape.
    fs::create_directories(File(".save.dat.tmp-" + ended + "-8"));

    std::vector<fs::path> removed = data().RemoveStaleTemporaries("save.dat");
    // The test does not depend on the order of the returned paths, so both lists are sorted.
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
    // One of three bytes goes out before the failure. As abandon is not set, the temporary file is
    // cleaned up and the folder stays empty.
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
        // The error must name the target, not the temporary file.
        EXPECT_EQ(e.path1(), File("taken"));
    }
    EXPECT_TRUE(fs::is_directory(File("taken") / "inside"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});
    EXPECT_THROW(data().WriteAllText("", "x"), fs::filesystem_error);
}

// A read takes a regular file within the caller's limit. Anything else fails with a plain message naming the
// file, before the file is opened: a pipe without a writer would block an open for good, and a device never
// ends. What the read refuses, the check refuses the same way.
TEST_F(DataFolderTest, AReadTakesARegularFileWithinTheLimitAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // Empty: read whole.
        std::string message;
        std::errc code;
    };
    const auto file = [](std::size_t size) {
        return
            [size](const fs::path& path) { std::ofstream(path, std::ios::binary) << std::string(size, 'x'); };
    };
    const Case cases[] = {
        {"empty", file(0), "", {}},
        {"at the limit", file(16), "", {}},
        {"a link to a file",
         [&](const fs::path& path) {
             file(3)(path.string() + ".target");
             // The link holds a bare file name, which is resolved from the link's own folder. This
             // case passes, so a link is judged by what it points at.
             fs::create_symlink(path.filename().string() + ".target", path);
         },
         "",
         {}},
        {"past the limit", file(17), "holds more than the 16 bytes it may hold.", std::errc::file_too_large},
        {"sparse and huge",
         [](const fs::path& path) {
             std::ofstream(path).close();
             // Extending the file gives it a size of 4 GiB without writing data, so where sparse
             // files are supported the test takes next to no disk space.
             fs::resize_file(path, std::uintmax_t{4} << 30);
         },
         "holds more than the 16 bytes it may hold.", std::errc::file_too_large},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); },
         "is a folder, not a regular file.", std::errc::is_a_directory},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "is a pipe, not a regular file.", std::errc::invalid_argument},
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         "is a device, not a regular file.", std::errc::invalid_argument},
        {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         "is a loop of symbolic links.", std::errc::too_many_symbolic_link_levels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the array makes a name of its own, since all cases share one folder.
        const fs::path path = File(std::string("file-") + std::to_string(&c - cases));
        c.make(path);
        if (c.message.empty()) {
            EXPECT_TRUE(data().CheckReadable(path.filename().string(), 16));
            const Bytes bytes = data().ReadAllBytes(path.filename().string(), 16);
            EXPECT_EQ(bytes.size(), static_cast<std::size_t>(fs::file_size(path)));
            continue;
        }
        // Checked first, then read: both must throw the same error type, message and code.
        // ADD_FAILURE records a missed throw without throwing itself, so the handler does not hide
        // it.
        for (const bool read : {false, true}) {
            try {
                if (read)
                    data().ReadAllBytes(path.filename().string(), 16);
                else
                    data().CheckReadable(path.filename().string(), 16);
                ADD_FAILURE() << (read ? "read" : "checked") << " what is no fit file";
            } catch (const Host::UnfitFileError& e) {
                EXPECT_EQ(std::string(e.what()), "'" + path.string() + "' " + c.message);
                EXPECT_EQ(e.code(), c.code);
                EXPECT_EQ(e.path1(), path);
            }
        }
    }

    // A free name is no unfit file: the check says so, the read fails as for any missing file.
    EXPECT_FALSE(data().CheckReadable("missing", 16));
    try {
        data().ReadAllBytes("missing", 16);
        ADD_FAILURE() << "read a missing file";
    } catch (const Host::UnfitFileError&) {
        ADD_FAILURE() << "a missing file is no unfit one";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
}

// Reads, renames and deletes meet the same fault hook as writes, and change nothing when they fail.
TEST_F(DataFolderTest, ReadsRenamesAndDeletesMeetTheFaultHook) {
    struct Case {
        const char* name;
        WriteFault fault;
        std::function<void(Host::DataFolder&)> operation;
        std::vector<std::string> after;
    };
    // SetAside has no flag of its own here: it moves the file by a rename, so the rename fault
    // stops it.
    const Case cases[] = {
        {"read",
         Failing(&WriteFault::failReads),
         [](Host::DataFolder& d) { d.ReadAllBytes("a", 64); },
         {"a", "b"}},
        {"check",
         Failing(&WriteFault::failReads),
         [](Host::DataFolder& d) { d.CheckReadable("a", 64); },
         {"a", "b"}},
        {"rename",
         Failing(&WriteFault::failBeforeRename),
         [](Host::DataFolder& d) { d.Rename("a", "c"); },
         {"a", "b"}},
        {"rename over a file",
         Failing(&WriteFault::failBeforeRename),
         [](Host::DataFolder& d) { d.Rename("a", "b"); },
         {"a", "b"}},
        {"delete", Failing(&WriteFault::failDeletes), [](Host::DataFolder& d) { d.Delete("a"); }, {"a", "b"}},
        {"set aside",
         Failing(&WriteFault::failBeforeRename),
         [](Host::DataFolder& d) { d.SetAside("a"); },
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mDataFolder);
        fs::create_directories(mDataFolder);
        WriteRaw("a", "first");
        WriteRaw("b", "second");
        data().SetWriteFault(c.fault);
        try {
            c.operation(data());
            ADD_FAILURE() << "no fault met";
        } catch (const fs::filesystem_error& e) {
            EXPECT_EQ(e.code(), std::errc::io_error);
        }
        data().SetWriteFault({});
        EXPECT_EQ(Entries(), c.after);
        EXPECT_EQ(ReadRaw("a"), "first");
        EXPECT_EQ(ReadRaw("b"), "second");
        // Without the fault the same operation goes through.
        c.operation(data());
    }
    // Each case starts in a fresh folder, so this is the state after the last one: without the
    // fault its SetAside moved a to a.bad.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.bad", "b"}));
}

TEST_F(DataFolderTest, RenamesReplaceAFileAndDeletesLeaveFolders) {
    WriteRaw("a", "first");
    WriteRaw("b", "second");
    data().Rename("a", "b");
    EXPECT_EQ(Entries(), std::vector<std::string>{"b"});
    EXPECT_EQ(ReadRaw("b"), "first");
    // The first rename took a away, so there is nothing left to move.
    EXPECT_THROW(data().Rename("a", "c"), fs::filesystem_error);

    EXPECT_TRUE(data().Delete("b"));
    EXPECT_FALSE(data().Delete("b"));
    fs::create_directories(File("folder"));
    try {
        data().Delete("folder");
        ADD_FAILURE() << "deleted a folder";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
    }
    // A link goes, what it points at stays.
    fs::create_symlink("folder", File("link"));
    // The link is deleted as itself. Were it followed, Delete would meet a folder and throw.
    EXPECT_TRUE(data().Delete("link"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
}

// Whatever is at the name goes aside, newest first, five copies at most; a folder at a copy's place, or a
// delete that fails, stops it before anything moved.
TEST_F(DataFolderTest, SetAsideKeepsFiveCopiesNewestFirstWhateverTheyAre) {
    EXPECT_FALSE(data().SetAside("save.dat"));
    // Six files go through five places. Each SetAside shifts the older copies up by one, so .bad
    // ends with 5, .bad.1 with 4 and .bad.4 with 1; the 0 falls off the end.
    for (int i = 0; i < 6; ++i) {
        WriteRaw("save.dat", std::to_string(i));
        EXPECT_TRUE(data().SetAside("save.dat"));
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"save.dat.bad", "save.dat.bad.1", "save.dat.bad.2",
                                                   "save.dat.bad.3", "save.dat.bad.4"}));
    for (int copy = 0; copy < 5; ++copy)
        EXPECT_EQ(ReadRaw(Host::DataFolder::SetAsideName("save.dat", copy)), std::to_string(5 - copy));

    // Pipes, folders and loops of links are set aside as they are.
    fs::remove_all(mDataFolder);
    fs::create_directories(mDataFolder);
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0600), 0);
    fs::create_directories(File("folder"));
    fs::create_symlink("loop", File("loop"));
    for (const char* name : {"pipe", "folder", "loop"}) EXPECT_TRUE(data().SetAside(name)) << name;
    EXPECT_TRUE(fs::is_fifo(File("pipe.bad")));
    EXPECT_TRUE(fs::is_directory(File("folder.bad")));
    EXPECT_TRUE(fs::is_symlink(File("loop.bad")));

    for (const std::string& blocker : {std::string("folder"), std::string("failing delete")}) {
        SCOPED_TRACE(blocker);
        fs::remove_all(mDataFolder);
        fs::create_directories(mDataFolder);
        WriteRaw("save.dat", "now");
        // All five places are taken, so the oldest copy has to go to make room. That brings in the
        // delete which the second blocker makes fail.
        for (int copy = 0; copy < 5; ++copy)
            WriteRaw(Host::DataFolder::SetAsideName("save.dat", copy), "old");
        if (blocker == "folder") {
            fs::remove(File("save.dat.bad.2"));
            fs::create_directories(File("save.dat.bad.2"));
        } else {
            data().SetWriteFault(Failing(&WriteFault::failDeletes));
        }
        EXPECT_THROW(data().SetAside("save.dat"), fs::filesystem_error);
        data().SetWriteFault({});
        // If copies moved before the throw, save.dat.bad or save.dat.bad.4 could be missing or
        // hold other content.
        EXPECT_EQ(ReadRaw("save.dat"), "now");
        EXPECT_EQ(ReadRaw("save.dat.bad"), "old");
        EXPECT_TRUE(fs::exists(File("save.dat.bad.4")));
    }
}

// The temporary files of any file of a folder go once their writer has ended; a delete that fails leaves them
// for a later start and fails nothing.
TEST_F(DataFolderTest, StaleTemporariesOfEveryFileOfAFolderAreRemoved) {
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    const std::string ended = std::to_string(pidMax + 1);
    fs::create_directories(File("cloud"));
    // Here the target's name may be anything, with dots of its own such as Game.dat.meta, but it
    // must be there: a name that starts with .tmp- has none and is kept.
    const std::vector<std::string> stale = {".Game.dat.tmp-" + ended + "-0",
                                            ".Game.dat.meta.tmp-" + ended + "-4", ".x.tmp-" + ended + "-1"};
    const std::vector<std::string> kept = {".Game.dat.tmp-1-0", ".tmp-" + ended + "-0", "Game.dat",
                                           ".Game.dat.tmp-" + ended, "Game.dat.tmp-" + ended + "-0"};
    for (const std::vector<std::string>* names : {&stale, &kept})
        for (const std::string& name : *names) WriteRaw("cloud/" + name, "x");

    data().SetWriteFault(Failing(&WriteFault::failDeletes));
    // A delete that fails is passed over: nothing is thrown, and the file is missing from the
    // returned list, which names just what is really gone.
    EXPECT_TRUE(data().RemoveStaleTemporariesIn("cloud").empty());
    data().SetWriteFault({});
    for (const std::string& name : stale) EXPECT_TRUE(fs::exists(File("cloud/" + name))) << name;

    std::vector<fs::path> removed = data().RemoveStaleTemporariesIn("cloud");
    std::sort(removed.begin(), removed.end());
    std::vector<fs::path> expected;
    for (const std::string& name : stale) expected.push_back(File("cloud/" + name));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(File("cloud/" + name))) << name;
    // A folder that does not exist gives an empty list, not an error, so callers need not create
    // it first.
    EXPECT_TRUE(data().RemoveStaleTemporariesIn("missing").empty());
}

TEST_F(DataFolderTest, AWriterEmptiesTheFileAndKeepsEveryPieceWritten) {
    WriteRaw("Log.txt", "last run\n");
    auto writer = data().OpenWriter("Log.txt");
    EXPECT_EQ(ReadRaw("Log.txt"), "");
    writer->Write("first\n");
    // The file is read while the writer is still open, so each piece must reach it within Write
    // and not wait in a buffer until Close.
    EXPECT_EQ(ReadRaw("Log.txt"), "first\n");

    // The folder's fault counts the bytes written since the file was opened and cuts the piece short there.
    data().SetWriteFault({.failAfterBytes = 9});
    // 6 bytes are already out, so 3 more fit: sec lands and the call throws. At 9 the next piece
    // adds nothing. The fault was set after OpenWriter, so the writer has to look it up when it
    // writes.
    EXPECT_THROW(writer->Write("second\n"), fs::filesystem_error);
    EXPECT_EQ(ReadRaw("Log.txt"), "first\nsec");
    EXPECT_THROW(writer->Write("third\n"), fs::filesystem_error);
    data().SetWriteFault({});
    // Writing goes on at byte 9, right behind the cut piece, so the two parts join up to the whole
    // word.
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
