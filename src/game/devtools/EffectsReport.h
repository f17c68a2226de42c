#pragma once

#include "game/devtools/IRunReport.h"
#include "game/devtools/RecordText.h"
#include "host/content/ClassTable.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObservers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assets::Scripts::DevTools {

// A line of a record: its class and its values as kept.
struct RecordLine {
    std::string_view Class;
    RecordValues Values;
};

// When a component without a line may have one: in any frame, or only after it has told the scene observers
// it turned active (Host::SceneObservers::TellActivated), its line depending on nothing else.
enum class LineComes { AnyFrame, WhenTold };

// How a record list describes the components of one class: the class's cast and its line, false when it has
// none now. A list's describers are tried in order, the first of each group a component is; the groups after
// it when that one has no line.
struct RecordDescriber {
    int Group = 0;
    const void* (*Cast)(const Host::SceneComponent&) = nullptr;
    bool (*Describe)(const void*, RecordLine&) = nullptr;
    LineComes Comes = LineComes::AnyFrame;
};

template <class T, bool (*Line)(const T*, RecordLine&)>
constexpr RecordDescriber Describing(int group, LineComes comes = LineComes::AnyFrame) {
    return RecordDescriber{
        group,
        [](const Host::SceneComponent& component) -> const void* {
            return dynamic_cast<const T*>(&component);
        },
        [](const void* object, RecordLine& line) { return Line(static_cast<const T*>(object), line); }, comes};
}

// The describers of a list that one class of components goes through, each with the offset of its cast: found
// once per class, so describing a component every frame takes no cast.
class RecordClass {
public:
    RecordClass() = default;
    RecordClass(const Host::SceneComponent& component, std::span<const RecordDescriber> describers);

    bool Describe(const Host::SceneComponent& component, RecordLine& line) const;
    bool Empty() const { return mCount == 0; }
    // Whether each of its describers has a line come only once the component has told it turned active.
    bool WhenTold() const;

private:
    struct Match {
        const RecordDescriber* Describer = nullptr;
        std::ptrdiff_t Offset = 0;
    };
    // The count before the matches, so a class of one describer is read from one cache line.
    std::size_t mCount = 0;
    std::array<Match, 8> mMatches{};
};

// A component a record follows: its line as last seen, and the moment its object went.
struct RecordedComponent {
    Host::Ref<Host::SceneComponent> Component;
    const Host::SceneComponent* Seen = nullptr;
    const RecordClass* Describer = nullptr;
    RecordLine Line;
    std::string Path;
    std::string GoneAt;
};

// The components a record list follows, in the order of their lines, and the places of those whose object has
// not gone: a frame looks only at these.
struct RecordedList {
    std::vector<RecordedComponent> Entries;
    std::vector<std::size_t> Live;
    void Clear() {
        Entries.clear();
        Live.clear();
    }
};

// A cast through the engine's class table, which casts once per class and target and then applies the offset.
template <class T, class From> const T* RecordCast(const From* object) {
    if constexpr (std::is_base_of_v<Host::Object, From>) {
        if (object == nullptr) return nullptr;
        if (Host::Engine* engine = Host::Engine::TryCurrent())
            return engine->classes().template As<T>(static_cast<const Host::Object&>(*object));
    }
    return dynamic_cast<const T*>(object);
}

// The moment records mark an object gone at: a text given, or the play time since a start, written only when
// an object goes.
class RecordMoment {
public:
    explicit RecordMoment(const std::string& text) : mGiven(&text) {}
    explicit RecordMoment(double playStart) : mPlayStart(playStart) {}
    const std::string& Text() const;

private:
    const std::string* mGiven = nullptr;
    double mPlayStart = 0.0;
    mutable std::string mText;
};

// The line of a component through a list's describers; false when it has none.
bool DescribeRecorded(const Host::SceneComponent& component, std::span<const RecordDescriber> describers,
                      std::string& className, std::string& values);
// Keeps the values of the components followed and marks those gone at the moment given.
void RefreshRecorded(RecordedList& list, const RecordMoment& now);
// "<kind> <class> <object path>: <values>[, gone at <t>]", one line each.
void PrintRecorded(std::ostream& out, const char* kind, const RecordedList& list);

// The components of the classes a record list follows, not yet followed: a scene is walked the first time it
// is searched, and from then on what enters a scene is heard of as it comes, so a frame looks only at these.
// Each has a kind, the first of the list's classes it is; Track takes up those that have a line now in the
// order a walk of the scenes would meet them: by scene as given, then by kind, then in scene order. A list
// of active components only takes up those whose object is active in the hierarchy, as such a walk would.
// One whose line comes only when it is told, looked at and found without one, sleeps until it tells it turned
// active: a frame looks only at those awake.
class RecordCandidates final : public Host::ISceneObserver {
public:
    // The component's kind, or a negative number for a component the list does not follow.
    using KindOf = int (*)(const Host::SceneComponent&);

