#pragma once

#include "host/core/Fwd.h"

#include <exception>
#include <string>
#include <string_view>

namespace Host {

// An asset load by name that the loop finishes at the end of the frame it was asked in
// (Resources::StepRequests), so whoever asked sees it done from the next frame on. Resources owns it for the
// engine's life.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string_view name) : mName(name) {}

    ResourceRequest(const ResourceRequest&) = delete;
    ResourceRequest& operator=(const ResourceRequest&) = delete;

    const std::string& name() const { return mName; }
    bool isDone() const { return mDone; }
    // Null until done, and when no asset has the name or the load failed.
    Object* asset() const { return mAsset; }
    // What the load threw (malformed content); null otherwise.
    const std::exception_ptr& failure() const { return mFailure; }

private:
    friend class Resources;

    std::string mName;
    bool mDone = false;
    Object* mAsset = nullptr;
    std::exception_ptr mFailure;
};

} // namespace Host
