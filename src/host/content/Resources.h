#pragma once

#include "host/core/Fwd.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// Named content, loaded on first use and kept for the engine's life:
// - templates: templates/<name>.json, an object description (see content/README.md), kept outside any scene;
// - assets by name relative to the content folder: a file "<name>.asset" holds a JSON asset
//   {"type": "<registered asset type>", "fields": {...}}; any other file ("<name>" with its extension, or
//   "<name>" plus .txt, .json, .bytes or .xml) is a TextAsset.
// A missing name gives null; malformed content throws runtime_error naming the file, and is told to the
// content observer.
class Resources {
public:
    Resources(Engine& engine, std::filesystem::path contentFolder);
    ~Resources();

    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& contentFolder() const { return mContentFolder; }
    std::filesystem::path ScenePath(std::string_view sceneName) const;

    SceneObject* LoadTemplate(std::string_view name);
    // The name of a template root, null for any other object.
    const std::string* TemplateName(const SceneObject* root) const;

    Object* LoadAsset(std::string_view name);
    // The same load, finished by StepRequests; a name already loaded is done at once.
    ResourceRequest& LoadAssetAsync(std::string_view name);
    // Finishes every request still open; the loop calls it at the end of each frame.
    void StepRequests();
    // Null as well when the asset is not a T.
    template <class T> T* Load(std::string_view name) { return dynamic_cast<T*>(LoadAsset(name)); }

    // Drops every template, asset and request; pointers to them dangle afterwards.
    void Clear();

    // The one observer of content errors, or none (the default); the caller keeps it alive while attached.
    void SetObserver(IContentObserver* observer) { mObserver = observer; }
    // Tells the observer of a content error, when one is attached.
    void ReportError(const std::string& message) const;

private:
    std::filesystem::path Locate(std::string_view name) const;
    Object* LoadAssetFile(std::string_view name);

    Engine& mEngine;
    std::filesystem::path mContentFolder;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> mTemplates;
    std::set<std::string, std::less<>> mTemplatesBeingBuilt;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> mAssets;
    // Templates and assets whose fields failed: kept alive, as others may already point at them.
    std::vector<std::unique_ptr<Object>> mFailed;
    std::vector<std::unique_ptr<ResourceRequest>> mRequests;
    std::size_t mOpenRequests = 0;
    IContentObserver* mObserver = nullptr;
};

// The current engine's Resources::ReportError; nothing without an engine.
void ReportContentError(const std::string& message);

} // namespace Host
