#include "game/devtools/HurtReport.h"

#include "game/core/gameplay/Level.h"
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

constexpr std::array<std::string_view, 13> KindNames{
    "Physical", "Acid",    "Virus",  "Electrical",     "Fire", "Radiation", "RadiationSubstance",
    "Pressure", "Optical", "Plasma", "RadiationSteam", "Rust", "FermaGun",
};

std::string CountsText(const std::map<std::string, std::int32_t>& counts) {
    if (counts.empty()) return "none";
    std::string text;
    for (const auto& [type, count] : counts)
        text += fmt::format("{}{} x{}", text.empty() ? "" : ", ", type, count);
    return text;
}

} // namespace

void HurtReport::PlayStart(RunContext&, Core::Gameplay::BaseLevel& played) {
    auto* level = dynamic_cast<Core::Gameplay::Level*>(&played);
    if (level == nullptr) return;
    Follow(*level);
}

void HurtReport::PlayEnd(RunContext& run, EndOfPlay& end) {
    if (!mFollowed) return;
    PollHeroHit();
    if (const auto death = DeathLine()) run.Out << *death << "\n";
    else if (const auto hit = LastHitLine()) run.Out << *hit << "\n";
    run.Out << CreatedLine() << "\n" << DestroyedLine() << "\n";
    if (HeroDied()) end.EndedInPlay = true;
}

void HurtReport::Follow(Core::Gameplay::Level& level) {
    Forget();
    mLevel = &level;
    mFollowed = true;
    mObjectCreate = level.OnObjectCreate.Subscribe([this](LevelObjects::Models::Common::IModel* model) {
        if (model != nullptr) ++mCreated[TypeOf(typeid(*model))];
    });
    mObjectDestroy = level.OnObjectDestroy.Subscribe([this](LevelObjects::Models::Common::IModel* model) {
        if (model != nullptr) ++mDestroyed[TypeOf(typeid(*model))];
    });
    if (Nodus::Step* step = level.Step()) mObserved = step->AddObserver(*this);
    if (LevelObjects::Models::HeroMisc::HeroModel* hero = level.Hero()) {
        mHero = hero;
        mHeroDestroyed = hero->OnDestroyed.Subscribe([this](LevelObjects::Models::HeroMisc::HeroModel* dead) {
            Death death;
            const Core::Gameplay::Level* played = mLevel.get();
            death.LevelTime = played != nullptr && played->Step() != nullptr ? played->Step()->Time() : 0.0f;
            if (dead != nullptr) death.Hit = dead->DamageInfo();
            if (death.Hit) death.SourceType = SourceOf(*death.Hit);
            mDeath = std::move(death);
        });
    }
}

HurtReport::~HurtReport() {
    Forget();
}

void HurtReport::Forget() {
    mObjectCreate.Reset();
    mObjectDestroy.Reset();
    mHeroDestroyed.Reset();
    if (Core::Gameplay::Level* level = mLevel.get())
        if (mObserved && level->Step() != nullptr) level->Step()->RemoveObserver(*this);
    mObserved = false;
    mLevel.reset();
    mHero.reset();
}

void HurtReport::PollHeroHit() {
    const LevelObjects::Models::HeroMisc::HeroModel* hero = mHero.get();
    if (hero == nullptr || !hero->DamageInfo()) return;
    const LevelObjects::Models::Common::DamageSourceInfo info = *hero->DamageInfo();
    if (mHeroHit && mHeroHit->Info.DamageType == info.DamageType && mHeroHit->Info.Value == info.Value &&
        mHeroHit->Info.Source == info.Source)
        return;
    Hit hit;
    // Polled after the step that took the hit: that step ran one step's time earlier.
    const Core::Gameplay::Level* played = mLevel.get();
    hit.LevelTime = played != nullptr && played->Step() != nullptr ? played->Step()->Time() - Nodus::Step::DeltaTime
                                                                   : 0.0f;
    hit.Info = info;
    hit.SourceType = SourceOf(info);
    mHeroHit = std::move(hit);
}

std::optional<std::string> HurtReport::LastHitLine() const {
    if (!mHeroHit) return std::nullopt;
    return fmt::format("hero last hit: level time {:.3f} s, {} {} from {}", mHeroHit->LevelTime,
                       KindName(mHeroHit->Info.DamageType), mHeroHit->Info.Value,
                       mHeroHit->SourceType.empty() ? std::string("no source") : mHeroHit->SourceType);
}

std::string HurtReport::SourceOf(const LevelObjects::Models::Common::DamageSourceInfo& hit) const {
    if (hit.Source != nullptr) {
        const auto& source = *hit.Source;
        return TypeOf(typeid(source));
    }
    // Gone since it dealt the hit.
    return hit.SourceType != nullptr ? TypeOf(*hit.SourceType) : std::string();
}

std::string HurtReport::TypeOf(const std::type_info& type) const {
    const Host::ClassInfo* info = mClasses.Find(std::type_index(type));
    return info != nullptr ? info->name() : "an undeclared class";
}

std::string HurtReport::KindName(DamageType kind) {
    const auto index = static_cast<std::size_t>(kind);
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
    return "created during play: " + CountsText(mCreated);
}

std::string HurtReport::DestroyedLine() const {
    return "destroyed during play: " + CountsText(mDestroyed);
}

} // namespace Assets::Scripts::DevTools
