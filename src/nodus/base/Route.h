#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nodus {

enum class NodeRouteType : std::int32_t {
    Name = 0,
    Index = 1,
};

// One step of a route: a key of a tree node or a position in a list node.
// Next and Prev are links within the owning Route; a step owns nothing.
class NodeRoute {
public:
    explicit NodeRoute(std::string name);
    explicit NodeRoute(std::int32_t index);

    const NodeRoute* Next() const { return mNext; }
    NodeRoute* Next() { return mNext; }
    void SetNext(NodeRoute* next) { mNext = next; }
    const NodeRoute* Prev() const { return mPrev; }
    NodeRoute* Prev() { return mPrev; }
    void SetPrev(NodeRoute* prev) { mPrev = prev; }
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    std::int32_t Index() const { return mIndex; }
    void SetIndex(std::int32_t index) { mIndex = index; }
    NodeRouteType RouteType() const { return mRouteType; }

    // The steps from the first one up to this one, joined by points.
    std::string Path() const;

    // The step's text as made by the constructor.
    const std::string& ToString() const { return mCache; }
    explicit operator std::string() const { return mCache; }

    // The step alone: kind, then index or name; links are not followed.
    friend bool operator==(const NodeRoute& l, const NodeRoute& r);
    // As ==, with two missing steps equal and one missing step unequal.
    static bool Equals(const NodeRoute* l, const NodeRoute* r);
    std::size_t GetHashCode() const;

private:
    NodeRoute* mNext = nullptr;
    NodeRoute* mPrev = nullptr;
    std::string mName;
    std::int32_t mIndex = 0;
    NodeRouteType mRouteType;
    std::string mCache;
};

// A parsed dotted path such as Storage.3.Name. The route owns its steps; they
// keep their addresses when the route is moved.
class Route {
public:
    // Fails with "invalid path: " and the text, or as ToInt for an index beyond 32 bits.
    explicit Route(std::string_view path);
    Route(Route&& other) noexcept;
    Route& operator=(Route&& other) noexcept;
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    // The one shared route of the text, parsed on its first lookup and kept.
    // Safe from any thread.
    static const Route& CalculateRoute(std::string_view path);
    // A new route, not cached.
    static Route CheckPath(std::string_view path);
    // The chains from the given steps have the same length and equal steps.
    static bool CheckPath(const NodeRoute* path1, const NodeRoute* path2);
    // pathBase is a proper prefix of pathCheck.
    static bool CheckSubstringPath(const NodeRoute* pathBase, const NodeRoute* pathCheck);

    const NodeRoute* Path() const { return mPath; }
    NodeRoute* Path() { return mPath; }
    void SetPath(NodeRoute* path) { mPath = path; }

    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }

    static std::size_t CacheSize();
    // For tests only: every route handed out by CalculateRoute dies with it.
    static void ResetCache();

private:
    std::vector<NodeRoute> mSteps;
    NodeRoute* mPath = nullptr;
};

} // namespace Nodus
