/*
 * Stands in for a compute program without running it: values are stored by name and read back, and
 * Dispatch checks its arguments and records them. Floats, ints and vector arrays belong to the
 * whole program, textures to one kernel.
 */
#include "host/render/ComputeShader.h"

#include "host/content/ClassTable.h"

#include <stdexcept>

namespace Host {

// Of kernels with the same name, the first is found.
int ComputeShader::FindKernel(std::string_view name) const {
    for (std::size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i] == name) return static_cast<int>(i);
    return -1;
}

// The sign is tested before the cast, which would turn -1 into a huge index. A -1 from FindKernel
// thus throws in SetTexture and Dispatch.
void ComputeShader::CheckKernel(int kernel) const {
    if (kernel < 0 || static_cast<std::size_t>(kernel) >= kernels.size())
        throw std::invalid_argument("Kernel index (" + std::to_string(kernel) + ") out of range");
}

void ComputeShader::SetVectorArray(std::string_view name, const std::vector<Vector4>& values) {
    // The map's transparent comparison finds a string_view without building a string; one is made
    // just for a new name.
    const auto it = mVectorArrays.find(name);
    if (it != mVectorArrays.end())
        it->second.assign(values.begin(), values.end());
    else
        mVectorArrays.emplace(std::string(name), values);
}

void ComputeShader::SetTexture(int kernel, std::string_view name, Texture* texture) {
    CheckKernel(kernel);
    // The pointer is stored without ownership, so the texture must outlive its use here.
    mTextures[{kernel, std::string(name)}] = texture;
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    CheckKernel(kernel);
    if (groupsX < 1 || groupsY < 1 || groupsZ < 1)
        throw std::invalid_argument("Thread group count must be at least 1 on each axis");
    // Reached after both checks, so a refused dispatch leaves the count and the last groups as
    // they were.
    ++mDispatchCount;
    mLastKernel = kernel;
    mLastGroups = {groupsX, groupsY, groupsZ};
}

float ComputeShader::GetFloat(std::string_view name) const {
    const auto it = mFloats.find(name);
    return it != mFloats.end() ? it->second : 0.0f;
}

int ComputeShader::GetInt(std::string_view name) const {
    const auto it = mInts.find(name);
    return it != mInts.end() ? it->second : 0;
}

const std::vector<Vector4>& ComputeShader::GetVectorArray(std::string_view name) const {
    // Static, because the reference returned must outlive the call.
    static const std::vector<Vector4> none;
    const auto it = mVectorArrays.find(name);
    return it != mVectorArrays.end() ? it->second : none;
}

// Does not check the kernel: an index out of range gives null, where SetTexture throws.
Texture* ComputeShader::GetTexture(int kernel, std::string_view name) const {
    const auto it = mTextures.find({kernel, std::string(name)});
    return it != mTextures.end() ? it->second : nullptr;
}

void ComputeShader::Declare(ClassTable& table) {
    table.Class<ComputeShader>("ComputeShader").Field("kernels", &ComputeShader::kernels);
}

} // namespace Host
