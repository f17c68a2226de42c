#include "game/common/shared/Factory.h"
#include "game/common/shared/ApplicationWorkingModeDetector.h"
#include "game/common/shared/FactoryAttribute.h"

#include "host/HostFixture.h"
#include "host/content/TypeRegistry.h"

namespace Assets::Scripts::Common::Shared {
namespace {

class Door : public Host::SceneComponent {};
class Lamp : public Host::SceneComponent {};
class DoorDesc : public Host::SceneComponent {};
class SecondDoorDesc : public Host::SceneComponent {};
class LampDesc : public Host::SceneComponent {};
class DerivedLampDesc : public LampDesc {};
class LateDesc : public Host::SceneComponent {};

class FactoryTest : public HostTests::HostTest {
protected:
    FactoryTest() {
        Factory::ResetCache();
        Host::TypeRegistry& types = engine.types();
        types.Register<Door>("Door");
        types.Register<Lamp>("Lamp");
        types.Register<DoorDesc>("DoorDesc").Mark("Editor").Mark(FactoryAttribute("Door").ToMark());
        // A later class marked for the same type is ignored; so is a second mark on one class.
        types.Register<SecondDoorDesc>("SecondDoorDesc").Mark(FactoryAttribute("Door").ToMark());
        types.Register<LampDesc>("LampDesc")
            .Mark(FactoryAttribute("Lamp").ToMark())
            .Mark(FactoryAttribute("Door").ToMark());
        // Marks are not inherited.
        types.Register<DerivedLampDesc>("DerivedLampDesc", "LampDesc");
    }
    ~FactoryTest() override { Factory::ResetCache(); }
};

TEST_F(FactoryTest, TheFirstMarkedClassWinsForEachType) {
    Factory factory;
    EXPECT_EQ(factory.GetAssociationType("Door"), engine.types().Find("DoorDesc"));
    EXPECT_EQ(factory.GetAssociationType(*engine.types().Find("Lamp")), engine.types().Find("LampDesc"));
    EXPECT_EQ(factory.GetAssociationType("LampDesc"), nullptr);
    EXPECT_EQ(factory.GetAssociationType("Nothing"), nullptr);
    EXPECT_EQ(factory.GetAvailableDescTypes(),
              (std::vector<const Host::TypeInfo*>{engine.types().Find("DoorDesc"),
                                                  engine.types().Find("LampDesc")}));
}

TEST_F(FactoryTest, TheMapIsBuiltOnceAndSharedByEveryFactory) {
    EXPECT_EQ(Factory().GetAssociationType("Late"), nullptr);
    engine.types().Register<LateDesc>("LateDesc").Mark(FactoryAttribute("Late").ToMark());
    Factory other;
    other.CheckCache();
    EXPECT_EQ(other.GetAssociationType("Late"), nullptr);
    EXPECT_EQ(other.GetAvailableDescTypes().size(), 2u);

    Factory::ResetCache();
    EXPECT_EQ(Factory().GetAssociationType("Late"), engine.types().Find("LateDesc"));
}

TEST(FactoryAttribute, MarkTextRoundTrip) {
    const FactoryAttribute attribute("Level.Door");
    const auto back = FactoryAttribute::FromMark(attribute.ToMark());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ObjectType(), "Level.Door");
    EXPECT_FALSE(FactoryAttribute::FromMark("Editor"));
    EXPECT_FALSE(FactoryAttribute::FromMark("factory:Door"));
}

TEST(ApplicationWorkingModeDetector, CloseModeJoinsPlayModeWhileClosing) {
    ApplicationWorkingModeDetector::Reset();
    ApplicationWorkingModeDetector& detector = ApplicationWorkingModeDetector::Instance();
    EXPECT_EQ(&detector, &ApplicationWorkingModeDetector::Instance());
    EXPECT_EQ(detector.WorkingMode(), ApplicationWorkingMode::PlayMode);
    ApplicationWorkingModeDetector::CloseApplication();
    EXPECT_EQ(static_cast<int>(detector.WorkingMode()), 17);
    EXPECT_EQ(detector.WorkingMode() & ApplicationWorkingMode::ChangingModeStateOrClose,
              ApplicationWorkingMode::CloseMode);
    ApplicationWorkingModeDetector::CancelCloseApplication();
    EXPECT_EQ(detector.WorkingMode(), ApplicationWorkingMode::PlayMode);
    ApplicationWorkingModeDetector::Reset();
}

} // namespace
} // namespace Assets::Scripts::Common::Shared
