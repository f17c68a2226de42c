#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Host {

// What a texture download brings: after some frames, an image of a size, or content that is no image.
struct TextureAnswer {
    // Displayed frames from the request until it is done.
    int frames = 1;
    bool isTexture = false;
    int width = 0;
    int height = 0;
    std::string error;
};

// Answers texture downloads by address.
using TextureSource = std::function<TextureAnswer(std::string_view url)>;

// A texture download. Offline by default: no request leaves the machine, and each is done a frame later with
// no image; a backend or a test puts a source in place that answers. Main thread only.
class TextureRequest {
public:
    static constexpr const char* OfflineError = "Cannot connect to destination host";

    // Sends the request to the source in place.
    static std::unique_ptr<TextureRequest> Get(std::string url);
    // Releases it, when that was not done already.
    ~TextureRequest();

    TextureRequest(const TextureRequest&) = delete;
    TextureRequest& operator=(const TextureRequest&) = delete;

    const std::string& url() const { return mUrl; }
    // True once the answer's frames have passed.
    bool isDone() const;
    // Read once done: the image's size, or no texture with the error.
    bool isTexture() const { return mAnswer.isTexture; }
    int width() const { return mAnswer.width; }
    int height() const { return mAnswer.height; }
    const std::string& error() const { return mAnswer.error; }

    // Frees what the download holds; once.
    void Dispose();
    bool disposed() const { return mDisposed; }

    // Null puts the offline source back.
    static void SetSource(TextureSource source);
    // Requests made and not yet released.
    static int openCount();
    // The offline source and no open requests.
    static void Reset();

private:
    TextureRequest(std::string url, TextureAnswer answer, int startFrame);

    std::string mUrl;
    TextureAnswer mAnswer;
    int mStartFrame;
    bool mDisposed = false;
};

} // namespace Host
