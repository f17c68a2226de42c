#pragma once

#include "game/devtools/IRunReport.h"
#include "host/content/ClassTable.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObservers.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assets::Scripts::DevTools {

// A component a record follows: its line's class and values as last seen, and the moment its object went.
struct RecordedComponent {
    Host::Ref<Host::SceneComponent> Component;
    const Host::SceneComponent* Seen = nullptr;
    std::string Class;
    std::string Path;
    std::string Values;
    std::string GoneAt;
};

// A cast through the engine's class table, which casts once per class and target and then applies the offset:
// the records cast each component they follow to many classes every frame.
template <class T, class From> const T* RecordCast(const From* object) {
    if constexpr (std::is_base_of_v<Host::Object, From>) {
        if (object == nullptr) return nullptr;
        if (Host::Engine* engine = Host::Engine::TryCurrent())
            return engine->classes().template As<T>(static_cast<const Host::Object&>(*object));
    }
    return dynamic_cast<const T*>(object);
}

using DescribeRecorded = bool (*)(const Host::SceneComponent&, std::string&, std::string&);

// Takes up the values of the components followed and marks those gone at the moment given.
void RefreshRecorded(std::vector<RecordedComponent>& entries, const std::string& now, DescribeRecorded describe);
// "<kind> <class> <object path>: <values>[, gone at <t>]", one line each.
void PrintRecorded(std::ostream& out, const char* kind, const std::vector<RecordedComponent>& entries);

// The components of the classes a record list follows, not yet followed: a scene is walked the first time it
// is searched, and from then on what enters a scene is heard of as it comes, so a frame looks only at these.
// Each has a kind, the first of the list's classes it is; Track takes up those that have a line now in the
// order a walk of the scenes would meet them: by scene as given, then by kind, then in scene order. A list
// of active components only takes up those whose object is active in the hierarchy, as such a walk would.
class RecordCandidates final : public Host::ISceneObserver {
public:
    // The component's kind, or a negative number for a component the list does not follow.
    using KindOf = int (*)(const Host::SceneComponent&);

    RecordCandidates(KindOf kindOf, bool activeOnly) : mKindOf(kindOf), mActiveOnly(activeOnly) {}
    ~RecordCandidates() override;
    RecordCandidates(const RecordCandidates&) = delete;
    RecordCandidates& operator=(const RecordCandidates&) = delete;

    void Track(std::vector<RecordedComponent>& entries, const std::vector<const Host::Scene*>& scenes,
               DescribeRecorded describe);
    void Clear();

    void OnEnterScene(Host::SceneObject& object) override;
    void OnComponentAdded(Host::SceneComponent& component) override;

private:
    struct Candidate {
        Host::Ref<Host::SceneComponent> Component;
        int Kind = 0;
    };
    struct Found {
        std::size_t SceneRank = 0;
        int Kind = 0;
        std::vector<std::pair<int, std::size_t>> Place;
        RecordedComponent Entry;
    };

    void Follow();
    void Stop();
    void Offer(Host::SceneComponent& component);
    void OfferTree(const Host::SceneObject& object);
    int KindOfType(const Host::SceneComponent& component);

    KindOf mKindOf;
    bool mActiveOnly;
    std::weak_ptr<Host::SceneObservers> mFollowed;
    Host::SceneObservers* mFollowedRaw = nullptr;
    std::vector<const Host::Scene*> mWalked;
    std::vector<Candidate> mCandidates;
    // Offered components by address, so one moved within its scene is not taken twice.
    std::unordered_map<const Host::SceneComponent*, Host::Ref<Host::SceneComponent>> mOffered;
    std::size_t mOfferedKept = 0;
    std::unordered_map<std::type_index, int> mKinds;
    std::vector<Found> mFound;
};

// The effects activated in a scene (destruction looks and the small effects), in order of activation, with their values as last seen
// and the moment their object went.
class EffectRecords {
public:
    // The line's values of an effect of a class it knows, and its class name; false for any other component
    // or one not yet activated.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);

    // Takes up the values of the effects followed, marks those gone at the moment given, then follows the
    // scene's effects activated since.
    void Refresh(const Host::Scene* scene, const std::string& now);
    // "effect <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() {
        mEntries.clear();
        mCandidates.Clear();
    }

private:
    std::vector<RecordedComponent> mEntries;
    RecordCandidates mCandidates{&KindOf, false};
    std::vector<const Host::Scene*> mScenes;

    static int KindOf(const Host::SceneComponent& component);
};

// The door, gate and device views enabled in a scene, in scene order, with their values as last seen and the
// moment their object went.
class ViewRecords {
public:
    // The line's values of a view of a kind it knows, and its class name; false for any other component.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);

    void Refresh(const Host::Scene* scene, const std::string& now);
    // "view <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() {
        mEntries.clear();
        mCandidates.Clear();
    }

private:
    std::vector<RecordedComponent> mEntries;
    RecordCandidates mCandidates{&KindOf, true};
    std::vector<const Host::Scene*> mScenes;

    static int KindOf(const Host::SceneComponent& component);
};

// The destruction effects activated in play, in the presentation section: each section has its own records,
// taken up every frame and printed as the level is left.
class EffectsReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void Frame(RunContext& run) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    void Refresh(RunContext& run);

    EffectRecords mRecords;
    ViewRecords mViews;
    bool mFollowing = false;
};

} // namespace Assets::Scripts::DevTools
