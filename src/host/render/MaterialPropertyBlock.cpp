/*
 * Reads and empties a block's values, kept in one map per kind. A getter searches only the map of
 * its own kind, so a name set as a float is still missing to GetColor.
 */
#include "host/render/MaterialPropertyBlock.h"

namespace Host {
namespace {

template <class Map, class Value> Value Find(const Map& map, std::string_view name, Value fallback) {
    const auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

} // namespace

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    // A name set to zero or to a null texture still counts as present, and it keeps isEmpty false
    // too.
    return mFloats.contains(name) || mColors.contains(name) || mVectors.contains(name) ||
           mTextures.contains(name);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Find(mFloats, name, 0.0f);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Find(mColors, name, Color{0.0f, 0.0f, 0.0f, 0.0f});
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return Find(mVectors, name, Vector4{});
}

const Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Find(mTextures, name, static_cast<const Texture*>(nullptr));
}

// Afterwards isEmpty is true and each getter returns its fallback.
void MaterialPropertyBlock::Clear() {
    mFloats.clear();
    mColors.clear();
    mVectors.clear();
    mTextures.clear();
}

} // namespace Host
