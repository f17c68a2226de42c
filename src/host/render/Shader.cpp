#include "host/render/Shader.h"

namespace Host {
namespace ShaderGlobals {

Shader::Vectors& GlobalVectors() {
    thread_local Shader::Vectors vectors;
    return vectors;
}

} // namespace ShaderGlobals

using ShaderGlobals::GlobalVectors;

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    Vectors& vectors = GlobalVectors();
    const auto it = vectors.find(name);
    if (it != vectors.end())
        it->second = value;
    else
        vectors.emplace(std::string(name), value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const Vectors& vectors = GlobalVectors();
    const auto it = vectors.find(name);
    return it != vectors.end() ? it->second : Vector4{};
}

const Shader::Vectors& Shader::globalVectors() {
    return GlobalVectors();
}

void Shader::Reset() {
    GlobalVectors().clear();
}

} // namespace Host
