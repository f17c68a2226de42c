/*
 * Keeps a graph of the relations between the object's direct children and uses it to reorder them.
 * BuildCache collects the providers, makes the holders through BuildCacheInner and subscribes to
 * relation changes, which run it again. Sort then walks the cached holders depth first and moves
 * their objects. A rebuild does not sort by itself; the new relations show at the next Sort.
 */
#include "game/core/ui/layout/TopologicalChildsSorter.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/layout/ITopologicalRelationProvider.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/platform/Logger.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {
namespace {

// Casts across from the interface to the component that implements it. Gives null for a provider
// that is no scene component or is not attached, and callers skip those.
Host::SceneObject* SortedObjectOf(const ITopologicalRelationProvider* provider) {
    const auto* component = dynamic_cast<const Host::SceneComponent*>(provider);
    return component != nullptr && component->attached() ? &component->sceneObject() : nullptr;
}

} // namespace

void TopologicalChildsSorter::Awake() {
    // Comes before Sort, which has nothing to walk while the cache is empty.
    BuildCache();
    if (SortOnAwake) Sort();
}

void TopologicalChildsSorter::Update() {
    if (SortOnUpdate) Sort();
}

TopologicalChildsSorter::NodeHolder*
TopologicalChildsSorter::Cached(const ITopologicalRelationProvider* node) const {
    const auto found =
        std::find_if(mCache.begin(), mCache.end(), [node](const NodeHolder* h) { return h->Node == node; });
    return found != mCache.end() ? *found : nullptr;
}

void TopologicalChildsSorter::BuildCache() {
    // Dropping the old subscriptions keeps a provider from being subscribed twice after a rebuild.
    // The cached pointers go before the holders they point to.
    mRelationChanged.clear();
    mCache.clear();
    mHolders.clear();
    std::vector<ITopologicalRelationProvider*> all;
    for (ITopologicalRelationProvider* provider :
         sceneObject().GetComponentsInChildren<ITopologicalRelationProvider>()) {
        const Host::SceneObject* object = SortedObjectOf(provider);
        // The search also returns providers deeper in the hierarchy; sibling indices are
        // comparable only among children of this very transform.
        if (object != nullptr && object->transform().parent() == &transform()) all.push_back(provider);
    }
    std::vector<ITopologicalRelationProvider*> path;
    bool cycleLogged = false;
    for (ITopologicalRelationProvider* provider : all) {
        mCache.push_back(BuildCacheInner(provider, all, path, cycleLogged));
        mRelationChanged.push_back(provider->RelationChanged.Subscribe([this] { BuildCache(); }));
    }
}

TopologicalChildsSorter::NodeHolder* TopologicalChildsSorter::BuildCacheInner(
    ITopologicalRelationProvider* root, const std::vector<ITopologicalRelationProvider*>& all,
    std::vector<ITopologicalRelationProvider*>& path, bool& cycleLogged) {
    // Finds only providers that already have their own cache entry. One met earlier as a dependent
    // gets a separate holder there, and another when its own turn comes.
    if (NodeHolder* cached = Cached(root)) return cached;
    NodeHolder* holder = mHolders.emplace_back(std::make_unique<NodeHolder>()).get();
    holder->Node = root;
    path.push_back(root);
    for (ITopologicalRelationProvider* other : all) {
        if (!root->IsParent(*other)) continue;
        // The path holds the providers from the starting one down to root, root included, so a
        // provider naming itself as parent is caught as well. Without this test the recursion
        // would not end.
        if (std::find(path.begin(), path.end(), other) != path.end()) {
            if (!cycleLogged) {
                const Host::SceneObject* at = SortedObjectOf(other);
                Host::LogWarning("The parent relations of the children of " + sceneObject().name() +
                                 " run in a cycle through " +
                                 (at != nullptr ? at->name() : std::string("?")) + "; it is left out there.");
                cycleLogged = true;
            }
            continue;
        }
        holder->Children.push_back(BuildCacheInner(other, all, path, cycleLogged));
    }
    path.pop_back();
    return holder;
}

void TopologicalChildsSorter::Sort() {
    // Every cached mark is cleared before the first walk, because a walk from one entry can reach
    // and mark the holder of another.
    for (NodeHolder* holder : mCache) holder->Visited = false;
    for (NodeHolder* holder : mCache) SortInner(*holder);
}

// Yields the dependents not yet visited, then the holder itself; each yield moves its object to the front.
void TopologicalChildsSorter::SortInner(NodeHolder& root) {
    if (root.Visited) return;
    root.Visited = true;
    for (NodeHolder* child : root.Children)
        if (!child->Visited) SortInner(*child);
    // Index 0 puts the latest yield first: yielding A and then B leaves B before A. Children
    // without a cached provider end up behind the moved ones.
    if (Host::SceneObject* object = SortedObjectOf(root.Node)) object->transform().SetSiblingIndex(0);
}

void TopologicalChildsSorter::Declare(ClassTable& table) {
    table.Class<TopologicalChildsSorter>("TopologicalChildsSorter")
        .Field("SortOnAwake", &TopologicalChildsSorter::SortOnAwake)
        .Field("SortOnUpdate", &TopologicalChildsSorter::SortOnUpdate);
}

} // namespace Assets::Scripts::Core::UI
