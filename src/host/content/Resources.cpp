#include "host/content/Resources.h"

#include "host/content/Asset.h"
#include "host/content/ClassTable.h"
#include "host/content/ContentBuilder.h"
#include "host/content/IContentObserver.h"
#include "host/content/PathReferences.h"
#include "host/content/ResourceRequest.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Host {

Resources::Resources(Engine& engine, std::filesystem::path contentFolder)
    : mEngine(engine), mContentFolder(std::move(contentFolder)) {}

Resources::~Resources() {
    Clear();
}

std::filesystem::path Resources::ScenePath(std::string_view sceneName) const {
    return mContentFolder / "scenes" / (std::string(sceneName) + ".json");
}

SceneObject* Resources::LoadTemplate(std::string_view name) {
    if (auto it = mTemplates.find(name); it != mTemplates.end()) return it->second.get();
    const std::string key(name);
    if (mTemplatesBeingBuilt.contains(key))
        throw std::runtime_error("The template '" + key + "' contains an instance of itself.");
    const std::filesystem::path path = mContentFolder / "templates" / (key + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;

    nlohmann::json node = ContentBuilder::ReadFile(path);
    if (node.is_object() && !node.contains("name") && !node.contains("template")) node["name"] = key;
    ContentBuilder builder(mEngine, path.string(), nlohmann::json::array({std::move(node)}));
    mTemplatesBeingBuilt.insert(key);
    try {
        builder.BuildSome(builder.total());
    } catch (...) {
        mTemplatesBeingBuilt.erase(key);
        throw;
    }
    mTemplatesBeingBuilt.erase(key);
    std::vector<std::unique_ptr<SceneObject>> roots = builder.TakeRoots();
    SceneObject* root = roots.front().get();
    // Known before its fields are set, so templates may refer to each other.
    mTemplates.emplace(key, std::move(roots.front()));
    try {
        builder.Finish();
    } catch (...) {
        auto it = mTemplates.find(key);
        mFailed.push_back(std::move(it->second));
        mTemplates.erase(it);
        throw;
    }
    return root;
}

const std::string* Resources::TemplateName(const SceneObject* root) const {
    for (const auto& [name, object] : mTemplates)
        if (object.get() == root) return &name;
    return nullptr;
}

std::filesystem::path Resources::Locate(std::string_view name) const {
    std::error_code error;
    const std::filesystem::path exact = mContentFolder / std::filesystem::path(name);
    if (exact.has_extension() && std::filesystem::is_regular_file(exact, error)) return exact;
    for (const char* extension : {".asset", ".txt", ".json", ".bytes", ".xml"}) {
        std::filesystem::path candidate = mContentFolder / (std::string(name) + extension);
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

void Resources::ReportError(const std::string& message) const {
    if (mObserver != nullptr) mObserver->OnContentError(message);
}

void ReportContentError(const std::string& message) {
    if (Engine* engine = Engine::TryCurrent()) engine->resources().ReportError(message);
}

Object* Resources::LoadAsset(std::string_view name) {
    try {
        return LoadAssetFile(name);
    } catch (const std::exception& e) {
        ReportError(e.what());
        throw;
    }
}

Object* Resources::LoadAssetFile(std::string_view name) {
    const std::filesystem::path path = Locate(name);
    if (path.empty()) return nullptr;
    const std::string key = std::filesystem::relative(path, mContentFolder).generic_string();
    if (auto it = mAssets.find(key); it != mAssets.end()) return it->second.get();

    std::unique_ptr<Object> made;
    nlohmann::json fields;
    if (path.extension() == ".asset") {
        nlohmann::json document = ContentBuilder::ReadFile(path);
        if (!document.is_object() || !document.contains("type") || !document["type"].is_string())
            throw std::runtime_error(path.string() + ": an asset needs a \"type\"");
        for (const auto& [k, v] : document.items())
            if (k != "type" && k != "fields")
                throw std::runtime_error(path.string() + ": unknown key \"" + k + "\"");
        const std::string typeName = document["type"].get<std::string>();
        const ClassInfo* type = mEngine.classes().Find(typeName);
        if (!type || type->kind() != ClassKind::Asset || !type->canCreate())
            throw std::runtime_error(path.string() + ": unknown asset type '" + typeName + "'");
        made = type->Create();
        fields = document.value("fields", nlohmann::json::object());
    } else {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) throw std::runtime_error(path.string() + ": cannot be read");
        made = std::make_unique<TextAsset>(text.str());
    }
    auto* asset = static_cast<Asset*>(made.get());
    asset->mName = path.stem().string();
    asset->mPath = key;
    Object* raw = made.get();
    mAssets.emplace(key, std::move(made));
    if (!fields.is_null()) {
        try {
            if (!fields.is_object()) throw std::invalid_argument("\"fields\" must be a JSON object");
            const ClassInfo* type = mEngine.classes().TypeOf(*raw);
            PathReferences references(mEngine);
            for (const auto& [field, value] : fields.items()) {
                const FieldInfo* info = type->FindField(field);
                if (!info)
                    throw std::invalid_argument(
                        fmt::format("the type '{}' has no field '{}'", type->name(), field));
                try {
                    info->set(*raw, value, references);
                } catch (const std::exception& e) {
                    throw std::invalid_argument(fmt::format("field '{}': {}", field, e.what()));
                }
            }
        } catch (const std::exception& e) {
            auto it = mAssets.find(key);
            mFailed.push_back(std::move(it->second));
            mAssets.erase(it);
            throw std::runtime_error(path.string() + ": " + e.what());
        }
    }
    return raw;
}

ResourceRequest& Resources::LoadAssetAsync(std::string_view name) {
    mRequests.push_back(std::make_unique<ResourceRequest>(name));
    ResourceRequest& request = *mRequests.back();
    const std::filesystem::path path = Locate(name);
    const auto loaded = path.empty()
                            ? mAssets.end()
                            : mAssets.find(std::filesystem::relative(path, mContentFolder).generic_string());
    if (loaded != mAssets.end()) {
        request.mAsset = loaded->second.get();
        request.mDone = true;
    } else {
        ++mOpenRequests;
    }
    return request;
}

void Resources::StepRequests() {
    if (mOpenRequests == 0) return;
    // A load may ask for more; those wait for the next frame.
    const std::size_t count = mRequests.size();
    for (std::size_t i = 0; i < count; ++i) {
        ResourceRequest& request = *mRequests[i];
        if (request.mDone) continue;
        try {
            request.mAsset = LoadAsset(request.mName);
        } catch (...) {
            request.mFailure = std::current_exception();
        }
        request.mDone = true;
        --mOpenRequests;
    }
}

void Resources::Clear() {
    mRequests.clear();
    mOpenRequests = 0;
    mTemplates.clear();
    mAssets.clear();
    mFailed.clear();
}

} // namespace Host
