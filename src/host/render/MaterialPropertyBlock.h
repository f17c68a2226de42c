#pragma once

#include "host/core/Color.h"
#include "host/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>

namespace Host {

// Values that one renderer draws with on top of its materials, without touching the shared materials.
// Headless, it keeps what it was given; a renderer keeps a copy of the block it was handed.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { mFloats[std::string(name)] = value; }
    void SetColor(std::string_view name, const Color& value) { mColors[std::string(name)] = value; }
    void SetVector(std::string_view name, const Vector4& value) { mVectors[std::string(name)] = value; }
    bool HasProperty(std::string_view name) const;
    // Zero when the property was never set.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    bool isEmpty() const { return mFloats.empty() && mColors.empty() && mVectors.empty(); }
    void Clear();

private:
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, Vector4, std::less<>> mVectors;
};

} // namespace Host
