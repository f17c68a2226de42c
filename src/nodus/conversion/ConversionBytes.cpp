/*
 * Converts numbers, text and decimals to byte vectors and back, low byte first, and adds hex,
 * file, MD5, gzip, size-text and address helpers around them. Numbers pass through one writing and
 * one reading template that work by shifts, so the result does not depend on the byte order of the
 * host. Text takes UTF-16 as its middle form: strings become little-endian units, and file content
 * is decoded by its leading mark and leaves as UTF-8. File functions share one chunked reader that
 * either fills a vector or feeds a digest. Nothing is kept between calls except two regular
 * expressions built on first use, and bad input is reported by exceptions.
 */
#include "nodus/conversion/ConversionBytes.h"

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/Utf16.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <regex>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Nodus::Conversion {

namespace {

// Works on the unsigned twin of T so that negative values shift in zeros: int16 -2 becomes 0xFFFE
// and gives FE FF. Floating-point callers must pass the bit pattern as an integer, since
// make_unsigned has no form for them.
template <typename T> std::vector<std::uint8_t> LittleEndianBytes(T value) {
    std::vector<std::uint8_t> bytes(sizeof(T));
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits & 0xFFu);
        if constexpr (sizeof(T) > 1) bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
    return bytes;
}

// Sets a minimum only: longer input is accepted and readers ignore what follows the bytes they
// need.
void RequireLength(std::span<const std::uint8_t> data, std::size_t length) {
    if (data.size() < length) throw ArgumentOutOfRangeException();
}

// Starts at the highest byte and shifts it up as lower ones are added: 34 12 gives 0x12 first,
// then 0x1200 | 0x34 = 0x1234. The casts bring small types back from the int that shifting
// promotes them to.
template <typename T> T ReadLittleEndian(std::span<const std::uint8_t> data) {
    RequireLength(data, sizeof(T));
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        if constexpr (sizeof(T) > 1) bits = static_cast<std::make_unsigned_t<T>>(bits << 8);
        bits = static_cast<std::make_unsigned_t<T>>(bits | data[i]);
    }
    return static_cast<T>(bits);
}

// Stands in for input that has no valid character: leftover bytes at the end, and UTF-32 values
// that are surrogates or above 0x10FFFF.
constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to 0x10FFFF that is not a surrogate; Utf32ToUtf16 checks this before
// calling. Example: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D and whose
// low ten bits 0x200 give 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Copies units without checking that surrogates pair up; that is left to whoever converts the
// result.
std::u16string BytesToUtf16(std::span<const std::uint8_t> data, bool bigEndian) {
    std::u16string out;
    out.reserve(data.size() / 2 + 1);
    // Comparing i + 1 with the size, not i with size - 1, keeps empty input from wrapping the
    // unsigned size.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        auto first = data[i], second = data[i + 1];
        out.push_back(bigEndian ? static_cast<char16_t>((first << 8) | second)
                                : static_cast<char16_t>((second << 8) | first));
    }
    // An odd last byte becomes one replacement character, for which the reservation holds an extra
    // place.
    if (data.size() % 2 != 0) out.push_back(kReplacement);
    return out;
}

std::u16string Utf32ToUtf16(std::span<const std::uint8_t> data, bool bigEndian) {
    std::u16string out;
    out.reserve(data.size() / 4 + 1);
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        char32_t cp = 0;
        // Feeds the most significant byte first in both orders; little-endian 00 F6 01 00 is taken
        // from index 3 down to 0 and gives 0x0001F600.
        for (std::size_t k = 0; k < 4; ++k) cp = (cp << 8) | data[i + (bigEndian ? k : 3 - k)];
        bool valid = cp <= 0x10FFFF && !IsHighSurrogate(cp) && !IsLowSurrogate(cp);
        AppendUtf16(out, valid ? cp : kReplacement);
    }
    if (data.size() % 4 != 0) out.push_back(kReplacement);
    return out;
}

// Writes no byte order mark, so a reader has to know the order already.
std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// Returns -1 for anything but a hex digit, which callers must test before combining two digits.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";

