#pragma once

#include "host/content/Asset.h"
#include "host/core/Fwd.h"
#include "host/core/Vector3Int.h"
#include "host/core/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class Texture;

// A program of kernels run on the graphics processor in thread groups. Headless, a dispatch runs nothing:
// the program keeps the values it was given and counts its dispatches with their groups.
class ComputeShader : public Asset {
public:
    // The kernels the program holds, by index.
    std::vector<std::string> kernels;

    // The kernel's index; -1 when the program has none of that name.
    int FindKernel(std::string_view name) const;
    bool HasKernel(std::string_view name) const { return FindKernel(name) >= 0; }

    // Values every kernel of the program sees.
    void SetFloat(std::string_view name, float value) { mFloats[std::string(name)] = value; }
    void SetInt(std::string_view name, int value) { mInts[std::string(name)] = value; }
    void SetVectorArray(std::string_view name, const std::vector<Vector4>& values);
    // A texture one kernel reads or writes; invalid_argument for a kernel the program lacks.
    void SetTexture(int kernel, std::string_view name, Texture* texture);

    // Runs the kernel over groups x × y × z; invalid_argument for a kernel the program lacks or a count below 1.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

    // Zero or none when never set.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    const std::vector<Vector4>& GetVectorArray(std::string_view name) const;
    Texture* GetTexture(int kernel, std::string_view name) const;

    int dispatchCount() const { return mDispatchCount; }
    // Of the last dispatch: the kernel (-1 before any) and its groups.
    int lastKernel() const { return mLastKernel; }
    const Vector3Int& lastGroups() const { return mLastGroups; }

    static void Declare(ClassTable& table);

private:
    void CheckKernel(int kernel) const;

    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, int, std::less<>> mInts;
    std::map<std::string, std::vector<Vector4>, std::less<>> mVectorArrays;
    std::map<std::pair<int, std::string>, Texture*> mTextures;
    int mDispatchCount = 0;
    int mLastKernel = -1;
    Vector3Int mLastGroups;
};

} // namespace Host
