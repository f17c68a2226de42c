/*
 * Collects, for one played section at a time, the hero's death or last hit and the number of
 * objects made and destroyed by class. SectionStart clears the old state and Follow hooks the
 * level's events, its step and its hero; from then on the callbacks fill the counts, the death and
 * the last hit. LevelLeft prints the death or the hit, and SectionEnd prints the counts and
 * unhooks everything through Forget. The report registers itself with objects it does not own, so
 * Forget also has to run when it is destroyed.
 */
#include "game/devtools/HurtReport.h"

#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelRoute.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/content/ClassTable.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <array>
#include <ostream>
#include <typeindex>

namespace Assets::Scripts::DevTools {

namespace {

using LevelObjects::Models::Common::DamageType;

// The route a level takes when its hero dies.
constexpr std::string_view DeathRoute = "ReloadingLevelWhenHeroDies";

// Indexed by the value of DamageType, so the order here must follow the enum's.
constexpr std::array<std::string_view, 13> KindNames{
    "Physical", "Acid",    "Virus",  "Electrical",     "Fire", "Radiation", "RadiationSubstance",
    "Pressure", "Optical", "Plasma", "RadiationSteam", "Rust", "FermaGun",
};

std::string CountsText(const std::map<std::string, std::int32_t>& counts) {
    if (counts.empty()) return "none";
    std::string text;
    // The map is sorted by class name, so equal counts give equal text whatever order the objects
    // came in. {"Bullet": 3, "Slug": 1} gives "Bullet x3, Slug x1".
    for (const auto& [type, count] : counts)
        text += fmt::format("{}{} x{}", text.empty() ? "" : ", ", type, count);
    return text;
}

} // namespace

void HurtReport::SectionStart(RunContext&, const RunSection& section) {
    // Runs even if the new section is not followed; mFollowed then stays false and the later
    // moments print nothing.
    Forget();
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (section.Played && level != nullptr) Follow(*level);
}

void HurtReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (!mFollowed || mLeft) return;
    // The level's death route is taken as its hero goes, before this report hears of it.
    if (!mDeath && left.Route != nullptr && left.Route->Name == DeathRoute && left.Level != nullptr)
        Died(left.Level->Hero());
    // From here the hero's destruction callback is ignored, so a hero taken down with the level is
    // not told as dead.
    mLeft = true;
    if (const auto death = DeathLine()) {
        run.Out << *death << "\n";
        ++run.Totals.Deaths;
        return;
    }
    // OnUpdate polls before a tick, so a hit taken in the very last step has not been seen yet.
    PollHeroHit();
    if (const auto hit = LastHitLine()) run.Out << *hit << "\n";
}

void HurtReport::SectionEnd(RunContext& run, const RunSection&) {
    // Has to come before Forget, which empties both counts and clears mFollowed.
    if (mFollowed) run.Out << CreatedLine() << "\n" << DestroyedLine() << "\n";
    Forget();
}

void HurtReport::PlayEnd(RunContext&, EndOfPlay& end) {
    // Sets the flag but never clears it, so another report's answer stands. mAnyDeath outlives
    // Forget, so a death in an earlier section counts too.
    if (mAnyDeath) end.EndedInPlay = true;
}

HurtReport::~HurtReport() {
    Forget();
}

void HurtReport::Forget() {
    mObjectCreate.Reset();
    mObjectDestroy.Reset();
    mHeroDestroyed.Reset();
    // The step is reached through the level, so the observer must be removed before mLevel is
    // reset. A level already gone is skipped.
    if (Core::Gameplay::Level* level = mLevel.get())
        if (mObserved && level->Step() != nullptr) level->Step()->RemoveObserver(*this);
    mObserved = false;
    mLevel.reset();
    mHero.reset();
    mHeroHit.reset();
    mFollowed = false;
    mLeft = false;
    mCreated.clear();
    mDestroyed.clear();
    mDeath.reset();
}

void HurtReport::Follow(Core::Gameplay::Level& level) {
    mLevel = &level;
    mFollowed = true;
    mObjectCreate = level.OnObjectCreate.Subscribe([this](LevelObjects::Models::Common::IModel* model) {
        // typeid on the object itself names its concrete class rather than the interface it was
        // passed as.
        if (model != nullptr) ++mCreated[TypeOf(typeid(*model))];
    });
    mObjectDestroy = level.OnObjectDestroy.Subscribe([this](LevelObjects::Models::Common::IModel* model) {
        if (model != nullptr) ++mDestroyed[TypeOf(typeid(*model))];
    });
    if (Nodus::Step* step = level.Step()) mObserved = step->AddObserver(*this);
    // Without a hero the objects are still counted, but neither a hit nor a destruction of the
    // hero can be noted.
    if (LevelObjects::Models::HeroMisc::HeroModel* hero = level.Hero()) {
        mHero = hero;
        mHeroDestroyed = hero->OnDestroyed.Subscribe([this](LevelObjects::Models::HeroMisc::HeroModel* dead) {
            // A death after the level was left (its raise under way then) is none of its play.
            if (mFollowed && !mLeft && !mDeath) Died(dead);
        });
    }
}