// File reading below the wrapping messages: POSIX calls, read in chunks.

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, int error) {
    if (error == ENOENT) throw FileNotFoundException("Could not find file '" + path.string() + "'.");
    throw IOException(std::string(what) + " '" + path.string() +
                      "': " + std::generic_category().message(error));
}

// Sole owner of one open descriptor. Copying is deleted because two owners would close the same
// number twice, possibly hitting a file opened in between.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (mFd >= 0) ::close(mFd);
    }
    int Get() const { return mFd; }

private:
    int mFd;
};

// Returning the object works without a copy or move constructor because it is built directly in
// the caller's variable.
FileDescriptor OpenForReading(const std::filesystem::path& path) {
    int fd;
    do {
        // A signal may interrupt the call before the file is open, so EINTR means try again.
        // O_CLOEXEC keeps the descriptor from passing to a program started by exec.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowFileError("cannot open", path, errno);
    return FileDescriptor(fd);
}

// Reads in chunks and hands each to `sink`.
template <typename Sink> void ReadChunks(const std::filesystem::path& path, Sink&& sink) {
    // The owner closes the file on every way out, including an exception thrown by the sink.
    FileDescriptor file = OpenForReading(path);
    std::vector<std::uint8_t> chunk(std::size_t{64} * 1024);
    for (;;) {
        // A read may return less than a full chunk before the end of the file; only a count of
        // zero ends the loop.
        ssize_t count = ::read(file.Get(), chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("cannot read", path, errno);
        }
        if (count == 0) break;
        // The span points into the buffer that the next read overwrites, so a sink must use or
        // copy the bytes before it returns.
        sink(std::span<const std::uint8_t>(chunk.data(), static_cast<std::size_t>(count)));
    }
}

// Grows with what is actually read instead of asking for the file size first, so a size that
// changes meanwhile does no harm.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> content;
    ReadChunks(path, [&](std::span<const std::uint8_t> chunk) {
        content.insert(content.end(), chunk.begin(), chunk.end());
    });
    return content;
}

// One digest run: construct, Update any number of times, then Final once. The context is not set
// up again after Final, so a new digest needs a new object.
class Md5Digest {
public:
    Md5Digest() : mContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        // If this throws, the context member is already constructed and still frees what it holds.
        if (!mContext || EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr) != 1)
            throw InvalidOperationException("md5 digest is not available");
    }
    void Update(std::span<const std::uint8_t> data) {
        // An empty span may carry a null pointer, so it is skipped; the digest of no data is still
        // well defined.
        if (!data.empty() && EVP_DigestUpdate(mContext.get(), data.data(), data.size()) != 1)
            throw InvalidOperationException("md5 digest failed");
    }
    std::vector<std::uint8_t> Final() {
        // OpenSSL writes without being told the buffer's size, so the buffer has room for its
        // largest digest and is cut to the reported length afterwards.
        std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(mContext.get(), digest.data(), &length) != 1 || length != 16)
            throw InvalidOperationException("md5 digest failed");
        digest.resize(length);
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> mContext;
};

// Replaces whatever the action throws, even a failed allocation, with an IOException carrying this
// message, and nests the original inside. A caller that needs to tell a missing file from other
// failures must unwrap the nested exception.
template <typename Action> auto WrapFileFailure(const std::string& message, Action&& action) {
    try {
        return action();
    } catch (...) {
        std::throw_with_nested(IOException(message));
    }
}

// The message continues the sentence begun by the prefix, as in "gzip data is truncated".
[[noreturn]] void ThrowZipFailure(const std::string& message) {
    throw IOException("gzip data " + message);
}

} // namespace

