/*
 * Checks that a tree saved by BaseStorage reads back the same, and that damaged, oversized or
 * half-written files and files of another key are refused with the expected chain of messages. A
 * store file is one salt byte, then a four-byte version, the payload and the payload's MD5, with
 * everything after the salt scrambled by the salt and a 16-byte key. That key is read from
 * UserStorageInfo.dat when the storage starts, so a hand-built store file loads only if its key
 * file was put there before the start. Results are judged by the files left on disk, the messages
 * of thrown exceptions and the log.
 */
#include "support/StorageFixture.h"

#include "game/core/storage/StoreFile.h"
#include "nodus/base/Exceptions.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Storage::Tests {
namespace {

using Nodus::Variant::Var;

// The byte form of the tree {"a": [258, true]}, written out from the format: tag, count or length, data.
const Bytes kPayload = {
    0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,                         // Tree, 1 entry
    0x01, 0x00, 0x00, 0x00, 0x61, 0x00,                                     // key "a": 1 UTF-16 unit
    0x08, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,                         // List, 2 items
    0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, // Int 258
    0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,                   // Bool true
};
// md5sum of the 43 payload bytes.
const Bytes kPayloadMd5 = {0xd5, 0x44, 0x08, 0x4b, 0x52, 0x25, 0xca, 0x99,
                           0x7f, 0x28, 0xa8, 0x2d, 0x38, 0x2c, 0x7e, 0x8a};
// Loading takes the salt from the file's first byte, so another value would load as well; it is a
// constant here so that the expected bytes can be compared whole.
constexpr std::uint8_t kSalt = 0x9c;

// Has to stay the same tree as kPayload. The value 258 is 0x0102, which fills two different bytes
// and so shows the byte order: it is written as 02 01 00 00. The explicit int32_t picks the Int
// form that the payload expects.
Var TinyTree() {
    return Var::CreateTree("a", Var::CreateList({Var(std::int32_t{258}), Var(true)}));
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
// checks still run.
void ExpectTinyTree(const Var& tree) {
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree.IsTree());
    ASSERT_EQ(tree.Count(), 1);
    const Var list = tree.GetValue("a");
    ASSERT_TRUE(list.IsList());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetValue(0).ToInt(), 258);
    EXPECT_TRUE(list.GetValue(1).ToBool());
}

// The failure of Load, outermost message first.
std::vector<std::string> LoadFailure(const BaseStorage& storage, const std::filesystem::path& path) {
    try {
        storage.Load(path);
    } catch (const Nodus::Exception& error) {
        return Messages(error);
    }
    // Empty when the load succeeded. Callers check the size before they index, so an unexpected
    // success is reported there and messages[0] is not read from an empty vector.
    return {};
}

class BaseStorageTest : public StorageTest {};

TEST_F(BaseStorageTest, StoreFileIsTheLayoutByteForByte) {
    // Ties the Md5 helper to a digest worked out independently, since the helper is also used to
    // judge key files further down.
    ASSERT_EQ(Md5(kPayload), kPayloadMd5);
    const Bytes expected = StoreFileBytes(kPayload, kSalt);
    // 21 is 1 salt byte, 4 version bytes and 16 digest bytes; with the 43 payload bytes the file
    // has 64.
    ASSERT_EQ(expected.size(), 21u + kPayload.size());
    // Offset 16 takes key[0]: salt + key[0] over the plain byte there (payload byte 11).
    EXPECT_EQ(expected[16], static_cast<std::uint8_t>(kPayload[11] + kSalt + kKey[0]));

    Nodus::StoragePool<Nodus::MemoryPacking> pool;
    // Pack takes the salt as an argument, which makes its output repeatable; Save picks its own,
    // so its files cannot be compared this way.
    EXPECT_EQ(StoreFile::Pack(TinyTree(), kKey, kSalt, pool), expected);

    WriteFile("UserStorageInfo.dat", KeyFile());
    WriteFile("Tiny.dat", expected);
    BaseStorage storage;
    StartStorage(storage);
    ExpectTinyTree(storage.Load(File("Tiny.dat")));
    // Starting and loading must leave a valid key file as it was, or the store files written
    // earlier would no longer open.
    EXPECT_EQ(ReadFile("UserStorageInfo.dat"), KeyFile());
}

