/*
 * Checks in which frame a texture request finishes and when it stops counting as open. Get hands
 * the caller an owned request, whose answer comes from the source function set for all requests,
 * or is an offline error when there is none; running frames then brings it to done. The source and
 * the open count are static, so the fixture resets them around each test.
 */
#include "support/HostFixture.h"

#include "host/services/TextureRequest.h"

#include <string>

namespace HostTests {
namespace {

class TextureRequestTest : public HostTest {
protected:
    TextureRequestTest() { Host::TextureRequest::Reset(); }
    ~TextureRequestTest() override { Host::TextureRequest::Reset(); }
};

TEST_F(TextureRequestTest, OfflineARequestIsDoneAFrameLaterWithoutAnImage) {
    std::unique_ptr<Host::TextureRequest> request =
        Host::TextureRequest::Get("https://example.invalid/a.png");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(Host::TextureRequest::openCount(), 1);

    RunFrames(1);

    // Done only means finished: an offline request is done with an error and no texture, so
    // callers have to check isTexture too.
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->isTexture());
    EXPECT_EQ(request->error(), Host::TextureRequest::OfflineError);
    EXPECT_EQ(request->url(), "https://example.invalid/a.png");
    request.reset();
    EXPECT_EQ(Host::TextureRequest::openCount(), 0) << "a request goes when its holder lets it go";
}

TEST_F(TextureRequestTest, ASourceAnswersAfterItsFramesAndEachRequestIsReleasedOnce) {
    std::string asked;
    Host::TextureRequest::SetSource([&](std::string_view url) {
        // Copied into a string, since the view need not outlive the call.
        asked = url;
        Host::TextureAnswer answer;
        answer.frames = 3;
        answer.isTexture = true;
        answer.width = 64;
        answer.height = 32;
        return answer;
    });
    std::unique_ptr<Host::TextureRequest> request = Host::TextureRequest::Get("cards/7.png");
    // The source is asked inside Get, before any frame has run.
    EXPECT_EQ(asked, "cards/7.png");
    // With frames = 3, two frames leave the request open and the third finishes it.
    RunFrames(2);
    EXPECT_FALSE(request->isDone());
    RunFrames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->isTexture());
    EXPECT_EQ(request->width(), 64);
    EXPECT_EQ(request->height(), 32);

    std::unique_ptr<Host::TextureRequest> other = Host::TextureRequest::Get("cards/8.png");
    // The first request is done but still held, so it still counts.
    EXPECT_EQ(Host::TextureRequest::openCount(), 2);
    // Two disposals and the destruction below take the count from 2 to 1 once; the one left is
    // other.
    request->Dispose();
    request->Dispose();
    EXPECT_TRUE(request->disposed());
    EXPECT_EQ(Host::TextureRequest::openCount(), 1);
    request.reset();
    EXPECT_EQ(Host::TextureRequest::openCount(), 1) << "released once, whatever the way";

    Host::TextureRequest::SetSource(nullptr);
    std::unique_ptr<Host::TextureRequest> offline = Host::TextureRequest::Get("cards/9.png");
    RunFrames(1);
    EXPECT_FALSE(offline->isTexture()) << "no source: offline again";
}

} // namespace
} // namespace HostTests
