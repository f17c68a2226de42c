/*
 * Runs a download as a coroutine that checks the request once per frame, then publishes either a
 * texture or an error message. Success and failure share one ending: listeners are told, the
 * request is disposed, and the scene object is destroyed after a delay. Listeners therefore read
 * the outcome from the component while it still exists.
 */
#include "game/core/common/ImageLoader.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/render/Texture2D.h"
#include "host/services/TextureRequest.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

namespace Assets::Scripts::Core {

ImageLoader::ImageLoader() = default;
ImageLoader::~ImageLoader() = default;

void ImageLoader::Load(std::string url) {
    mURL = std::move(url);
    HasLoadingErrors = false;
    StartRoutine(LoadingRoutine());
}

Host::Routine ImageLoader::LoadingRoutine() {
    std::unique_ptr<Host::TextureRequest> request = Host::TextureRequest::Get(mURL);
    while (!request->isDone()) {
        // Quitting leaves early, so the request must be disposed here as well, and no listener is
        // called.
        if (ApplicationController::IsQuiting()) {
            request->Dispose();
            co_return;
        }
        co_await Host::NextFrame{};
    }
    if (request->isTexture()) {
        try {
            // The texture refuses a size it cannot hold before it allocates anything.
            mLoadedTexture = std::make_unique<Host::Texture2D>(request->width(), request->height(),
                                                               Host::TextureFormat::RGBA32, false);
        } catch (const std::exception& e) {
            // A failed allocation is recorded rather than rethrown, so the completion event below
            // is still raised.
            HasLoadingErrors = true;
            LoadingErrorMessage = e.what();
            Host::LogError(LoadingErrorMessage);
        }
    } else {
        HasLoadingErrors = true;
        LoadingErrorMessage =
            fmt::format("Loaded resource from url:'{0}' is supported or it's not image ", mURL);
        Host::LogError(LoadingErrorMessage);
    }
    // Raised after the texture or error fields are set, because listeners receive only this
    // component and look there.
    OnLoadingComplete.Raise(this);
    request->Dispose();
    co_await Host::WaitForSeconds{DestroyDelay};
    Host::Destroy(&sceneObject());
}

void ImageLoader::Declare(ClassTable& table) {
    table.Class<ImageLoader>("ImageLoader");
}

} // namespace Assets::Scripts::Core
