#pragma once

#include "host/content/Asset.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class Texture;

// How a renderer draws: a shader by name, its keywords and its named properties. Headless, it keeps what it
// was given.
class Material : public Asset {
public:
    Material() = default;
    // A copy of everything the source holds, under the source's name.
    explicit Material(const Material& source);
    Material& operator=(const Material&) = delete;

    std::string shader;
    std::vector<std::string> keywords;
    Color color = Color::white();
    // The order it is drawn in; -1: the shader's own.
    int renderQueue = -1;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetFloat(std::string_view name, float value) { mFloats[std::string(name)] = value; }
    void SetVector(std::string_view name, const Vector4& value) { mVectors[std::string(name)] = value; }
    void SetColor(std::string_view name, const Color& value) { mColors[std::string(name)] = value; }
    void SetTexture(std::string_view name, const Texture* value) { mTextures[std::string(name)] = value; }
    // An array the shader declares with a fixed length; later sets keep the values in place.
    void SetVectorArray(std::string_view name, const std::vector<Vector4>& values);
    bool HasProperty(std::string_view name) const;
    // Zero, or none, when the property was never set.
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;
    // Empty when never set.
    const std::vector<Vector4>& GetVectorArray(std::string_view name) const;

    // The name with the kind, as logs show it: "<name> (Material)".
    std::string ToString() const;

    static void Declare(ClassTable& table);

private:
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, Vector4, std::less<>> mVectors;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, const Texture*, std::less<>> mTextures;
    std::map<std::string, std::vector<Vector4>, std::less<>> mVectorArrays;
};

} // namespace Host
