/*
 * Routes each blit to a record: on the destination texture when there is one, otherwise in a
 * per-thread tally of screen copies that Reset clears.
 */
#include "host/render/Graphics.h"

#include "host/render/RenderTexture.h"

#include <stdexcept>

namespace Host {
namespace {

struct ScreenRecord {
    int blits = 0;
    const Material* lastMaterial = nullptr;
};

ScreenRecord& ScreenCopies() {
    thread_local ScreenRecord record;
    return record;
}

} // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    if (destination != nullptr) {
        destination->RecordBlit(source, material);
        return;
    }
    // Two screen blits in a row leave the count at 2 but keep only the second one's material,
    // which may be null.
    ++ScreenCopies().blits;
    ScreenCopies().lastMaterial = material;
}

void Graphics::CopyTexture(const Texture& source, RenderTexture& destination) {
    // Checked before anything is recorded, so a refused copy, say 256 x 256 into 128 x 256, leaves
    // the count unchanged.
    if (source.width() != destination.width() || source.height() != destination.height())
        throw std::invalid_argument("Graphics.CopyTexture called with mismatching texture sizes");
    ++destination.mCopyCount;
    destination.mLastCopySource = &source;
}

int Graphics::screenBlitCount() {
    return ScreenCopies().blits;
}

const Material* Graphics::lastScreenBlitMaterial() {
    return ScreenCopies().lastMaterial;
}

void Graphics::Reset() {
    ScreenCopies() = ScreenRecord();
}

} // namespace Host
