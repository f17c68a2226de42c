/*
 * Keeps a material's named properties in one map per kind, so one name may hold both a float and a
 * color. Setters write the maps, and getters search only the map of their kind and fall back to a
 * default value.
 */
#include "host/render/Material.h"

#include "host/content/ClassTableFields.h"

#include <algorithm>

namespace Host {
namespace {

// Returns a copy, so the fallback need not outlive the call. The maps' std::less<> comparator lets
// find take the string_view without building a string.
template <class Map, class Value> Value Lookup(const Map& map, std::string_view name, Value fallback) {
    const auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

} // namespace

// The Asset base is built fresh, so its name has to be carried over by SetName. Textures are
// copied as pointers: both materials refer to the same ones.
Material::Material(const Material& source)
    : Asset(), shader(source.shader), keywords(source.keywords), color(source.color),
      renderQueue(source.renderQueue), mFloats(source.mFloats),
      mVectors(source.mVectors), mColors(source.mColors), mTextures(source.mTextures),
      mVectorArrays(source.mVectorArrays) {
    SetName(source.name());
}

void Material::SetVectorArray(std::string_view name, const std::vector<Vector4>& values) {
    // Assigning into the stored vector keeps references from GetVectorArray valid; they then see
    // the new values.
    const auto it = mVectorArrays.find(name);
    if (it != mVectorArrays.end())
        it->second.assign(values.begin(), values.end());
    else
        mVectorArrays.emplace(std::string(name), values);
}

const std::vector<Vector4>& Material::GetVectorArray(std::string_view name) const {
    // Gives unknown names something lasting to refer to, since the result is a reference.
    static const std::vector<Vector4> none;
    const auto it = mVectorArrays.find(name);
    return it != mVectorArrays.end() ? it->second : none;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // The keywords list is public and may hold duplicates added directly, so every match is
    // erased.
    std::erase_if(keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

bool Material::HasProperty(std::string_view name) const {
    // Tests presence, not value: a texture set to null counts. The separate color member is not
    // searched.
    return mFloats.contains(name) || mVectors.contains(name) || mColors.contains(name) ||
           mTextures.contains(name) || mVectorArrays.contains(name);
}

float Material::GetFloat(std::string_view name) const {
    return Lookup(mFloats, name, 0.0f);
}

Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(mVectors, name, Vector4());
}

Color Material::GetColor(std::string_view name) const {
    return Lookup(mColors, name, Color::clear());
}

const Texture* Material::GetTexture(std::string_view name) const {
    return Lookup(mTextures, name, static_cast<const Texture*>(nullptr));
}

std::string Material::ToString() const {
    return name() + " (Material)";
}

void Material::Declare(ClassTable& table) {
    table.Class<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("keywords", &Material::keywords)
        .Field("color", &Material::color)
        .Field("renderQueue", &Material::renderQueue);
}

} // namespace Host
