#include "WalkerFixture.h"

#include "nodus/statemachine/scene/SmScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace WalkerContractTests {
namespace {

using namespace WalkerTests;
using Common::DamageSourceInfo;
using Common::DamageType;
using Nodus::Vector2f;

// Something that touches a walker and notes what it is handed, taking the kinds of its markers.
template <class... Markers>
class Toucher : public Common::Primary<Common::PositionedModel>, public virtual Markers... {
public:
    std::vector<DamageSourceInfo> Hits;
    void TakeDamage(const DamageSourceInfo& info) override { Hits.push_back(info); }
};
using VirusToucher = Toucher<Common::IVirusDamageTaker>;
using ElectricalToucher = Toucher<Common::IElectricalDamageTaker>;

// One kind of walker: its template, what its machine stores, and a record placing it at a spot of the floor.
struct Kind {
    const char* name;
    const char* path;
    const WalkerNames* names;
    std::function<std::unique_ptr<Common::InitializationData>(float x)> record;
};

const Kind Kinds[] = {
    {"cleaner", "mobs/CleanerModel", &CleanerNames,
     [](float x) {
         return std::make_unique<Mobs::CleanerData>(RecordAt<Mobs::CleanerData>({x, 0.45f}));
     }},
    {"coil", "mobs/CoilModel", &CoilNames,
     [](float x) {
         return std::make_unique<Mobs::CoilData>(RecordAt<Mobs::CoilData>({x, 0.45f}));
     }},
    {"crusher", "mobs/CrusherModel", &CrusherNames,
     [](float x) {
         return std::make_unique<Mobs::CrusherData>(RecordAt<Mobs::CrusherData>({x, 0.5f}));
     }},
    {"gauss walker", "mobs/GaussModel", &GaussNames,
     [](float x) {
         return std::make_unique<Common::FlipData>(RecordAt<Common::FlipData>({x, 0.5f}));
     }},
};

class WalkerContractTest : public WalkingMobTest {
protected:
    Common::Model& Make(const Kind& kind, float x, const Host::TextAsset* machine) {
        auto data = kind.record(x);
        if (std::string(kind.path) == "mobs/CleanerModel")
            return Walker<Mobs::CleanerModel>(kind.path, *data, machine);
        if (std::string(kind.path) == "mobs/CoilModel")
            return Walker<Mobs::CoilModel>(kind.path, *data, machine);
        if (std::string(kind.path) == "mobs/CrusherModel")
            return Walker<Mobs::CrusherModel>(kind.path, *data, machine);
        return Walker<Mobs::GaussModel>(kind.path, *data, machine);
    }
};

// Each walker binds its names in its own order: a definition that lacks a name and every name bound after it
// fails the enable with that name. The half-bound machine is disposed at once, so it never calls back into a
// walker that is not up, and the level goes on.
TEST_F(WalkerContractTest, EachWalkerBindsItsNamesInItsOrder) {
    BringUp();
    float x = -16.0f;
    for (const Kind& kind : Kinds) {
        const std::vector<std::string>& order = kind.names->Own;
        for (std::size_t first = 0; first < order.size(); ++first) {
            SCOPED_TRACE(std::string(kind.name) + " without " + order[first] + " and after");
            const std::set<std::string> missing(order.begin() + static_cast<std::ptrdiff_t>(first),
                                                order.end());
            const auto definition = Definition(kind.names->Storage(missing));
            const std::size_t logged = Logs(Host::LogKind::Exception).size();
            Common::Model& walker = Make(kind, x, definition.get());
            x += 1.0f;
            const auto exceptions = Logs(Host::LogKind::Exception);
            ASSERT_EQ(exceptions.size(), logged + 1);
            EXPECT_EQ(exceptions.back().message, "parameter not found: " + order[first]);
            EXPECT_EQ(level->SmScene()->FindMachine(walker.GetObjectName()), nullptr);
            level->DestroyObject(&walker);
            Tick();
        }
    }
}

// Touching a walker hurts what carries the walker's tested marker, in every step of the touch, with the
// walker's own kind and value and the walker as source; the gauss walker tests for an electrical taker.
TEST_F(WalkerContractTest, TheTouchHitsTheTestedTakerOnly) {
    auto& virus = Place<VirusToucher>("Virus", Vector2f(0.0f, 10.0f), Nodus::Bounds2f::One);
    auto& electrical = Place<ElectricalToucher>("Electrical", Vector2f(3.0f, 10.0f), Nodus::Bounds2f::One);
    BringUp();
    struct Case {
        const Kind* kind;
        bool virusHit;
        bool electricalHit;
        DamageType kindDealt;
        float value;
    };
    const Case cases[] = {{&Kinds[0], true, false, DamageType::Virus, 1.0f},
                          {&Kinds[1], true, false, DamageType::Physical, 0.5f},
                          {&Kinds[2], true, false, DamageType::Virus, 1.0f},
                          {&Kinds[3], false, true, DamageType::Virus, 1.0f}};
    float x = -8.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->name);
        const auto storage = Definition(c.kind->names->Storage());
        Common::Model& walker = Make(*c.kind, x, storage.get());
        x += 4.0f;
        auto* contact = dynamic_cast<Mobs::IExternalContact*>(&walker);
        ASSERT_NE(contact, nullptr);
        virus.Hits.clear();
        electrical.Hits.clear();
        for (int step = 0; step < 3; ++step) {
            contact->ExternalContact(virus);
            contact->ExternalContact(electrical);
        }
        auto& hit = c.virusHit ? virus.Hits : electrical.Hits;
        EXPECT_EQ((c.virusHit ? electrical.Hits : virus.Hits).size(), 0u);
        ASSERT_EQ(hit.size(), 3u);
        for (const DamageSourceInfo& info : hit) {
            EXPECT_EQ(info.DamageType, c.kindDealt);
            EXPECT_EQ(info.Value, c.value);
            EXPECT_EQ(info.Source, dynamic_cast<Common::IDamageSource*>(&walker));
        }
    }
}

// What a walker's eyes mirror: the cleaner's, crusher's and gauss walker's activation and stun are their
// machines' floats; a coil is awake while its "IsActive" holds and never stunned.
TEST_F(WalkerContractTest, TheEyesMirrorTheWalkersMachine) {
    BringUp();
    float x = -8.0f;
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        const auto storage = Definition(kind.names->Storage());
        Common::Model& walker = Make(kind, x, storage.get());
        x += 4.0f;
        auto* owner = dynamic_cast<Mobs::IEyesOwner*>(&walker);
        ASSERT_NE(owner, nullptr);
        auto* machine = level->SmScene()->FindMachine(walker.GetObjectName());
        ASSERT_NE(machine, nullptr);
        struct Reader : Nodus::Object {
        } reader;
        const auto handle = level->SmScene()->GetMachine(reader, walker);
        const bool coil = std::string(kind.name) == "coil";
        if (coil) {
            for (const bool active : {false, true}) {
                handle->GetBool("IsActive").Set(active);
                EXPECT_EQ(owner->GetActivationStatus(), active ? 1.0f : 0.0f);
            }
            EXPECT_FALSE(owner->HasEnemyTest());
        } else {
            handle->GetFloat("ActivationStatus").Set(0.6f);
            handle->GetFloat("ElectricStunState").Set(0.3f);
            EXPECT_EQ(owner->GetActivationStatus(), 0.6f);
            EXPECT_TRUE(owner->HasEnemyTest());
        }
        EXPECT_EQ(owner->GetStunStatus(), coil ? 0.0f : 0.3f);
        handle->Dispose();
    }
}

} // namespace
} // namespace WalkerContractTests
