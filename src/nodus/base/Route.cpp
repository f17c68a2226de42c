/*
 * Parses dotted paths into chains of steps and compares or prints those chains. A Route keeps its
 * steps in one vector, and the Next, Prev and mPath pointers lead into that vector's storage, so
 * it must not reallocate after linking begins. CalculateRoute hands out references into a
 * process-wide cache guarded by a mutex, and they last until ResetCache.
 */
#include "nodus/base/Route.h"

#include "nodus/base/ConversionRoute.h"
#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace Nodus {

namespace {

// The is_transparent mark, together with std::equal_to<>, lets the cache be searched by
// string_view without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct RouteCache {
    std::mutex lock;
    // Elements of an unordered_map keep their addresses, so the routes handed out stay put.
    std::unordered_map<std::string, Route, TextHash, std::equal_to<>> routes;
};

RouteCache& Cache() {
    static RouteCache cache;
    return cache;
}

} // namespace

NodeRoute::NodeRoute(std::string name)
    : mName(std::move(name)), mRouteType(NodeRouteType::Name), mCache(mName) {}

NodeRoute::NodeRoute(std::int32_t index)
    : mIndex(index), mRouteType(NodeRouteType::Index), mCache(Conversion::ToString(index)) {}

std::string NodeRoute::Path() const {
    // Walks back to the head, then forward again to this step: for the step 3 of Storage.3.Name
    // the result is Storage.3.
    const NodeRoute* first = this;
    while (first->mPrev != nullptr) first = first->mPrev;
    std::string path = first->mCache;
    for (const NodeRoute* step = first; step != this;) {
        step = step->mNext;
        path += '.';
        path += step->mCache;
    }
    return path;
}

bool operator==(const NodeRoute& l, const NodeRoute& r) {
    if (l.mRouteType != r.mRouteType) return false;
    return l.mRouteType == NodeRouteType::Index ? l.mIndex == r.mIndex : l.mName == r.mName;
}

bool NodeRoute::Equals(const NodeRoute* l, const NodeRoute* r) {
    if (l == nullptr || r == nullptr) return l == r;
    return *l == *r;
}

std::size_t NodeRoute::GetHashCode() const {
    return std::hash<std::string>{}(mCache);
}

Route::Route(std::string_view path) {
    if (!Conversion::IsRoute(path)) throw Exception("invalid path: " + std::string(path));
    // One step per segment is reserved up front, because growth would move the steps and break the
    // links already set. Storage.3.Name has two points, so room is made for three.
    mSteps.reserve(static_cast<std::size_t>(std::count(path.begin(), path.end(), '.')) + 1);
    std::size_t begin = 0;
    while (true) {
        // For the last segment find returns npos, which min cuts down to the end of the text.
        const std::size_t point = std::min(path.find('.', begin), path.size());
        const std::string_view segment = path.substr(begin, point - begin);
        // IsRoute bounded the text's length to int.
        if (Conversion::FastCheckInt(path, static_cast<int>(begin), static_cast<int>(point))) {
            mSteps.emplace_back(Conversion::ToInt(segment));
        } else {
            mSteps.emplace_back(std::string(segment));
        }
        if (mSteps.size() > 1) {
            NodeRoute& prev = mSteps[mSteps.size() - 2];
            prev.SetNext(&mSteps.back());
            mSteps.back().SetPrev(&prev);
        }
        if (point == path.size()) break;
        begin = point + 1;
    }
    mPath = &mSteps.front();
}

// Moving the vector hands over its buffer, so the links between steps and mPath still hold; the
// source is left with no path.
Route::Route(Route&& other) noexcept
    : mSteps(std::move(other.mSteps)), mPath(std::exchange(other.mPath, nullptr)) {}

Route& Route::operator=(Route&& other) noexcept {
    mSteps = std::move(other.mSteps);
    mPath = std::exchange(other.mPath, nullptr);
    return *this;
}

const Route& Route::CalculateRoute(std::string_view path) {
    RouteCache& cache = Cache();
    // Held while parsing too, so two threads asking for the same new text cannot both add it.
    std::lock_guard guard(cache.lock);
    auto found = cache.routes.find(path);
    if (found == cache.routes.end()) {
        // Parsed before the insertion, so an invalid path throws without leaving an entry.
        Route route(path);
        found = cache.routes.emplace(std::string(path), std::move(route)).first;
    }
    return found->second;
}

Route Route::CheckPath(std::string_view path) {
    return Route(path);
}

bool Route::CheckPath(const NodeRoute* path1, const NodeRoute* path2) {
    while (path1 != nullptr && path2 != nullptr) {
        if (*path1 != *path2) return false;
        path1 = path1->Next();
        path2 = path2->Next();
    }
    // Both chains must run out together, so a shorter one does not match.
    return path1 == nullptr && path2 == nullptr;
}

bool Route::CheckSubstringPath(const NodeRoute* pathBase, const NodeRoute* pathCheck) {
    while (pathBase != nullptr && pathCheck != nullptr) {
        if (*pathBase != *pathCheck) return false;
        pathBase = pathBase->Next();
        pathCheck = pathCheck->Next();
    }
    // The base must end first: a.b against a.b.c is true, but a.b against itself is false.
    return pathBase == nullptr && pathCheck != nullptr;
}

std::string Route::ToString() const {
    std::string text;
    // Starts from mPath, so after SetPath the text follows the new start.
    for (const NodeRoute* step = mPath; step != nullptr; step = step->Next()) {
        if (step != mPath) text += '.';
        text += step->ToString();
    }
    return text;
}

std::size_t Route::CacheSize() {
    RouteCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    return cache.routes.size();
}

void Route::ResetCache() {
    RouteCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    cache.routes.clear();
}

} // namespace Nodus
