#pragma once

#include <string>
#include <utility>

namespace Assets::Scripts::Utils {

// A standard depth (a coordinate along the viewing axis) with its display text.
class DepthInfo {
public:
    // The text is the depth with at most two decimals and no trailing zeros.
    explicit DepthInfo(float depth);
    virtual ~DepthInfo() = default;

    float Depth() const { return mDepth; }
    const std::string& Description() const { return mDescription; }
    void SetDescription(std::string description) { mDescription = std::move(description); }

private:
    float mDepth;
    std::string mDescription;
};

// A depth whose text is given rather than formatted.
class SysDepthInfo : public DepthInfo {
public:
    SysDepthInfo(float depth, std::string description);
};

} // namespace Assets::Scripts::Utils
