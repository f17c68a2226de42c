#include "nodus/network/FrameReader.h"

#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Nodus::Network {
namespace {

using LinkTests::Bytes;
using LinkTests::Frame;
using LinkTests::Head;

// Counts the storages it had to make, so a refused head can be seen to allocate nothing.
class CountingPool final : public StoragePool<MemoryUnpacking> {
public:
    int Made = 0;

protected:
    std::unique_ptr<Storage> GetStorage(std::int32_t level) override {
        ++Made;
        return StoragePool<MemoryUnpacking>::GetStorage(level);
    }
};

struct Received {
    std::uint8_t Command;
    Bytes Payload;
    friend bool operator==(const Received&, const Received&) = default;
};

struct Reading {
    CountingPool pool;
    FrameReader reader{pool};
    std::vector<Received> frames;

    bool Feed(const Bytes& bytes, std::size_t from, std::size_t to) {
        return reader.Feed(std::span<const std::uint8_t>(bytes.data() + from, to - from),
                           [&](std::uint8_t command, MemoryUnpacking* payload) {
                               const auto data = payload->Data();
                               frames.push_back({command, Bytes(data.begin(), data.end())});
                               payload->Dispose();
                           });
    }
};

Bytes Joined(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<Received> kFrames{
    {4, {1, 2, 3}}, {0, {0, 0, 0, 0, 0, 0, 0xf0, 0x3f}}, {4, {}}, {9, {7}}, {1, {}},
};

Bytes Stream() {
    std::vector<Bytes> parts;
    for (const Received& frame : kFrames) parts.push_back(Frame(frame.Command, frame.Payload));
    return Joined(parts);
}

// However the receives cut the bytes (inside a head, inside a payload, between frames), every frame comes out
// whole and in order, empty payloads included.
TEST(FrameReader, FramesSplitAtAnyTwoBytesComeOutWholeAndInOrder) {
    const Bytes stream = Stream();
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (std::size_t second = first; second <= stream.size(); ++second) {
            Reading reading;
            ASSERT_TRUE(reading.Feed(stream, 0, first));
            ASSERT_TRUE(reading.Feed(stream, first, second));
            ASSERT_TRUE(reading.Feed(stream, second, stream.size()));
            ASSERT_EQ(reading.frames, kFrames) << "cut at " << first << " and " << second;
        }
    }
    Reading byByte;
    for (std::size_t at = 0; at < stream.size(); ++at) ASSERT_TRUE(byByte.Feed(stream, at, at + 1));
    EXPECT_EQ(byByte.frames, kFrames);
    Reading whole;
    ASSERT_TRUE(whole.Feed(stream, 0, stream.size()));
    EXPECT_EQ(whole.frames, kFrames);
}

// A length the link cannot hold (negative, or beyond 16 MiB) stops the reader at that head with nothing
// made for it, and nothing after it is read, not even a good frame.
TEST(FrameReader, ALengthBelowZeroOrPastTheMaximumIsRefusedBeforeAnythingIsMade) {
    const std::int32_t lengths[] = {-1, std::numeric_limits<std::int32_t>::min(),
                                    NetConstants::MaxPacketSize + 1,
                                    std::numeric_limits<std::int32_t>::max()};
    for (const std::int32_t length : lengths) {
        Reading reading;
        const Bytes good = Frame(4, {5});
        Bytes stream = Joined({good, Head(4, length), good});
        EXPECT_FALSE(reading.Feed(stream, 0, stream.size())) << length;
        EXPECT_TRUE(reading.reader.Refused());
        EXPECT_EQ(reading.reader.RefusedLength(), length);
        EXPECT_EQ(reading.frames, (std::vector<Received>{{4, {5}}})) << length;
        EXPECT_EQ(reading.pool.Made, 1) << "only the first good frame took a storage, length " << length;
        EXPECT_FALSE(reading.Feed(good, 0, good.size()));
        EXPECT_EQ(reading.frames.size(), 1u);
    }
}

TEST(FrameReader, AFrameOfTheMaximumLengthIsRead) {
    Reading reading;
    const Bytes head = Head(4, NetConstants::MaxPacketSize);
    ASSERT_TRUE(reading.Feed(head, 0, head.size()));
    Bytes chunk(1 << 20);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<std::uint8_t>(i * 7);
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(reading.Feed(chunk, 0, chunk.size()));
    ASSERT_EQ(reading.frames.size(), 1u);
    EXPECT_EQ(reading.frames[0].Payload.size(), static_cast<std::size_t>(NetConstants::MaxPacketSize));
    EXPECT_EQ(reading.frames[0].Payload[(1 << 20) + 3], chunk[3]);
}

// A frame cut off by the end of the connection holds its storage until the reader goes.
TEST(FrameReader, APartPayloadGoesBackWithTheReader) {
    CountingPool pool;
    {
        FrameReader reader(pool);
        const Bytes half = Head(4, 100);
        ASSERT_TRUE(reader.Feed(half, [](std::uint8_t, MemoryUnpacking* payload) { payload->Dispose(); }));
    }
    MemoryUnpacking* again = pool.CreateStorage(100);
    EXPECT_EQ(pool.Made, 1) << "the storage of the cut frame was given back and used again";
    again->Dispose();
}

} // namespace
} // namespace Nodus::Network