TEST_F(BaseStorageTest, SavesDifferButLoadTheSame) {
    BaseStorage storage;
    StartStorage(storage);
    storage.Save(File("A.dat"), TinyTree());
    const Bytes first = ReadFile("A.dat");
    ExpectTinyTree(storage.Load(File("A.dat")));
    // A new salt for each save; 256 saves all with the first one's salt would be a fixed salt.
    bool differs = false;
    for (int i = 0; i < 256 && !differs; ++i) {
        storage.Save(File("A.dat"), TinyTree());
        differs = ReadFile("A.dat") != first;
    }
    EXPECT_TRUE(differs);
    ExpectTinyTree(storage.Load(File("A.dat")));

    // The storage made its own key in this test, so the key is taken from the first 16 bytes of
    // the key file on disk. The salt differs between saves and is skipped; what follows must be
    // exactly version 1, the payload and its digest.
    const Bytes plain = Unscrambled(ReadFile("A.dat"), [&] {
        std::array<std::uint8_t, 16> key{};
        const Bytes keyFile = ReadFile("UserStorageInfo.dat");
        std::copy_n(keyFile.begin(), 16, key.begin());
        return key;
    }());
    EXPECT_EQ(Bytes(plain.begin() + 1, plain.end()), Concat({Int32(1), kPayload, kPayloadMd5}));
}

// The causes also pin the order of the checks: length, then version, then digest, then the tree
// itself. A changed salt or another key spoils the digest too, yet the version is what gets
// reported.
TEST_F(BaseStorageTest, DamagedStoreFilesAreRefusedWithTheirCause) {
    struct Case {
        const char* name;
        std::function<Bytes()> file;
        // Null where the text of the cause is left open. That case is a list announcing five items
        // and holding none: its version and digest are right, so it fails only when the tree is
        // read.
        const char* cause;
    };
    const Case cases[] = {
        {"flipped payload byte",
         [] {
             Bytes file = StoreFileBytes(kPayload, kSalt);
             // The payload starts at offset 5, after the salt and the version, so this is payload
             // byte 20, inside the list's count. The version still reads as 1 and only the digest
             // can notice the change.
             file[5 + 20] ^= 0x01;
             return file;
         },
         "Data corrupted."},
        {"flipped digest byte",
         [] {
             Bytes file = StoreFileBytes(kPayload, kSalt);
             file.back() ^= 0x80;
             return file;
         },
         "Data corrupted."},
        {"version 2 with a right digest", [] { return StoreFileBytes(kPayload, kSalt, 2); },
         "Version not supported."},
        {"changed salt",
         [] {
             Bytes file = StoreFileBytes(kPayload, kSalt);
             // The salt is part of what is subtracted from each byte, so one more here makes every
             // plain byte one less: the version bytes 01 00 00 00 come out as 00 ff ff ff.
             file[0] = static_cast<std::uint8_t>(file[0] + 1);
             return file;
         },
         "Version not supported."},
        {"another install's key",
         [] {
             std::array<std::uint8_t, 16> other = kKey;
             // Offset 1 takes key[1], and that is the lowest byte of the version. Flipping a key
             // byte that the version does not use would give a digest failure instead.
             other[1] ^= 0x40;
             return StoreFileBytes(kPayload, kSalt, 1, other);
         },
         "Version not supported."},
        {"21 bytes", [] { return Bytes(21, 0x55); }, "No data."},
        {"empty", [] { return Bytes(); }, "No data."},
        {"payload that is not a tree's byte form",
         [] {
             return StoreFileBytes({0x08, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}, kSalt);
         },
         nullptr},
    };
    WriteFile("UserStorageInfo.dat", KeyFile());
    BaseStorage storage;
    StartStorage(storage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("Store.dat", c.file());
        const std::vector<std::string> messages = LoadFailure(storage, File("Store.dat"));
        // At least two messages: the outer one names the file, the next one gives the cause.
        // Stopping here also keeps the indexing below within the vector.
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0], "Error while reading the file: " + File("Store.dat").string() + ".");
        if (c.cause != nullptr) {
            EXPECT_EQ(messages[1], c.cause);
        }
    }
    // A file that does not exist is no failure: Load returns an empty Var and throws nothing.
    EXPECT_FALSE(storage.Load(File("Missing.dat")));
}

