#include "support/HostFixture.h"

#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneComponent.h"
#include "host/core/SceneObject.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace DamageSourceInfoTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Common::DamageSourceInfo;
using Common::DamageType;

class SceneSource : public Host::SceneComponent, public Common::IDamageSource {};
class PlainSource : public Common::IDamageSource {};

using DamageSourceInfoTest = HostTests::HostTest;

// A kept hit reads its source while the source lives and none once it is destroyed; the class the source had
// as it dealt the hit stays known. A source the host does not own counts as living; a hit without a source
// has neither.
TEST_F(DamageSourceInfoTest, AKeptHitOutlivesItsSourceSafely) {
    Host::SceneObject* object = Host::SceneObject::Create("Source");
    auto* source = object->AddComponent<SceneSource>();
    const DamageSourceInfo hit(DamageType::Physical, 0.5f, source);
    const DamageSourceInfo copy = hit;
    EXPECT_EQ(hit.LiveSource(), static_cast<Common::IDamageSource*>(source));
    Host::DestroyImmediate(object);
    for (const DamageSourceInfo* kept : {&hit, &copy}) {
        EXPECT_EQ(kept->LiveSource(), nullptr);
        ASSERT_NE(kept->SourceClass(), nullptr);
        EXPECT_EQ(*kept->SourceClass(), typeid(SceneSource));
    }

    PlainSource plain;
    const DamageSourceInfo unowned(DamageType::Fire, 1.0f, &plain);
    EXPECT_EQ(unowned.LiveSource(), static_cast<Common::IDamageSource*>(&plain));
    EXPECT_EQ(*unowned.SourceClass(), typeid(PlainSource));

    const DamageSourceInfo none(DamageType::Acid, 0.1f, nullptr);
    EXPECT_EQ(none.LiveSource(), nullptr);
    EXPECT_EQ(none.SourceClass(), nullptr);
}

} // namespace
} // namespace DamageSourceInfoTests
