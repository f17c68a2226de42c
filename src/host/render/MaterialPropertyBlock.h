#pragma once

#include "host/core/Color.h"
#include "host/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace Host {

class Texture;

// Values that one renderer draws with on top of its materials, without touching the shared materials.
// Headless, it keeps what it was given; a renderer keeps a copy of the block it was handed.
class MaterialPropertyBlock {
public:
    template <class V> using Values = std::map<std::string, V, std::less<>>;

    void SetFloat(std::string_view name, float value) { Put(mFloats, name, value); }
    void SetColor(std::string_view name, const Color& value) { Put(mColors, name, value); }
    void SetVector(std::string_view name, const Vector4& value) { Put(mVectors, name, value); }
    void SetTexture(std::string_view name, const Texture* value) { Put(mTextures, name, value); }
    bool HasProperty(std::string_view name) const;
    // Zero, or none, when the property was never set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;
    bool isEmpty() const {
        return mFloats.empty() && mColors.empty() && mVectors.empty() && mTextures.empty();
    }
    void Clear();

    // Each kind by name.
    const Values<float>& floats() const { return mFloats; }
    const Values<Vector4>& vectors() const { return mVectors; }
    const Values<Color>& colors() const { return mColors; }
    const Values<const Texture*>& textures() const { return mTextures; }

private:
    // A name set again keeps its entry, so a value written every frame allocates nothing.
    template <class V> static void Put(Values<V>& values, std::string_view name, const V& value) {
        const auto it = values.find(name);
        if (it != values.end())
            it->second = value;
        else
            values.emplace(std::string(name), value);
    }

    Values<float> mFloats;
    Values<Color> mColors;
    Values<Vector4> mVectors;
    Values<const Texture*> mTextures;
};

} // namespace Host
