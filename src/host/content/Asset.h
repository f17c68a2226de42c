#pragma once

#include "host/core/Object.h"

#include <string>
#include <utility>

namespace Host {

// A named piece of content loaded through Resources, which owns it for the engine's life.
class Asset : public Object {
public:
    // The file name without folder and extension.
    const std::string& name() const { return mName; }
    // Assets made by code name themselves; loading names the others after their file.
    void SetName(std::string name) { mName = std::move(name); }
    // The name it was loaded by, relative to the content folder.
    const std::string& path() const { return mPath; }
    const std::string* contentPath() const override { return &mPath; }

protected:
    Asset() = default;

private:
    friend class Resources;

    std::string mName;
    std::string mPath;
};

} // namespace Host
