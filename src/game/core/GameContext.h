#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace Assets::Scripts::Core {

class AppConsole;
class DefaultTemplatesLinker;
class LevelDefaultRuntimeTemplatesLinker;
class ProgressManager;
class QuestItemsDefines;
class StoriesItemsDefines;
namespace Localization {
class Texts;
}
namespace Storage {
class IStorageObserver;
}

} // namespace Assets::Scripts::Core

namespace Assets::Scripts::Core {

// One game: the state of the player's progress and its rules, the loaded definitions, the language and its
// texts, the console, and what the game's other parts keep for the whole game (the text constants, the
// sound volumes, the render warm-up set, caches and counters) as parts of it. A new
// context is a new game, so two engines, one after the other or at once on two threads, play alike.
//
// Each thread has its own current context, made on first use and destroyed by ResetGameState. Levels get it
// from whoever loads them (LevelServices::Game); level objects, level scripts and views reach it through
// their level, never through Current(), which is for the shell, the interface and the tools.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The calling thread's context, made when it has none.
    static GameContext& Current();
    // None until Current() made one on this thread.
    static GameContext* TryCurrent();
    // Destroys the calling thread's context; the next Current() makes a fresh one.
    static void DestroyCurrent();

    ProgressManager& Progress() { return *mProgress; }
    Localization::Texts& Texts() { return *mTexts; }
    AppConsole& Console() { return *mConsole; }
    // Where the stores report each file saved or not saved; read from the worker threads that save.
    std::atomic<Storage::IStorageObserver*>& StorageObserver() { return mStorageObserver; }

    // The definitions assets once loaded, else none.
    DefaultTemplatesLinker* Definitions() const;
    QuestItemsDefines* QuestItems() const;
    StoriesItemsDefines* Stories() const;
    LevelDefaultRuntimeTemplatesLinker* RuntimeTemplates() const;

    // The state a part of the game keeps for the whole game (a cache, a counter, a registry), made on first
    // use and destroyed with the context, the last made first. T is default-constructible.
    template <class T> T& Part() {
        const std::size_t index = PartIndex<T>();
        if (index >= mParts.size() || mParts[index] == nullptr) return Make<T>(index);
        return *static_cast<T*>(mParts[index]);
    }
    template <class T> T* TryPart() const {
        const std::size_t index = PartIndex<T>();
        return index < mParts.size() ? static_cast<T*>(mParts[index]) : nullptr;
    }

private:
    struct Owned {
        std::size_t Index;
        void* Object;
        void (*Destroy)(void*);
    };

    static std::size_t NextPartIndex();
    template <class T> static std::size_t PartIndex() {
        static const std::size_t index = NextPartIndex();
        return index;
    }
    template <class T> T& Make(std::size_t index) {
        std::unique_ptr<T> object(new T());
        if (index >= mParts.size()) mParts.resize(index + 1, nullptr);
        mOwned.reserve(mOwned.size() + 1);
        T* made = object.release();
        mParts[index] = made;
        mOwned.push_back({index, made, [](void* p) { delete static_cast<T*>(p); }});
        return *made;
    }

    // Slots by part index, and the parts in the order they were made.
    std::vector<void*> mParts;
    std::vector<Owned> mOwned;

    std::atomic<Storage::IStorageObserver*> mStorageObserver{nullptr};
    std::unique_ptr<AppConsole> mConsole;
    std::unique_ptr<ProgressManager> mProgress;
    std::unique_ptr<Localization::Texts> mTexts;
};

} // namespace Assets::Scripts::Core
