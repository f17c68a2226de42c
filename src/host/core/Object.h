#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Host {

// What a weak handle watches: alive while its object is, expired from the moment the object is torn down.
struct LifeToken {};

// Root of everything the host hands out by pointer and may destroy under a holder: scene objects,
// components and assets. Each carries a process-unique id and the token that Ref<T> watches.
class Object {
public:
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t instanceId() const { return mInstanceId; }
    std::weak_ptr<const LifeToken> life() const { return mLife; }
    bool expired() const { return mLife == nullptr; }
    // The content path of an asset; none for every other object.
    virtual const std::string* contentPath() const { return nullptr; }

protected:
    Object();

    // Every weak handle reads as gone from here on, even before the destructors of derived parts run.
    void Expire() { mLife.reset(); }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Resources;

    std::uint64_t mInstanceId;
    std::shared_ptr<const LifeToken> mLife;
};

} // namespace Host
