/*
 * Finds a game's manager through a watched reference kept as a part of that game, and loads the
 * template only when the reference is empty. Each check throws before the reference is set, so a
 * failed load leaves nothing cached.
 */
#include "game/effects/TemplateAssociationsManager.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Effects {

namespace TemplateAssociationsCache {

// The manager found, watched: a game outliving its engine finds it gone and loads again.
struct Found {
    Host::Ref<TemplateAssociationsManager> Manager;
};

} // namespace TemplateAssociationsCache

TemplateAssociationsManager& TemplateAssociationsManager::Instance(Core::GameContext& game) {
    auto& cache = game.Part<TemplateAssociationsCache::Found>();
    if (TemplateAssociationsManager* manager = cache.Manager.get()) return *manager;
    Host::Resources& resources = Host::Engine::Current().resources();
    const std::string name(ResourceName);
    Host::SceneObject* root = resources.LoadTemplate(name);
    if (root == nullptr) {
        // This second load only picks the message: an asset found under the name means the wrong
        // kind of resource, none means nothing could be loaded.
        if (resources.LoadAsset(name) != nullptr)
            throw Nodus::InvalidOperationException("The resource '" + name + "' holds no scene object.");
        throw Nodus::InvalidOperationException("The resource '" + name + "' was not created.");
    }
    auto* manager = root->GetComponent<TemplateAssociationsManager>();
    if (manager == nullptr)
        throw Nodus::InvalidOperationException("The resource '" + name +
                                               "' holds no TemplateAssociationsManager.");
    cache.Manager = manager;
    return *manager;
}

void TemplateAssociationsManager::Declare(ClassTable& table) {
    // Registered by name alone, as the component declares no fields.
    table.Class<TemplateAssociationsManager>("TemplateAssociationsManager");
}

} // namespace Assets::Scripts::Effects
