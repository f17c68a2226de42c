/*
 * Keeps one record per mob of each followed level and turns it into a line of text at the end.
 * Follow adds the mobs already present and subscribes to the level's create and destroy events;
 * step updates then sample the live mobs, and Take samples once more, formats the lines and drops
 * the levels. Records are allocated singly, so the raw pointers held by handlers and Live lists
 * survive vector growth. Forget has to run before a record is freed, as it ends the subscriptions
 * and the step observation.
 */
#include "game/devtools/MobReport.h"

#include "game/core/gameplay/Level.h"
#include "game/devtools/HurtReport.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/mobs/MobDamageIntake.h"
#include "game/levelobjects/models/mobs/MobMark.h"
#include "host/content/ClassTable.h"
#include "host/content/Cloner.h"
#include "host/core/SceneObject.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <array>
#include <ostream>
#include <string_view>

namespace Assets::Scripts::DevTools {

namespace {

using LevelObjects::Models::Common::IModel;
using LevelObjects::Models::Common::Model;
using LevelObjects::Models::Common::PositionedModel;
using LevelObjects::Models::Mobs::LookState;

// Indexed by the numeric value of LookState, so the order has to match that enum: value 3 reads
// "Angry", and 7 or more falls back to "unknown".
constexpr std::array<std::string_view, 7> MobLookNames{"Opening", "Closed",      "Idle",         "Angry",
                                                       "Searching", "LoseControl", "RegainControl"};

std::string_view MobLookName(LookState look) {
    const auto index = static_cast<std::size_t>(look);
    return index < MobLookNames.size() ? MobLookNames[index] : std::string_view("unknown");
}

float LevelTimeOf(const Core::Gameplay::Level* level) {
    return level != nullptr && level->Step() != nullptr ? level->Step()->Time() : 0.0f;
}

} // namespace

MobReport::~MobReport() {
    for (const auto& followed : mLevels) Forget(*followed);
}

// Walks from the model's own class up through its bases, so a class derived from a marked one
// counts as a mob too. A model without class info is none.
bool MobReport::IsMob(const Model& model) const {
    for (const Host::ClassInfo* info = mClasses.ClassOf(model); info != nullptr; info = info->base())
        if (info->HasMark(LevelObjects::Models::Mobs::MobMark)) return true;
    return false;
}

std::string MobReport::ClassName(const Model& model) const {
    const Host::ClassInfo* info = mClasses.ClassOf(model);
    return info != nullptr ? info->name() : "an undeclared class";
}

void MobReport::SectionStart(RunContext&, const RunSection& section) {
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (section.Played && level != nullptr) Follow(*level);
}

void MobReport::Follow(Core::Gameplay::Level& level) {
    // Following a level twice would give each of its mobs two records, and so two lines.
    for (const auto& followed : mLevels)
        if (followed->Level.get() == &level) return;
    auto followed = std::make_unique<Followed>();
    // Stays valid after the move below, which hands over the pointer and leaves the record where
    // it is. The event handlers capture this reference.
    Followed& record = *followed;
    mLevels.push_back(std::move(followed));
    record.Level = &level;
    for (IModel* model : level.AllModels())
        if (Model* placed = model != nullptr ? model->GetModel() : nullptr) Add(record, *placed);
    record.ObjectCreate = level.OnObjectCreate.Subscribe([this, &record](IModel* model) {
        if (Model* made = model != nullptr ? model->GetModel() : nullptr) Add(record, *made);
    });
    record.ObjectDestroy = level.OnObjectDestroy.Subscribe([&record](IModel* model) {
        const Model* gone = model != nullptr ? model->GetModel() : nullptr;
        // The null test matters because records whose Ref has gone empty also return null, and a
        // null model would otherwise match all of them.
        for (const auto& mob : record.Mobs)
            if (mob->Model.get() == gone && gone != nullptr) {
                // The final sample has to come before DestroyedAt is set, since Sample ignores a
                // mob that has it.
                Sample(*mob);
                mob->DestroyedAt = LevelTimeOf(record.Level.get());
                std::erase(record.Live, mob.get());
            }
    });
    if (Nodus::Step* step = level.Step()) record.Observed = step->AddObserver(*this);
}

void MobReport::Add(Followed& followed, Model& model) {
    if (!IsMob(model)) return;
    auto mob = std::make_unique<Mob>();
    mob->Model = &model;
    mob->Name = Host::Cloner::NameWithoutClones(model.sceneObject().name());
    mob->Class = ClassName(model);
    mob->Positioned = dynamic_cast<const PositionedModel*>(&model);
    if (const PositionedModel* positioned = mob->Positioned) {
        // From is the model's initial position and not its current one, so movement made before
        // the level was followed still shows in the line.
        mob->From = positioned->GetInitialPosition();
        mob->To = positioned->Position();
        // Taken here so that the first Sample doesn't count the starting orientation as a turn.
        mob->Orientation = positioned->Orientation();
    }
    mob->Records = dynamic_cast<const LevelObjects::Models::Mobs::ILastTakenDamage*>(&model);
    // Kept as a flag, like HasEyes, so that Line can tell what the mob had without touching a
    // model that may be gone.
    mob->RecordsHits = mob->Records != nullptr;
    if (auto* eyes = model.sceneObject().GetComponentInChildren<LevelObjects::Models::Mobs::EyesModel>()) {
        mob->HasEyes = true;
        mob->Eyes = eyes;
        Mob* watched = mob.get();
        mob->LookChanged = eyes->OnLookChanged.Subscribe([watched](LookState look) { watched->Look = look; });
    }
    Sample(*mob);
    followed.Live.push_back(mob.get());
    followed.Mobs.push_back(std::move(mob));
}

void MobReport::Sample(Mob& mob) {
    if (mob.DestroyedAt) return;
    // Positioned and Records are plain pointers into the model, so they may be read only after
    // this test.
    if (mob.Model.get() == nullptr) return;
    if (const PositionedModel* positioned = mob.Positioned) {
        mob.To = positioned->Position();
        const Nodus::Orientation2 orientation = positioned->Orientation();
        // Compares with the previous sample only: right, left, right over three samples counts 2
        // turns, while a turn and its return between two samples count none.
        if (!(orientation == mob.Orientation)) ++mob.Turns;
        mob.Orientation = orientation;
    }
    // A null result keeps the hit seen earlier.
    if (const LevelObjects::Models::Mobs::ILastTakenDamage* records = mob.Records)
        if (const LevelObjects::Models::Common::DamageSourceInfo* hit = records->LastTakenDamage()) mob.LastHit = *hit;
}

// OnUpdate doesn't say which level ticked, so a tick of one followed level samples the live mobs
// of all of them.
void MobReport::SampleAll() {
    for (const auto& followed : mLevels)
        if (followed->Level)
            for (Mob* mob : followed->Live) Sample(*mob);
}

std::string MobReport::Line(const Mob& mob) {
    std::string line = fmt::format("mob {} ({}): from ({:.3f}, {:.3f}) to ({:.3f}, {:.3f}), turns {}, ", mob.Name,
                                   mob.Class, mob.From.X, mob.From.Y, mob.To.X, mob.To.Y, mob.Turns);
    line += mob.DestroyedAt ? fmt::format("destroyed at {:.3f}", *mob.DestroyedAt) : std::string("alive");
    if (mob.RecordsHits && mob.LastHit)
        line += fmt::format(", last hit {} {}", HurtReport::KindName(mob.LastHit->DamageType), mob.LastHit->Value);
    // "none" means that no look change was reported since the mob was added, as the look is
    // learned from the event alone.
    if (mob.HasEyes)
        line += fmt::format(", look {}", mob.Look ? MobLookName(*mob.Look) : std::string_view("none"));
    return line;
}

void MobReport::Forget(Followed& followed) {
    followed.ObjectCreate.Reset();
    followed.ObjectDestroy.Reset();
    // The observer can be removed only while the level and its step still exist; Observed limits
    // this to a step that accepted it.
    if (Core::Gameplay::Level* level = followed.Level.get())
        if (followed.Observed && level->Step() != nullptr) level->Step()->RemoveObserver(*this);
    for (const auto& mob : followed.Mobs) mob->LookChanged.Reset();
    followed.Level.reset();
    followed.Observed = false;
}

std::vector<std::string> MobReport::Take(bool downOnly) {
    // Catches what happened after the last step update, before any line is made.
    SampleAll();
    std::vector<std::string> lines;
    for (auto it = mLevels.begin(); it != mLevels.end();) {
        const Core::Gameplay::Level* level = (*it)->Level.get();
        // A level whose Ref is empty counts as down, just like one that is present but not awake.
        if (downOnly && level != nullptr && level->IsAwake()) {
            ++it;
            continue;
        }
        // Lines come first, because erasing the entry frees its mob records. Destroyed mobs are
        // still in Mobs and get their line here.
        for (const auto& mob : (*it)->Mobs) lines.push_back(Line(*mob));
        Forget(**it);
        it = mLevels.erase(it);
    }
    return lines;
}

std::vector<std::string> MobReport::TakeLinesOfLevelsDown() {
    return Take(true);
}

std::vector<std::string> MobReport::TakeAllLines() {
    return Take(false);
}

// Only the section's level is followed by then.
void MobReport::SectionEnd(RunContext& run, const RunSection&) {
    for (const std::string& line : TakeAllLines()) run.Out << line << "\n";
}

} // namespace Assets::Scripts::DevTools