    RecordCandidates(KindOf kindOf, std::span<const RecordDescriber> describers, bool activeOnly)
        : mKindOf(kindOf), mDescribers(describers), mActiveOnly(activeOnly) {}
    ~RecordCandidates() override;
    RecordCandidates(const RecordCandidates&) = delete;
    RecordCandidates& operator=(const RecordCandidates&) = delete;

    void Track(RecordedList& list, const std::vector<const Host::Scene*>& scenes);
    void Clear();

    void OnEnterScene(Host::SceneObject& object) override;
    void OnComponentAdded(Host::SceneComponent& component) override;
    void OnComponentActivated(Host::SceneComponent& component) override;

private:
    // A component waiting for its line, with the room its entry will need made as it came, so that finding
    // its line in a later frame takes no memory.
    struct Candidate {
        int Kind = 0;
        std::size_t SceneRank = 0;
        std::vector<std::pair<int, std::size_t>> Place;
        RecordedComponent Entry;
    };
    // A candidate's place: kept while it waits, awake or asleep, and handed on once it has its line.
    struct Slot {
        Candidate Waiting;
        bool Used = false;
        bool Asleep = false;
    };
    // What a frame reads of each candidate awake: kept apart from the rest so the frame's look at every one
    // stays in few cache lines.
    struct Awake {
        Host::Ref<Host::SceneComponent> Component;
        const RecordClass* Describer = nullptr;
        std::uint32_t Slot = 0;
        bool Sleeps = false;
    };
    // What is known of a class of components: its kind, and for one the list follows, its describers.
    struct ClassFacts {
        int Kind = -1;
        RecordClass Describer;
        bool Sleeps = false;
    };
    // A component offered, and the slot it waited in.
    struct Offered {
        Host::Ref<Host::SceneComponent> Component;
        std::uint32_t Slot = 0;
    };

    void Follow();
    void Stop();
    void Offer(Host::SceneComponent& component);
    void OfferTree(const Host::SceneObject& object);
    const ClassFacts& FactsOf(const Host::SceneComponent& component);
    std::uint32_t TakeSlot();
    void FreeSlot(std::uint32_t slot);
    void Forget();
    // The slots in use: every candidate waiting, awake or asleep.
    std::size_t WaitingCount() const { return mSlots.size() - mFree.size(); }

    KindOf mKindOf;
    std::span<const RecordDescriber> mDescribers;
    bool mActiveOnly;
    std::weak_ptr<Host::SceneObservers> mFollowed;
    Host::SceneObservers* mFollowedRaw = nullptr;
    std::vector<const Host::Scene*> mWalked;
    // The slots, with room in the others for every slot to be in them at once: waking, sleeping or finding
    // a candidate takes no memory.
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFree;
    std::vector<Awake> mAwake;
    // Offered components by address, so one moved within its scene is not taken twice.
    std::unordered_map<const Host::SceneComponent*, Offered> mOffered;
    std::size_t mOfferedKept = 0;
    // By dynamic type; the describers of entries and candidates point into it, so it is never cleared.
    std::unordered_map<std::type_index, ClassFacts> mClasses;
    std::vector<Candidate> mFound;
    // The list the last Track filled, which grows as candidates come.
    RecordedList* mList = nullptr;
};

// The effects activated in a scene (destruction looks and the small effects), in order of activation, with their values as last seen
// and the moment their object went.
class EffectRecords {
public:
    // The line's values of an effect of a class it knows, and its class name; false for any other component
    // or one not yet activated.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);
    static std::span<const RecordDescriber> Describers();

    // Takes up the values of the effects followed, marks those gone at the moment given, then follows the
    // scene's effects activated since.
    void Refresh(const Host::Scene* scene, const std::string& now) { Refresh(scene, RecordMoment(now)); }
    void Refresh(const Host::Scene* scene, const RecordMoment& now);
    // "effect <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() {
        mEntries.Clear();
        mCandidates.Clear();
    }

private:
    RecordedList mEntries;
    RecordCandidates mCandidates{&KindOf, Describers(), false};
    std::vector<const Host::Scene*> mScenes;

    static int KindOf(const Host::SceneComponent& component);
};

// The door, gate and device views enabled in a scene, in scene order, with their values as last seen and the
// moment their object went.
class ViewRecords {
public:
    // The line's values of a view of a kind it knows, and its class name; false for any other component.
    static bool Describe(const Host::SceneComponent& component, std::string& className, std::string& values);
    static std::span<const RecordDescriber> Describers();

    void Refresh(const Host::Scene* scene, const std::string& now) { Refresh(scene, RecordMoment(now)); }
    void Refresh(const Host::Scene* scene, const RecordMoment& now);
    // "view <class> <object path>: <name> <value>, ...[, gone at <t>]", one line each.
    void Print(std::ostream& out) const;
    void Clear() {
        mEntries.Clear();
        mCandidates.Clear();
    }

private:
    RecordedList mEntries;
    RecordCandidates mCandidates{&KindOf, Describers(), true};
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
