#pragma once

#include <stdexcept>

namespace Host {

// The display: its size in pixels and whether it fills the screen.
class Screen {
public:
    Screen(int width, int height, bool fullScreen) { SetResolution(width, height, fullScreen); }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool fullScreen() const { return mFullScreen; }
    void SetFullScreen(bool fullScreen) { mFullScreen = fullScreen; }
    // Throws invalid_argument unless both sides are positive.
    void SetResolution(int width, int height, bool fullScreen) {
        if (width <= 0 || height <= 0) throw std::invalid_argument("A screen resolution must be positive.");
        mWidth = width;
        mHeight = height;
        mFullScreen = fullScreen;
    }

private:
    int mWidth = 0;
    int mHeight = 0;
    bool mFullScreen = false;
};

} // namespace Host
