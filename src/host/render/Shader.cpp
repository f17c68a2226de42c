/*
 * Keeps two tables per thread: global vectors by name, and the names of shaders marked
 * unsupported. The setters and getters look names up in them, and Reset empties both, so nothing
 * set on one thread shows on another.
 */
#include "host/render/Shader.h"

#include <set>

namespace Host {
namespace ShaderGlobals {

Shader::Vectors& GlobalVectors() {
    thread_local Shader::Vectors vectors;
    return vectors;
}

std::set<std::string, std::less<>>& Unsupported() {
    thread_local std::set<std::string, std::less<>> names;
    return names;
}

} // namespace ShaderGlobals

using ShaderGlobals::GlobalVectors;

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    Vectors& vectors = GlobalVectors();
    // The transparent std::less<> lets find compare the string_view directly; a key string is
    // built only for a new name.
    const auto it = vectors.find(name);
    if (it != vectors.end())
        it->second = value;
    else
        vectors.emplace(std::string(name), value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    const Vectors& vectors = GlobalVectors();
    // Uses find rather than operator[], so asking for a name never adds it to the table.
    const auto it = vectors.find(name);
    return it != vectors.end() ? it->second : Vector4{};
}

const Shader::Vectors& Shader::globalVectors() {
    return GlobalVectors();
}

bool Shader::IsSupported(std::string_view name) {
    // Only the exceptions are stored, so a name that was never marked counts as supported.
    const auto& unsupported = ShaderGlobals::Unsupported();
    return unsupported.find(name) == unsupported.end();
}

void Shader::SetSupported(std::string_view name, bool supported) {
    auto& unsupported = ShaderGlobals::Unsupported();
    if (supported) {
        const auto it = unsupported.find(name);
        if (it != unsupported.end()) unsupported.erase(it);
    } else {
        unsupported.emplace(name);
    }
}

void Shader::Reset() {
    GlobalVectors().clear();
    ShaderGlobals::Unsupported().clear();
}

} // namespace Host
