#pragma once

#include "host/core/Fwd.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Host {

// Builds objects from their JSON description (see content/README.md), in two passes: BuildSome makes the
// objects, their components and placement a batch at a time, depth-first; Finish then sets the fields,
// so references can name any object of the content. The objects stay outside any scene until the caller
// places the roots, so no hook runs while they are built. Content errors throw runtime_error naming the
// source, the object and the field.
class ContentBuilder {
public:
    ContentBuilder(Engine& engine, std::string source, nlohmann::json nodes);
    ~ContentBuilder();

    ContentBuilder(const ContentBuilder&) = delete;
    ContentBuilder& operator=(const ContentBuilder&) = delete;

    std::size_t total() const { return mPending.size(); }
    std::size_t built() const { return mBuilt; }
    bool allBuilt() const { return mBuilt == mPending.size(); }
    // Builds up to maxObjects more object descriptions; true once every one is built.
    bool BuildSome(std::size_t maxObjects);
    void Finish();

    // The built roots; the builder keeps their addresses for Finish.
    std::vector<std::unique_ptr<SceneObject>> TakeRoots();
    const std::vector<SceneObject*>& rootObjects() const { return mRootObjects; }

    // Reads and parses a JSON file; runtime_error naming the file when it cannot.
    static nlohmann::json ReadFile(const std::filesystem::path& path);

private:
    struct Pending {
        const nlohmann::json* node = nullptr;
        std::ptrdiff_t parent = -1;
        SceneObject* object = nullptr;
        std::vector<std::pair<SceneComponent*, const nlohmann::json*>> components;
    };

    void Flatten(const nlohmann::json& node, std::ptrdiff_t parent);
    void Build(Pending& pending);
    void ApplyFields(SceneComponent& component, const nlohmann::json& fields, class References& references,
                     const SceneObject& object);
    [[noreturn]] void Fail(const SceneObject* object, const nlohmann::json* node,
                           const std::string& message) const;

    Engine& mEngine;
    std::string mSource;
    nlohmann::json mNodes;
    std::vector<Pending> mPending;
    std::size_t mBuilt = 0;
    std::vector<std::unique_ptr<SceneObject>> mRoots;
    std::vector<SceneObject*> mRootObjects;
};

} // namespace Host
