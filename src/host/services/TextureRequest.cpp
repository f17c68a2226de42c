#include "host/services/TextureRequest.h"

#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <utility>

namespace Host {
namespace {

struct State {
    TextureSource source;
    int open = 0;
};

State& Static() {
    static State state;
    return state;
}

int FrameNow() {
    return Engine::Current().time().frameCount();
}

} // namespace

std::unique_ptr<TextureRequest> TextureRequest::Get(std::string url) {
    State& state = Static();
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

bool TextureRequest::isDone() const {
    // Measured in whole frames, without an overflow for answers that never come.
    return FrameNow() - mStartFrame >= mAnswer.frames;
}

void TextureRequest::Dispose() {
    if (mDisposed) return;
    mDisposed = true;
    if (Static().open > 0) --Static().open;
}

void TextureRequest::SetSource(TextureSource source) {
    Static().source = std::move(source);
}

int TextureRequest::openCount() {
    return Static().open;
}

void TextureRequest::Reset() {
    Static() = State();
}

} // namespace Host