std::vector<std::uint8_t> ToByteArray(bool value) {
    return {static_cast<std::uint8_t>(value ? 1 : 0)};
}
std::vector<std::uint8_t> ToByteArray(std::uint8_t value) {
    return {value};
}
std::vector<std::uint8_t> ToByteArray(std::int8_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(std::int16_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(std::uint16_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(char16_t value) {
    return LittleEndianBytes(static_cast<std::uint16_t>(value));
}
std::vector<std::uint8_t> ToByteArray(std::int32_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(std::uint32_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(std::int64_t value) {
    return LittleEndianBytes(value);
}
std::vector<std::uint8_t> ToByteArray(std::uint64_t value) {
    return LittleEndianBytes(value);
}
// Keeps the exact bit pattern, so NaN payloads and negative zero are written unchanged: 1.0f is
// 0x3F800000 and gives 00 00 80 3F.
std::vector<std::uint8_t> ToByteArray(float value) {
    return LittleEndianBytes(std::bit_cast<std::uint32_t>(value));
}
std::vector<std::uint8_t> ToByteArray(double value) {
    return LittleEndianBytes(std::bit_cast<std::uint64_t>(value));
}

// Writes 16 bytes: the low, middle and high words, then a flags word with the scale in bits 16 to
// 23 and the sign in bit 31. With Lo 15, scale 1 and a minus sign, flags are 0x80010000 and the
// last four bytes are 00 00 01 80. ToDecimal reads this same layout.
std::vector<std::uint8_t> ToByteArray(const Decimal& value) {
    std::uint32_t flags = (static_cast<std::uint32_t>(value.Scale()) & 0xFFu) << 16;
    if (value.IsNegative()) flags |= 0x80000000u;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(16);
    for (std::uint32_t word : {value.Lo(), value.Mid(), value.Hi(), flags}) {
        auto part = LittleEndianBytes(word);
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

// A missing value stays missing instead of becoming an empty vector or the byte for false.
std::optional<std::vector<std::uint8_t>> ToByteArray(std::optional<bool> value) {
    if (!value) return std::nullopt;
    return ToByteArray(*value);
}

// Two bytes per UTF-16 unit, so "A" gives 41 00 and not the single UTF-8 byte.
std::vector<std::uint8_t> ToByteArray(std::string_view value) {
    return Utf16LeBytes(ToUtf16(value));
}

// Takes digits of either case with no prefix or separators: "1F" gives 1 * 16 + 15 = 31. Empty
// text gives an empty vector.
std::vector<std::uint8_t> HexStringToByteArray(std::string_view value) {
    auto fail = [&] { throw FormatException("Cannot convert: " + std::string(value) + " to type: byte[]."); };
    // Rejecting odd lengths first keeps the pair access in the loop inside the text.
    if (value.size() % 2 != 0) fail();
    std::vector<std::uint8_t> bytes(value.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int high = HexDigitValue(value[2 * i]);
        int low = HexDigitValue(value[2 * i + 1]);
        if (high < 0 || low < 0) fail();
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::int8_t ToInt8(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::int8_t>(data);
}
std::uint8_t ToUInt8(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::uint8_t>(data);
}
std::int16_t ToInt16(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::int16_t>(data);
}
std::uint16_t ToUInt16(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::uint16_t>(data);
}

// Only a null pointer gives the empty result; a vector shorter than two bytes still throws.
std::optional<std::uint16_t> ToNullableUInt16(const std::vector<std::uint8_t>* data) {
    if (data == nullptr) return std::nullopt;
    return ToUInt16(*data);
}

std::uint32_t ToUInt32(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::uint32_t>(data);
}
std::int64_t ToInt64(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::int64_t>(data);
}
std::uint64_t ToUInt64(std::span<const std::uint8_t> data) {
    return ReadLittleEndian<std::uint64_t>(data);
}
double ToDouble(std::span<const std::uint8_t> data) {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(data));
}
char16_t ToChar(std::span<const std::uint8_t> data) {
    return static_cast<char16_t>(ReadLittleEndian<std::uint16_t>(data));
}

Decimal ToDecimal(std::span<const std::uint8_t> data) {
    // The whole length is checked up front because taking a subspan that starts past the end is
    // undefined.
    RequireLength(data, 16);
    auto lo = ReadLittleEndian<std::uint32_t>(data);
    auto mid = ReadLittleEndian<std::uint32_t>(data.subspan(4));
    auto hi = ReadLittleEndian<std::uint32_t>(data.subspan(8));
    auto flags = ReadLittleEndian<std::uint32_t>(data.subspan(12));
    std::uint32_t scale = (flags >> 16) & 0xFFu;
    // The mask covers bits 0 to 15 and 24 to 30, which must be zero; only scale and sign may be
    // set. A scale of 29 or more is refused even when those bits are clear.
    if ((flags & 0x7F00FFFFu) != 0 || scale > 28)
        throw ArgumentException("Decimal byte array constructor requires an array of length four containing "
                                "valid decimal bytes.");
    return Decimal(lo, mid, hi, (flags & 0x80000000u) != 0, static_cast<int>(scale));
}

// Reads little-endian UTF-16, the form the string overload of ToByteArray writes. Odd lengths are
// refused here, so the replacement for a leftover byte does not arise.
std::string ToString(std::span<const std::uint8_t> data) {
    if (data.size() % 2 != 0) throw ArgumentOutOfRangeException();
    return ToUtf8(BytesToUtf16(data, false));
}

std::vector<bool> ToBoolArray(std::span<const std::uint8_t> data) {
    std::vector<bool> bits(data.size() * 8);
    // The lowest bit of each byte comes first: byte 5 gives true, false, true and then five times
    // false.
    for (std::size_t k = 0; k < bits.size(); ++k) bits[k] = ((data[k / 8] >> (k % 8)) & 1) != 0;
    return bits;
}

// Two lowercase digits per byte with leading zeros kept, so HexStringToByteArray restores the same
// bytes.
std::string ByteArrayToHexString(std::span<const std::uint8_t> value) {
    std::string text;
    text.reserve(value.size() * 2);
    for (std::uint8_t byte : value) {
        text.push_back(kHexDigits[byte >> 4]);
        text.push_back(kHexDigits[byte & 0xF]);
    }
    return text;
}

// Shows the UTF-16 bytes, not the UTF-8 ones, so "A" gives "4100".
std::string ToHexString(std::string_view value) {
    return ByteArrayToHexString(ToByteArray(value));
}

std::string ByteArrayToDecString(std::span<const std::uint8_t> value, char16_t separator) {
    if (value.empty()) throw ArgumentOutOfRangeException();
    std::string separatorText = ToUtf8(std::u16string_view(&separator, 1));
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i != 0) text += separatorText;
        text += std::to_string(value[i]);
    }
    return text;
}

std::vector<std::uint8_t> FileToByteArray(const std::filesystem::path& path) {
    return WrapFileFailure("Error while reading file: " + path.string() + ".",
                           [&] { return ReadWholeFile(path); });
}

// Only the reading is wrapped in the file message; a failure while decoding reaches the caller as
// it is. The mark itself is not part of the returned text.
std::string FileToString(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes =
        WrapFileFailure("error opening file: " + path.string(), [&] { return ReadWholeFile(path); });
    std::span<const std::uint8_t> data(bytes);
    auto startsWith = [&](std::initializer_list<std::uint8_t> mark) {
        // The size is tested first so that files shorter than a mark are not read past their end.
        return data.size() >= mark.size() && std::equal(mark.begin(), mark.end(), data.begin());
    };
    std::u16string text;
    // The order of the tests matters: the UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF
    // FE, so the longer one must be tried first. Otherwise such a file would be read as UTF-16
    // starting with a zero character.
    if (startsWith({0xEF, 0xBB, 0xBF})) {
        auto rest = data.subspan(3);
        text = ToUtf16(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
    } else if (startsWith({0xFF, 0xFE, 0x00, 0x00})) {
        text = Utf32ToUtf16(data.subspan(4), false);
    } else if (startsWith({0x00, 0x00, 0xFE, 0xFF})) {
        text = Utf32ToUtf16(data.subspan(4), true);
    } else if (startsWith({0xFF, 0xFE})) {
        text = BytesToUtf16(data.subspan(2), false);
    } else if (startsWith({0xFE, 0xFF})) {
        text = BytesToUtf16(data.subspan(2), true);
    } else {
        // Without a mark the content is taken as UTF-8.
        text = ToUtf16(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    return ToUtf8(text);
}

// Digests chunk by chunk, so memory use does not grow with the file. Failures are not wrapped
// here: a missing file surfaces as FileNotFoundException, unlike in FileToByteArray.
std::vector<std::uint8_t> FileToMd5(const std::filesystem::path& path) {
    Md5Digest digest;
    ReadChunks(path, [&](std::span<const std::uint8_t> chunk) { digest.Update(chunk); });
    return digest.Final();
}

std::vector<std::uint8_t> ByteArrayToMd5(std::span<const std::uint8_t> data) {
    Md5Digest digest;
    digest.Update(data);
    return digest.Final();
}

std::vector<std::uint8_t> ByteArrayToZipByteArray(std::span<const std::uint8_t> value) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // Created only after the setup succeeded, so that deflateEnd runs on a stream that was
    // initialised, on return and on throw alike.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, &deflateEnd);

    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(value.size())));
    std::size_t consumed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // zlib counts pending input in an unsigned int, so larger data is handed over in pieces of
        // at most UINT_MAX bytes.
        if (stream.avail_in == 0 && consumed < value.size()) {
            auto chunk = std::min<std::size_t>(value.size() - consumed, UINT_MAX);
            stream.next_in = const_cast<Bytef*>(value.data() + consumed);
            stream.avail_in = static_cast<uInt>(chunk);
            consumed += chunk;
        }
        // The output vector may move when it grows, so next_out is worked out again from total_out
        // on each pass.
        if (stream.total_out == out.size()) out.resize(out.size() * 2 + 64);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - stream.total_out, UINT_MAX));
        // Z_FINISH is given once the last piece has been handed over and stays set until the
        // stream ends. Empty input gets it on the first pass and still yields a complete gzip
        // member.
        result = deflate(&stream, consumed == value.size() ? Z_FINISH : Z_NO_FLUSH);
        // Z_BUF_ERROR only means that no progress was possible this time; the next pass supplies
        // input or room.
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) throw std::bad_alloc();
    }
    out.resize(stream.total_out);
    return out;
}

// Accepts exactly one gzip member and at most maxSize bytes of output. Truncated, corrupt,
// oversized or trailing data throws IOException, so no partial result is returned.
std::vector<std::uint8_t> ZipByteArrayToByteArray(std::span<const std::uint8_t> value, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, &inflateEnd);

    // The trailer's size is only a hint for the first allocation; inflate checks it.
    std::size_t limit = maxSize == std::numeric_limits<std::size_t>::max() ? maxSize : maxSize + 1;
    std::size_t hint =
        value.size() >= 4 ? ReadLittleEndian<std::uint32_t>(value.subspan(value.size() - 4)) : 0;
    // Caps the first allocation by the input size: 20 bytes whose trailer claims 4 GB reserve at
    // most 20640 bytes. The division tests beforehand that the multiplication cannot overflow.
    std::size_t plausible =
        value.size() < std::numeric_limits<std::size_t>::max() / 1032 ? value.size() * 1032 : hint;
    // At least one byte, because doubling a size of zero would never grow the buffer.
    std::vector<std::uint8_t> out(std::max<std::size_t>(1, std::min({hint, plausible, limit})));

    std::size_t consumed = 0;
    for (;;) {
        if (stream.avail_in == 0 && consumed < value.size()) {
            auto chunk = std::min<std::size_t>(value.size() - consumed, UINT_MAX);
            stream.next_in = const_cast<Bytef*>(value.data() + consumed);
            stream.avail_in = static_cast<uInt>(chunk);
            consumed += chunk;
        }
        if (stream.total_out == out.size()) {
            // The limit is one byte above maxSize, so output of exactly maxSize still has room to
            // reach its end. With maxSize 10 the buffer may grow to 11, and filling all 11 without
            // an end proves the excess.
            if (out.size() >= limit) ThrowZipFailure("exceeds the size limit");
            out.resize(std::min(limit, out.size() * 2));
        }
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - stream.total_out, UINT_MAX));
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) break;
        if (result == Z_MEM_ERROR) throw std::bad_alloc();
        if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_STREAM_ERROR)
            ThrowZipFailure(std::string("is corrupt: ") +
                            (stream.msg != nullptr ? stream.msg : "invalid data"));
        // Input is used up, output space remains and the end was not reached, so more bytes were
        // needed; empty input ends here too. A full output buffer proves nothing, since inflate
        // may still hold data to deliver.
        if (stream.avail_in == 0 && consumed == value.size() && stream.avail_out != 0)
            ThrowZipFailure("is truncated");
    }
    // Catches a stream that ended exactly in the spare byte, which the check inside the loop does
    // not see.
    if (stream.total_out > maxSize) ThrowZipFailure("exceeds the size limit");
    // Leftover input is refused, so several gzip members joined together are not accepted.
    if (stream.avail_in != 0 || consumed != value.size())
        ThrowZipFailure("has bytes after the end of its member");
    out.resize(stream.total_out);
    return out;
}

