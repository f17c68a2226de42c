/*
 * Checks reading files as bytes, as text and as an MD5 digest, using real files in a temporary
 * folder. The fixture creates the folder before each test and removes it afterwards, and WriteRaw
 * puts exact bytes there with the standard library, so an error in the conversion code cannot hide
 * in the test data. WrappedFailure unpacks a nested exception into two messages, which lets the
 * failure test check both the outer text and the presence of a cause.
 */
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

// Each test works in a folder of its own.
class FilesTest : public ::testing::Test {
protected:
    // The test name and process id in the folder name keep parallel runs apart. Process ids are
    // reused, so remove_all first clears what an aborted run may have left; it does not fail when
    // the folder is absent.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mFolder = fs::temp_directory_path() /
                  ("nodus-files-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
    }
    // GoogleTest calls this after a failed assertion too, so the folder does not outlive a failing
    // test.
    void TearDown() override { fs::remove_all(mFolder); }

    // Seeding goes around the code under test.
    static void WriteRaw(const fs::path& path, const Bytes& bytes) {
        // Truncation lets a test write the same path again with shorter content and find nothing
        // of the old file. The stream closes when the function returns, so the bytes are written
        // out before the code under test opens the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path mFolder;
};

// The message of the IOException `action` throws, and the message of the failure nested in it.
std::pair<std::string, std::string> WrappedFailure(const std::function<void()>& action) {
    // Only IOException is caught, so another type escapes and fails the test. Catching by
    // reference keeps the nested exception, which a copy to the base type would lose.
    try {
        action();
    } catch (const Nodus::IOException& e) {
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& inner) {
            return {e.what(), inner.what()};
        }
        // Both marker texts start with '<', and a missing failure leaves the second part empty;
        // the caller uses this to tell a real cause from none.
        return {e.what(), "<no inner failure>"};
    }
    return {"<no failure>", ""};
}

TEST_F(FilesTest, BytesAreReadWhole) {
    const fs::path path = mFolder / "data.bin";
    Bytes all(256);
    // Runs through all 256 byte values from 255 down to 0, so a reader that translates line ends
    // or stops at a zero byte is noticed.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    WriteRaw(path, all);
    EXPECT_EQ(Conversion::FileToByteArray(path), all);
    WriteRaw(path, Bytes{});
    EXPECT_EQ(Conversion::FileToByteArray(path), Bytes{});
}

TEST_F(FilesTest, TextReadingFollowsTheByteOrderMark) {
    const std::string expected = "A\xD0\xB6"; // A, Cyrillic zhe
    // The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 one, FF FE. Testing the
    // shorter mark first would read that row as UTF-16 and put zero characters into the text.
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
    // The literal is split because B is a hex digit and would otherwise be taken into the \xBD
    // escape.
    EXPECT_EQ(Conversion::FileToString(path), "A\xEF\xBF\xBD"
                                              "B");
}

TEST_F(FilesTest, FailuresCarryTheirMessageAndTheCause) {
    const fs::path missing = mFolder / "missing.bin";
    // The two readers word their messages differently: the byte reader's ends with a full stop,
    // the text reader's does not. A folder given as the path must fail like a missing file.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { Conversion::FileToByteArray(missing); },
         "Error while reading file: " + missing.string() + "."},
        {[&] { Conversion::FileToString(missing); }, "error opening file: " + missing.string()},
        {[&] { Conversion::FileToByteArray(mFolder); },
         "Error while reading file: " + mFolder.string() + "."},
    };
    for (const auto& [action, message] : cases) {
        auto [outer, inner] = WrappedFailure(action);
        EXPECT_EQ(outer, message);
        // Requires a real nested cause without fixing its wording, which can depend on the system.
        EXPECT_FALSE(inner.empty() || inner[0] == '<') << message << ": " << inner;
    }
    // The digest lets the file system's failure through unwrapped.
    EXPECT_THROW(Conversion::FileToMd5(missing), Nodus::FileNotFoundException);
}

// Hashes the same content from a file and from memory against one expected digest, so reading in
// pieces must not change the result.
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

} // namespace
