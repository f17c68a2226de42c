/*
 * Answers texture downloads from state kept per thread: the source in place and the count of open
 * requests. Get asks the source at once and stores the whole answer, so a request only waits for
 * frames to pass and does no further work.
 */
#include "host/services/TextureRequest.h"

#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <utility>

namespace Host {
namespace {

struct TextureRequestState {
    TextureSource source;
    int open = 0;
};

TextureRequestState& TextureRequests() {
    thread_local TextureRequestState state;
    return state;
}

int FrameNow() {
    return Engine::Current().time().frameCount();
}

} // namespace

std::unique_ptr<TextureRequest> TextureRequest::Get(std::string url) {
    TextureRequestState& state = TextureRequests();
    TextureAnswer answer;
    if (state.source) {
        answer = state.source(url);
    } else {
        answer.error = OfflineError;
    }
    if (answer.frames < 0) answer.frames = 0;
    ++state.open;
    return std::unique_ptr<TextureRequest>(new TextureRequest(std::move(url), std::move(answer), FrameNow()));
}

TextureRequest::TextureRequest(std::string url, TextureAnswer answer, int startFrame)
    : mUrl(std::move(url)), mAnswer(std::move(answer)), mStartFrame(startFrame) {}

TextureRequest::~TextureRequest() {
    Dispose();
}

// An answer of 2 frames to a request made in frame 10 counts as done from frame 12 on.
bool TextureRequest::isDone() const {
    // Measured in whole frames, without an overflow for answers that never come.
    return FrameNow() - mStartFrame >= mAnswer.frames;
}

void TextureRequest::Dispose() {
    if (mDisposed) return;
    mDisposed = true;
    // Reset may have zeroed the count while this request was open, so the check keeps it from
    // going negative.
    if (TextureRequests().open > 0) --TextureRequests().open;
}

void TextureRequest::SetSource(TextureSource source) {
    TextureRequests().source = std::move(source);
}

int TextureRequest::openCount() {
    return TextureRequests().open;
}

void TextureRequest::Reset() {
    TextureRequests() = TextureRequestState();
}

} // namespace Host