TEST_F(BaseStorageTest, KeyFileChecks) {
    struct Case {
        const char* name;
        Bytes keyFile;
        bool kept;
    };
    const Bytes good = KeyFile();
    Bytes wrongDigest = good;
    // Bytes 16 to 31 hold the MD5 of the 16 key bytes, so byte 20 damages the digest and leaves
    // the key itself intact.
    wrongDigest[20] ^= 0x01;
    const Case cases[] = {
        {"32 bytes with its digest", KeyFile(), true},
        {"31 bytes", Bytes(good.begin(), good.end() - 1), false},
        {"33 bytes", Concat({KeyFile(), Bytes{0x00}}), false},
        {"wrong digest", wrongDigest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        // Removed for each case so that a file set aside by the previous one cannot satisfy the
        // checks. Removing a file that is not there is no error.
        std::filesystem::remove(File("UserStorageInfo.dat.bad"));
        WriteFile("UserStorageInfo.dat", c.keyFile);
        WriteFile("Store.dat", StoreFileBytes(kPayload, kSalt));

        BaseStorage storage;
        StartStorage(storage);
        if (c.kept) {
            ExpectTinyTree(storage.Load(File("Store.dat")));
            EXPECT_EQ(ReadFile("UserStorageInfo.dat"), c.keyFile);
            EXPECT_FALSE(Exists("UserStorageInfo.dat.bad"));
            EXPECT_TRUE(LogTexts(Host::LogKind::Error).empty());
            continue;
        }
        // The old file is kept aside whole, the failure is logged, and a new, valid key replaces it.
        EXPECT_EQ(ReadFile("UserStorageInfo.dat.bad"), c.keyFile);
        EXPECT_TRUE(Logged(Host::LogKind::Error, "UserStorageInfo.dat.bad"));
        const Bytes fresh = ReadFile("UserStorageInfo.dat");
        ASSERT_EQ(fresh.size(), 32u);
        EXPECT_EQ(Bytes(fresh.begin() + 16, fresh.end()), Md5(Bytes(fresh.begin(), fresh.begin() + 16)));
        // In the 33-byte and wrong-digest cases the old key could still be read from the first 16
        // bytes; it must not be taken over. The store written with it is therefore refused below.
        EXPECT_NE(Bytes(fresh.begin(), fresh.begin() + 16), KeyBytes());
        EXPECT_GE(LoadFailure(storage, File("Store.dat")).size(), 2u);
    }
}

// After the key was made anew every store file there predates it: a file failing the checks a wrong key fails
// says so; a file too short to tell, or failing them under the key it was written with, does not.
TEST_F(BaseStorageTest, AStoreFailingUnderANewKeySaysItWasWrittenWithAnotherKey) {
    struct Case {
        const char* name;
        bool keyKept;
        Bytes file;
        std::vector<std::string> causes;
    };
    const std::string anotherKey =
        "The file was written with another key: the key file was made anew in this run.";
    const Case cases[] = {
        {"new key", false, StoreFileBytes(kPayload, kSalt), {anotherKey, "Version not supported."}},
        {"new key, a version 2 file",
         false,
         StoreFileBytes(kPayload, kSalt, 2),
         {anotherKey, "Version not supported."}},
        {"new key, too short to tell", false, Bytes(21, 0x55), {"No data."}},
        {"same key, a version 2 file", true, StoreFileBytes(kPayload, kSalt, 2), {"Version not supported."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("UserStorageInfo.dat.bad"));
        // 31 bytes is one short of a key file, so the start refuses it and makes a new key, while
        // the store file written next is still scrambled with the old one.
        WriteFile("UserStorageInfo.dat", c.keyKept ? KeyFile() : Bytes(31, 0x01));
        WriteFile("Store.dat", c.file);
        BaseStorage storage;
        StartStorage(storage);
        std::vector<std::string> expected{"Error while reading the file: " + File("Store.dat").string() +
                                          "."};
        // The whole chain is compared, not just its beginning, so the remark about another key
        // must stand between the outer message and the cause, and must be absent in the last two
        // cases.
        expected.insert(expected.end(), c.causes.begin(), c.causes.end());
        EXPECT_EQ(LoadFailure(storage, File("Store.dat")), expected);
    }
}

// Store files stay under a few kilobytes: beyond 16 MiB a file is refused unread (a sparse file of 4 GiB
// would take seconds and its size in memory to read), exactly 16 MiB is still read.
TEST_F(BaseStorageTest, OversizedStoreFilesAreRefusedUnread) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    BaseStorage storage;
    StartStorage(storage);
    // The cause tells whether the file was read. 16 << 20 is 16777216 bytes, the largest size
    // still read, and one byte more is refused by size alone. The last size is 4294967297, whose
    // low 32 bits are 1: a size cut to 32 bits would make it look like a file of one byte.
    const std::pair<std::uintmax_t, const char*> cases[] = {
        {std::uintmax_t{16} << 20, "Version not supported."},
        {(std::uintmax_t{16} << 20) + 1, "Data corrupted."},
        {(std::uintmax_t{4} << 30) + 1, "Data corrupted."},
    };
    for (const auto& [size, cause] : cases) {
        SCOPED_TRACE(size);
        WriteFile("Store.dat", {});
        // The added range reads as zero bytes, which do not unscramble to version 1 under this
        // key. That is why the file at the limit gets as far as the version check and fails there.
        std::filesystem::resize_file(File("Store.dat"), size);
        const std::vector<std::string> messages = LoadFailure(storage, File("Store.dat"));
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1], cause);
    }
}

