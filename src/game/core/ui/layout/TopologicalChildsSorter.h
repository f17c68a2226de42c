#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::Core::UI {

class ITopologicalRelationProvider;

// Reorders the object's direct children by the relations the providers on them report: each provider's
// dependents come before it. The relations are cached as a graph of holders, one cache entry per provider,
// rebuilt whenever a provider's relations change.
class TopologicalChildsSorter : public Host::SceneComponent {
public:
    struct NodeHolder {
        ITopologicalRelationProvider* Node = nullptr;
        std::vector<NodeHolder*> Children;
        bool Visited = false;
    };

    // Template-set.
    bool SortOnAwake = false;
    bool SortOnUpdate = false;

    // Caches the relations of the providers on the active direct children, in hierarchy order. A provider
    // met again on its own path of dependents is left out there, and the cycle is logged once per build.
    void BuildCache();
    // Clears the marks of the cached holders and moves the object of every holder each walk yields to the
    // front of its siblings.
    void Sort();

    const std::vector<NodeHolder*>& Cache() const { return mCache; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    NodeHolder* BuildCacheInner(ITopologicalRelationProvider* root,
                                const std::vector<ITopologicalRelationProvider*>& all,
                                std::vector<ITopologicalRelationProvider*>& path, bool& cycleLogged);
    NodeHolder* Cached(const ITopologicalRelationProvider* node) const;
    void SortInner(NodeHolder& root);

    std::vector<NodeHolder*> mCache;
    // Every holder made since the last build; the cache and the holders' children point into it.
    std::vector<std::unique_ptr<NodeHolder>> mHolders;
    std::vector<Nodus::Subscription> mRelationChanged;
};

} // namespace Assets::Scripts::Core::UI
