/*
 * Builds walkers for tests on a state machine whose stored values the test controls. Storage turns
 * a name table into a definition with an empty layer list, the fixture keeps that as a text asset,
 * and MakeWalker lends the asset to the template while the level creates the walker from its
 * record. A test blocks out its ground, brings the level up and then makes walkers; BoolOf and
 * FloatOf read a machine's values back.
 */
#pragma once

#include "support/StrategyFixture.h"

#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/mobs/CleanerData.h"
#include "game/levelobjects/models/mobs/CleanerModel.h"
#include "game/levelobjects/models/mobs/CoilData.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/models/mobs/CrusherData.h"
#include "game/levelobjects/models/mobs/CrusherModel.h"
#include "game/levelobjects/models/mobs/GaussModel.h"
#include "host/content/Resources.h"
#include "host/content/TextAsset.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace WalkerTests {

namespace Mobs = Assets::Scripts::LevelObjects::Models::Mobs;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;

// What a walker's machine stores for it: the names the walker binds, in its bind order, then those its walk
// controller binds. A machine of only these lets a test set and read them and call the callbacks itself.
struct WalkerNames {
    // Keep these in the order the walker binds them: the contract test withholds a name together
    // with those after it and expects the exception to give the first one withheld. A name here
    // that is in neither Bools nor Ints is stored as a float.
    std::vector<std::string> Own;
    std::vector<std::string> Bools;
    std::vector<std::string> Ints;

    // The definition without the names given.
    std::string Storage(const std::set<std::string>& without = {}) const {
        std::vector<std::string> names = Own;
        // A walk name that the walker also binds itself is not added twice and keeps its place in
        // Own. The crusher already has MoveSpeed and Obstacle, so its 15 names grow by 10 to 25.
        for (const char* walk : {"MoveSpeed", "Move", "Jump", "ManualMove", "Fly", "Landed", "TopHit",
                                 "Obstacle", "Emptiness", "Danger", "Npc", "Pushing"})
            if (std::find(names.begin(), names.end(), walk) == names.end()) names.push_back(walk);
        std::string text = R"({"Storage": [)";
        bool first = true;
        for (const std::string& name : names) {
            // Names are dropped after the merge, so a withheld name stays out even when it is also
            // a walk name, as with the cleaner's MoveSpeed.
            if (without.count(name) != 0) continue;
            const auto listed = [&](const std::vector<std::string>& list) {
                return std::find(list.begin(), list.end(), name) != list.end();
            };
            // The walk controller's own names are bools, but for its speed.
            const bool isBool = listed(Bools) || (!listed(Own) && name != "MoveSpeed");
            // The spelling of the value tells the number kinds apart, and Ints is tested first:
            // the crusher's CurrentFlip gets 0, its CurrentDirection 0.0.
            const char* value = listed(Ints) ? "0" : isBool ? "false" : "0.0";
            text += std::string(first ? "" : ", ") + R"({"Name": ")" + name + R"(", "StartingValue": )" +
                    value + "}";
            first = false;
        }
        return text + R"(], "Layers": []})";
    }
};

inline const WalkerNames CleanerNames{{"Attack", "HeroAttack", "Distance", "AttackDistance",
                                       "ChangeDirection", "PhysicalDamage", "ElectricalDamage",
                                       "ActivationStatus", "ActivationTime", "ElectricStunState",
                                       "AttackTime", "Lifetime", "MoveSpeed", "FirstHeroSearch"},
                                      {"Attack", "HeroAttack", "ChangeDirection", "FirstHeroSearch"},
                                      {}};
inline const WalkerNames CoilNames{
    {"PhysicalDamage", "AttackDistance", "MoveSpeed", "IsActive", "IsStuck"}, {"IsActive", "IsStuck"}, {}};
inline const WalkerNames CrusherNames{
    {"ActivationStatus", "CurrentFlip", "CurrentDirection", "HeroInAreaAttack", "HeroInAreaHit",
     "DefaultAttackedInAreaHit", "CheckDistance", "AttackDistance", "PhysicalDamage", "ElectricalDamage",
     "Obstacle", "MoveSpeed", "CalmMoveSpeed", "AttackMoveSpeed", "ElectricStunState"},
    {"HeroInAreaAttack", "HeroInAreaHit", "DefaultAttackedInAreaHit", "Obstacle"},
    {"CurrentFlip"}};
inline const WalkerNames GaussNames{{"CurrentFlip", "CurrentDirection", "ActivationStatus",
                                     "HeroInAreaAttack", "PhysicalDamage", "ElectricalDamage",
                                     "ElectricStunState"},
                                    {"HeroInAreaAttack"},
                                    {"CurrentFlip"}};