// The number after the point counts the next smaller unit from 0 to 1023 and is not a decimal
// fraction: 1536 gives "1.512 Kb" and 1049600 gives "1.1 Mb". Division drops whatever is smaller
// than that unit.
std::string BytesToString(std::int64_t data) {
    if (data < 0) {
        // Sign and magnitude, so no part after the point is negative.
        std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(data);
        // Only the smallest int64 has a magnitude that does not fit back into int64; it is
        // formatted directly and gives "-8589934592.0 Gb". Other magnitudes recurse once as
        // positive values.
        std::string text = magnitude <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                               ? BytesToString(static_cast<std::int64_t>(magnitude))
                               : std::to_string(magnitude / 1073741824) + "." +
                                     std::to_string((magnitude / 1048576) % 1024) + " Gb";
        return "-" + text;
    }
    std::int64_t whole = 0;
    std::int64_t rest = 0;
    const char* unit = nullptr;
    if (data > 1073741823) {
        whole = data / 1073741824;
        // Total smaller units less those in the whole part: for 1610612736 that is 1536 - 1024 =
        // 512, giving "1.512 Gb".
        rest = data / 1048576 - 1024 * whole;
        unit = " Gb";
    } else if (data > 1048575) {
        whole = data / 1048576;
        rest = data / 1024 - 1024 * whole;
        unit = " Mb";
    } else if (data <= 1023) {
        return std::to_string(data) + " b";
    } else {
        whole = data / 1024;
        rest = data - 1024 * whole;
        unit = " Kb";
    }
    return std::to_string(whole) + "." + std::to_string(rest) + unit;
}

