#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"

#include <memory>
#include <string>

namespace Assets::Scripts::Core {

// Downloads one image by address into a new texture, tells who listens, and removes its object 3 s later.
class ImageLoader : public Host::SceneComponent {
public:
    static constexpr float DestroyDelay = 3.0f;

    ImageLoader();
    ~ImageLoader() override;

    // Raised once the download is over, with or without a texture; never when the application quits first.
    Nodus::Event<ImageLoader*> OnLoadingComplete;

    const std::string& URL() const { return mURL; }
    // A 32-bit texture of the image's size (its pixels are left empty); none before, or after an error.
    Host::Texture2D* LoadedTexture() const { return mLoadedTexture.get(); }
    bool HasLoadingErrors = false;
    std::string LoadingErrorMessage;

    // Starts the download on this component's routine.
    void Load(std::string url);

    static void Declare(ClassTable& table);

private:
    Host::Routine LoadingRoutine();

    std::string mURL;
    std::unique_ptr<Host::Texture2D> mLoadedTexture;
};

} // namespace Assets::Scripts::Core
