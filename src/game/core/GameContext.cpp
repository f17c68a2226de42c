/*
 * Keeps one game context per thread and controls how it is made, looked up and torn down.
 * Current() fills the thread's slot on demand, TryCurrent() only looks, and DestroyCurrent()
 * empties the slot before the context goes. Parts are found by an index that belongs to their type
 * and is the same in all contexts.
 */
#include "game/core/GameContext.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/progress/ProgressManager.h"

#include <atomic>

namespace Assets::Scripts::Core {
namespace {

// Returns the slot itself, not the context, so that callers can fill it or move the context out. A
// context still in it is destroyed when the thread ends.
std::unique_ptr<GameContext>& ThreadContext() {
    thread_local std::unique_ptr<GameContext> context;
    return context;
}

} // namespace

// Current() stores the context only after this constructor returns, so the three objects made here
// must not call Current(): the slot is still empty and it would start another context.
GameContext::GameContext()
    : mConsole(std::make_unique<AppConsole>()),
      mProgress(std::make_unique<ProgressManager>()),
      mTexts(std::make_unique<Localization::Texts>()) {}

// Walks backwards so that a part can still use those made before it. The slot is cleared first, so
// TryPart() gives null instead of a part being destroyed. The console, progress and texts are
// members and outlive all parts. A part's destructor must not make a new part, as that would
// change mOwned during the walk.
GameContext::~GameContext() {
    for (auto part = mOwned.rbegin(); part != mOwned.rend(); ++part) {
        mParts[part->Index] = nullptr;
        part->Destroy(part->Object);
    }
}

GameContext& GameContext::Current() {
    std::unique_ptr<GameContext>& context = ThreadContext();
    if (!context) context = std::make_unique<GameContext>();
    return *context;
}

GameContext* GameContext::TryCurrent() {
    return ThreadContext().get();
}

void GameContext::DestroyCurrent() {
    // Released first, so what its parts do while they go finds no half-destroyed context.
    std::unique_ptr<GameContext> context = std::move(ThreadContext());
    context.reset();
}

// Atomic because threads draw from the same counter. If a context's first part has index 2, its
// mParts grows to three slots, with 0 and 1 left null.
std::size_t GameContext::NextPartIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

// This and the three lookups below pass this context along, not the calling thread's current one.
DefaultTemplatesLinker* GameContext::Definitions() const {
    return DefaultTemplatesLinker::InstanceIn(*this);
}

QuestItemsDefines* GameContext::QuestItems() const {
    return QuestItemsDefines::InstanceIn(*this);
}

StoriesItemsDefines* GameContext::Stories() const {
    return StoriesItemsDefines::InstanceIn(*this);
}

LevelDefaultRuntimeTemplatesLinker* GameContext::RuntimeTemplates() const {
    return LevelDefaultRuntimeTemplatesLinker::InstanceIn(*this);
}

} // namespace Assets::Scripts::Core