// The temporary files of saves that never ended (which of them are stale is the data folder's test) go, with
// a word in the log, when the key or a store file is first read: the key at the start, a store at its load.
// They are never read in the file's place.
TEST_F(BaseStorageTest, StaleTemporariesOfAFileAreRemovedWhenItIsFirstRead) {
    // No process has a number above the system's limit.
    std::ifstream limit("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    const std::string ended = std::to_string(pidMax + 1);
    WriteFile("UserStorageInfo.dat", KeyFile());
    const Bytes tiny = StoreFileBytes(kPayload, kSalt);
    // Each name is a dot, the target file's name, the number of the process that wrote it and a
    // further number. The flag says whether that process has ended, in which case the file must
    // go.
    const std::pair<std::string, bool> files[] = {
        {".Tiny.dat.tmp-" + ended + "-0", true},
        {".UserStorageInfo.dat.tmp-" + ended + "-3", true},
        // The first process runs as long as the system does.
        {".Tiny.dat.tmp-1-0", false},
    };
    for (const auto& [name, stale] : files) WriteFile(name, tiny);

    BaseStorage storage;
    StartStorage(storage);
    // Starting the storage reads only the key, so only the key's leftover is gone by now; the one
    // beside Tiny.dat waits for that file's first load.
    EXPECT_FALSE(Exists(".UserStorageInfo.dat.tmp-" + ended + "-3"));
    EXPECT_TRUE(Exists(".Tiny.dat.tmp-" + ended + "-0"));
    Host::Task<Var> load = storage.LoadAsync(File("Tiny.dat"));
    ASSERT_TRUE(Pump(load));
    // The leftovers hold a complete, valid store and Tiny.dat itself does not exist. A tree here
    // would mean that a leftover had been read in its place.
    EXPECT_FALSE(load.Result());
    for (const auto& [name, stale] : files) {
        EXPECT_EQ(Exists(name), !stale) << name;
        EXPECT_EQ(Logged(Host::LogKind::Log, File(name).string() + " of a save that never ended is removed."),
                  stale)
            << name;
    }
}

// A pipe at a file's path would block its reader for good: it is refused unread, as a damaged file is.
TEST_F(BaseStorageTest, PipesAreRefusedUnread) {
    // The ASSERT returns from the lambda only, so after a failed mkfifo the test goes on without
    // its pipe.
    const auto pipe = [this](const std::string& name) { ASSERT_EQ(::mkfifo(File(name).c_str(), 0600), 0); };

    pipe("UserStorageInfo.dat");
    BaseStorage fresh;
    StartStorage(fresh);
    EXPECT_TRUE(Logged(Host::LogKind::Error, "not a regular file"));
    // The pipe itself was moved aside, not a copy of its contents, and that frees the path for the
    // regular 32-byte key file checked next.
    EXPECT_TRUE(std::filesystem::is_fifo(File("UserStorageInfo.dat.bad")));
    EXPECT_EQ(ReadFile("UserStorageInfo.dat").size(), 32u);

    pipe("Pipe.dat");
    const std::vector<std::string> messages = LoadFailure(fresh, File("Pipe.dat"));
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Error while reading the file: " + File("Pipe.dat").string() + ".");
}

TEST_F(BaseStorageTest, FirstRunMakesAKeySilentlyAndTheNextRunKeepsIt) {
    {
        // The inner scope ends the first storage before the next one starts, so the second run can
        // know the key only from disk. A key file that was never there is a normal first run, with
        // no error logged and nothing set aside.
        BaseStorage storage;
        StartStorage(storage);
        storage.Save(File("A.dat"), TinyTree());
    }
    EXPECT_TRUE(LogTexts(Host::LogKind::Error).empty());
    EXPECT_FALSE(Exists("UserStorageInfo.dat.bad"));
    EXPECT_EQ(ReadFile("UserStorageInfo.dat").size(), 32u);

    BaseStorage next;
    StartStorage(next);
    ExpectTinyTree(next.Load(File("A.dat")));
    EXPECT_TRUE(Logged(Host::LogKind::Log, "<color=#99ff99>Time initialize BaseStorage: "));
}

TEST_F(BaseStorageTest, InterruptedWritesLeaveTheOldFileReadable) {
    struct Case {
        const char* name;
        Host::WriteFault fault;
    };
    // In the second case the write stops after 10 bytes. The empty list saved below needs 29, the
    // 21 bytes around the payload plus 8 for tag and count, so the fault strikes in the middle of
    // the write.
    const Case cases[] = {
        {"crash between the write and the rename", {std::nullopt, true, true}},
        {"disk full halfway", {std::size_t{10}, false, false}},
    };
    BaseStorage storage;
    StartStorage(storage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storage.Save(File("A.dat"), TinyTree());
        const Bytes before = ReadFile("A.dat");

        engine.dataFolder().SetWriteFault(c.fault);
        try {
            // Saves something other than the tree already stored; otherwise a save that replaced
            // the file could still pass the load check below.
            storage.Save(File("A.dat"), Var::CreateList());
            ADD_FAILURE() << "the save went through";
        } catch (const Nodus::IOException& e) {
            const std::vector<std::string> messages = Messages(e);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[0], "Error writing to file: " + File("A.dat").string() + ".");
        }
        // The fault stays set until it is cleared, and the next case begins with a save that has
        // to succeed.
        engine.dataFolder().SetWriteFault({});

        EXPECT_EQ(ReadFile("A.dat"), before);
        ExpectTinyTree(storage.Load(File("A.dat")));
    }
}