void HurtReport::Died(const LevelObjects::Models::HeroMisc::HeroModel* hero) {
    // Replaces any earlier record; both callers check mDeath first, so the first death of a
    // section stands.
    Death& death = mDeath.emplace(Death{});
    const Core::Gameplay::Level* played = mLevel.get();
    death.LevelTime = played != nullptr && played->Step() != nullptr ? played->Step()->Time() : 0.0f;
    // The hit is copied because the line is printed later, when the hero may be gone. A null hero
    // or one without a hit leaves Hit empty, which DeathLine words as "no hit taken".
    if (hero != nullptr && hero->DamageInfo()) death.Hit = *hero->DamageInfo();
    // The source may be gone by now (a slug that hit and died): its class as it dealt the hit.
    if (death.Hit && death.Hit->SourceClass() != nullptr) death.SourceType = TypeOf(*death.Hit->SourceClass());
    mAnyDeath = true;
}

void HurtReport::PollHeroHit() {
    const LevelObjects::Models::HeroMisc::HeroModel* hero = mHero.get();
    if (hero == nullptr || !hero->DamageInfo()) return;
    const LevelObjects::Models::Common::DamageSourceInfo& info = *hero->DamageInfo();
    // The same record is seen again at each tick; without this test its time would move on with
    // every poll. A second hit alike in kind, value and source keeps the first one's time.
    if (mHeroHit && mHeroHit->Info.DamageType == info.DamageType && mHeroHit->Info.Value == info.Value &&
        mHeroHit->Info.Source == info.Source)
        return;
    Hit hit;
    // Polled after the step that took the hit: that step ran one step's time earlier.
    const Core::Gameplay::Level* played = mLevel.get();
    // If DeltaTime were 0.02, a poll at 5.02 s would date the hit at 5.000 s.
    hit.LevelTime = played != nullptr && played->Step() != nullptr ? played->Step()->Time() - Nodus::Step::DeltaTime
                                                                   : 0.0f;
    hit.Info = info;
    if (info.SourceClass() != nullptr) hit.SourceType = TypeOf(*info.SourceClass());
    mHeroHit = std::move(hit);
}

std::optional<std::string> HurtReport::LastHitLine() const {
    if (!mHeroHit) return std::nullopt;
    return fmt::format("hero last hit: level time {:.3f} s, {} {} from {}", mHeroHit->LevelTime,
                       KindName(mHeroHit->Info.DamageType), mHeroHit->Info.Value,
                       mHeroHit->SourceType.empty() ? std::string("no source") : mHeroHit->SourceType);
}

std::string HurtReport::TypeOf(const std::type_info& type) const {
    const Host::ClassInfo* info = mClasses.Find(std::type_index(type));
    // Undeclared classes share this one name, so the counts lump them together.
    return info != nullptr ? info->name() : "an undeclared class";
}

std::string HurtReport::KindName(DamageType kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A value past the table is printed as its number: 13 gives "kind 13".
    return index < KindNames.size() ? std::string(KindNames[index]) : fmt::format("kind {}", index);
}

std::optional<std::string> HurtReport::DeathLine() const {
    if (!mDeath) return std::nullopt;
    if (!mDeath->Hit) return fmt::format("hero died: level time {:.3f} s, no hit taken", mDeath->LevelTime);
    return fmt::format("hero died: level time {:.3f} s, last hit {} {} from {}", mDeath->LevelTime,
                       KindName(mDeath->Hit->DamageType), mDeath->Hit->Value,
                       mDeath->SourceType.empty() ? std::string("no source") : mDeath->SourceType);
}

std::string HurtReport::CreatedLine() const {
    // Reads the running counts, so it tells the section's total only until Forget has emptied
    // them.
    return "created during play: " + CountsText(mCreated);
}

std::string HurtReport::DestroyedLine() const {
    return "destroyed during play: " + CountsText(mDestroyed);
}

} // namespace Assets::Scripts::DevTools