// A machine's value by name.
inline bool BoolOf(Nodus::StateMachine::ISmMachine* machine, const std::string& name) {
    // The machine must not be null, which is what FindMachine gives for a walker whose enable
    // failed.
    return machine->GetBool(name).Get();
}
inline float FloatOf(Nodus::StateMachine::ISmMachine* machine, const std::string& name) {
    return machine->GetFloat(name).Get();
}

// A walker of the content's template made now in the level from its record, on the machine given (the
// template's own when none).
template <class T>
T& MakeWalker(Host::Engine& engine, Assets::Scripts::Core::Gameplay::Level& level, const std::string& path,
              Common::InitializationData& data, const Host::TextAsset* machine = nullptr) {
    Host::SceneObject* original = engine.resources().LoadTemplate(path);
    if (original == nullptr) throw std::runtime_error("no template " + path);
    T* model = original->GetComponent<T>();
    // The machine is swapped on the template itself, so its own is remembered and put back on both
    // ways out, return and throw; otherwise the next walker made from this template would get the
    // test's machine.
    Host::TextAsset* own = model->StateMachine;
    if (machine != nullptr) model->StateMachine = const_cast<Host::TextAsset*>(machine);
    // This writes to the caller's record, which is why it is taken by non-const reference and
    // cannot be a temporary.
    data.SetLevel(&level);
    Common::Model* made = nullptr;
    try {
        made = level.CreateObjectNow(original, data);
    } catch (...) {
        model->StateMachine = own;
        throw;
    }
    model->StateMachine = own;
    // Casting a null pointer gives null, so this check also catches a creation that returned
    // nothing.
    if (dynamic_cast<T*>(made) == nullptr) throw std::runtime_error(path + " made no such walker");
    return *dynamic_cast<T*>(made);
}

// A record placing a walker, facing the flip given.
template <class Data> Data RecordAt(const Nodus::Vector2f& position, Nodus::Flip2 flip = Nodus::Flip2::No) {
    Data data;
    data.SetPosition(position);
    data.SetFlip(flip);
    return data;
}

// A level with a floor whose top is at y 0; walkers are made from records once it is up.
class WalkingMobTest : public StrategyTests::StrategyTest {
protected:
    // The bounds are left, bottom, right, top: the floor runs from x -20 to 40 and is one unit
    // thick. It is laid in the constructor so that it is there before a test brings the level up.
    WalkingMobTest() { Block("Floor", Nodus::Bounds2f(-20.0f, -1.0f, 40.0f, 0.0f)); }

    template <class T>
    T& Walker(const std::string& path, Common::InitializationData& data,
              const Host::TextAsset* machine = nullptr) {
        return MakeWalker<T>(engine, *level, path, data, machine);
    }
    Mobs::CleanerModel& Cleaner(float x, Nodus::Flip2 flip = Nodus::Flip2::No) {
        auto data = RecordAt<Mobs::CleanerData>({x, 0.45f}, flip);
        return Walker<Mobs::CleanerModel>("mobs/CleanerModel", data, cleanerStorage.get());
    }
    Mobs::CoilModel& Coil(float x, Nodus::Flip2 flip = Nodus::Flip2::No) {
        auto data = RecordAt<Mobs::CoilData>({x, 0.45f}, flip);
        // The stored IsActive starts as false, so the record is what asks for an active coil.
        data.SetActiveState(true);
        return Walker<Mobs::CoilModel>("mobs/CoilModel", data, coilStorage.get());
    }
    Mobs::CrusherModel& Crusher(float x, Nodus::Flip2 flip = Nodus::Flip2::No) {
        auto data = RecordAt<Mobs::CrusherData>({x, 0.5f}, flip);
        return Walker<Mobs::CrusherModel>("mobs/CrusherModel", data, crusherStorage.get());
    }
    Mobs::GaussModel& Gauss(float x, Nodus::Flip2 flip = Nodus::Flip2::No) {
        // The gauss walker is placed by the common flip record; it has no record type of its own
        // here.
        auto data = RecordAt<Common::FlipData>({x, 0.5f}, flip);
        return Walker<Mobs::GaussModel>("mobs/GaussModel", data, gaussStorage.get());
    }

    // Members, not locals of the helpers, because MakeWalker hands the template a bare pointer to
    // the asset and takes no ownership.
    std::unique_ptr<Host::TextAsset> cleanerStorage = Definition(CleanerNames.Storage());
    std::unique_ptr<Host::TextAsset> coilStorage = Definition(CoilNames.Storage());
    std::unique_ptr<Host::TextAsset> crusherStorage = Definition(CrusherNames.Storage());
    std::unique_ptr<Host::TextAsset> gaussStorage = Definition(GaussNames.Storage());
};

} // namespace WalkerTests