TEST_F(BaseStorageTest, UnwrittenKeyStaysInMemoryAndBlocksSavesUntilWritten) {
    // With zero bytes allowed even the key file cannot be written. The storage still starts and
    // has a key, but that key exists only in memory, and a store written with it could not be
    // opened by a later run.
    engine.dataFolder().SetWriteFault({.failAfterBytes = 0});
    BaseStorage storage;
    StartStorage(storage);
    EXPECT_TRUE(storage.HasKey());
    EXPECT_FALSE(Exists("UserStorageInfo.dat"));
    EXPECT_TRUE(Logged(Host::LogKind::Error, "UserStorageInfo.dat could not be written"));

    // While the key cannot be written no store file may be written with it.
    EXPECT_THROW(storage.Save(File("A.dat"), TinyTree()), Nodus::IOException);
    EXPECT_FALSE(Exists("A.dat"));

    engine.dataFolder().SetWriteFault({});
    storage.Save(File("A.dat"), TinyTree());
    EXPECT_EQ(ReadFile("UserStorageInfo.dat").size(), 32u);

    // A separate storage proves that the key now on disk is the one A.dat was scrambled with, not
    // another key made during the retry.
    BaseStorage next;
    StartStorage(next);
    ExpectTinyTree(next.Load(File("A.dat")));
}

TEST_F(BaseStorageTest, NothingIsScrambledWithoutAKey) {
    WriteFile("UserStorageInfo.dat", KeyFile());
    WriteFile("A.dat", StoreFileBytes(kPayload, kSalt));
    // Deliberately not started. Both files on disk are valid, so the exceptions below come from
    // the storage having no key yet and not from what it reads.
    BaseStorage storage;
    EXPECT_FALSE(storage.HasKey());
    EXPECT_THROW(storage.Save(File("B.dat"), TinyTree()), Nodus::InvalidOperationException);
    EXPECT_THROW(storage.Load(File("A.dat")), Nodus::InvalidOperationException);
    EXPECT_FALSE(Exists("B.dat"));

    // Waiting on a storage whose start was never asked for has to end at once with a failure. A
    // task that stayed pending would hang every store that waits for the key.
    Host::Task<void> wait = storage.WaitInitializeAsync();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.Result(), Nodus::InvalidOperationException);

    Nodus::StoragePool<Nodus::MemoryPacking> pool;
    EXPECT_THROW(StoreFile::Pack(TinyTree(), {}, kSalt, pool), Nodus::InvalidOperationException);
    EXPECT_THROW(StoreFile::Unpack(StoreFileBytes(kPayload, kSalt), {}), Nodus::InvalidOperationException);
}

} // namespace
} // namespace Assets::Scripts::Core::Storage::Tests
