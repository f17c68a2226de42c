#pragma once

#include "nodus/containers/Allocator.h"
#include "nodus/containers/LnkList.h"

#include <memory>

namespace Assets::Scripts::LevelObjects::Models::Common {

// The list pools of one taker contract, shared by every source of the kind and every level played on the same
// thread. A list comes out empty and goes back emptied, its nodes to the node pool, on the thread that took
// it. The pools are the thread's own because their allocator is not safe to share: a game on another thread
// has pools of its own.
template <class Taker> class DamageTakerPools {
public:
    using List = Nodus::Containers::LnkList<Taker*>;
    using Node = typename List::Node;

    static Nodus::Allocator<Node>& Nodes() {
        thread_local Nodus::Allocator<Node> nodes = List::CreateNodeAllocator();
        return nodes;
    }

    static Nodus::Allocator<List>& Lists() {
        // The node pool is made first, so that it outlives the lists at exit.
        Nodus::Allocator<Node>& nodes = Nodes();
        thread_local Nodus::Allocator<List> lists([&nodes] { return std::make_unique<List>(&nodes); },
                                                  [](List& list) { list.Clear(); });
        return lists;
    }
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