namespace {

// True for empty text as well, since no character contradicts it; the range from tab to carriage
// return covers the other ASCII blanks.
bool IsBlankBytes(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

bool IsMacAddress(std::string_view mac) {
    // Built on the first call and reused, because compiling a pattern costs far more than
    // matching; the language makes this initialisation thread-safe.
    static const std::regex pattern(
        "^([0-9a-fA-F]{2}(-|:)){5}([0-9a-fA-F]{2})$|([0-9a-fA-F]{4}.){2}([0-9a-fA-F]{4})$");
    if (IsBlankBytes(mac)) return false;
    return std::regex_search(mac.begin(), mac.end(), pattern);
}

// Checks the form only: four groups of one to three digits. A group such as 999 passes here and is
// refused by ToIpAddress.
bool IsIpAddress(std::string_view ip) {
    static const std::regex pattern("^([0-9]{1,3}\\.){3}([0-9]{1,3})$");
    if (IsBlankBytes(ip)) return false;
    return std::regex_search(ip.begin(), ip.end(), pattern);
}

std::array<std::uint8_t, 4> ToIpAddress(std::string_view ip) {
    // The form check comes first because the loop relies on it: four groups fit the array, at most
    // three digits keep value below 1000, and every character other than a dot is a digit.
    if (!IsIpAddress(ip)) throw FormatException("конвертация в IPAddress не возможна");
    std::array<std::uint8_t, 4> address{};
    std::size_t group = 0;
    int value = 0;
    for (std::size_t i = 0; i <= ip.size(); ++i) {
        if (i == ip.size() || ip[i] == '.') {
            if (value > 255) throw FormatException("An invalid IP address was specified.");
            address[group++] = static_cast<std::uint8_t>(value);
            value = 0;
        } else {
            value = value * 10 + (ip[i] - '0');
        }
    }
    return address;
}

} // namespace Nodus::Conversion
