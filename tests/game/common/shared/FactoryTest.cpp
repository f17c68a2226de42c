/*
 * Checks the map from a type name to the class marked as its description, the text form of that
 * mark, and the working-mode flags. The map and the mode detector are static state that outlives a
 * test, so the tests reset them at both ends. The fixture registers its classes in a chosen order,
 * because the first class marked for a type is the one the factory returns.
 */
#include "game/common/shared/Factory.h"
#include "game/common/shared/ApplicationWorkingModeDetector.h"
#include "game/common/shared/FactoryAttribute.h"

#include "support/HostFixture.h"
#include "host/content/ClassTable.h"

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
        // Emptied before the classes are registered, so that the first query of the test builds
        // the map from this engine's table.
        Factory::ResetCache();
        Host::ClassTable& classes = engine.classes();
        classes.Class<Door>("Door");
        classes.Class<Lamp>("Lamp");
        // The unrelated mark comes first to show that the factory looks past marks that are not
        // its own.
        classes.Class<DoorDesc>("DoorDesc").Mark("Editor").Mark(FactoryAttribute("Door").ToMark());
        // A later class marked for the same type is ignored; so is a second mark on one class.
        classes.Class<SecondDoorDesc>("SecondDoorDesc").Mark(FactoryAttribute("Door").ToMark());
        classes.Class<LampDesc>("LampDesc")
            .Mark(FactoryAttribute("Lamp").ToMark())
            .Mark(FactoryAttribute("Door").ToMark());
        // Marks are not inherited.
        classes.Class<DerivedLampDesc, LampDesc>("DerivedLampDesc");
    }
    // The map holds pointers to classes of this engine's table, so it must not stay filled for a
    // later test.
    ~FactoryTest() override { Factory::ResetCache(); }
};

TEST_F(FactoryTest, TheFirstMarkedClassWinsForEachType) {
    Factory factory;
    EXPECT_EQ(factory.GetAssociationType("Door"), engine.classes().Find("DoorDesc"));
    EXPECT_EQ(factory.GetAssociationType(*engine.classes().Find("Lamp")), engine.classes().Find("LampDesc"));
    // `LampDesc` is a description and not a described type, so looking it up by its own name finds
    // nothing.
    EXPECT_EQ(factory.GetAssociationType("LampDesc"), nullptr);
    EXPECT_EQ(factory.GetAssociationType("Nothing"), nullptr);
    EXPECT_EQ(factory.GetAvailableDescTypes(),
              (std::vector<const Host::ClassInfo*>{engine.classes().Find("DoorDesc"),
                                                   engine.classes().Find("LampDesc")}));
}

TEST_F(FactoryTest, TheMapIsBuiltOnceAndSharedByEveryFactory) {
    // This query has a purpose beyond its result: it builds the map, so the class registered on
    // the next line comes too late to be in it.
    EXPECT_EQ(Factory().GetAssociationType("Late"), nullptr);
    engine.classes().Class<LateDesc>("LateDesc").Mark(FactoryAttribute("Late").ToMark());
    Factory other;
    // A new factory and an explicit CheckCache both keep the map that exists; only ResetCache
    // makes the next query read the table again.
    other.CheckCache();
    EXPECT_EQ(other.GetAssociationType("Late"), nullptr);
    EXPECT_EQ(other.GetAvailableDescTypes().size(), 2u);

    Factory::ResetCache();
    EXPECT_EQ(Factory().GetAssociationType("Late"), engine.classes().Find("LateDesc"));
}

TEST(FactoryAttribute, MarkTextRoundTrip) {
    const FactoryAttribute attribute("Level.Door");
    const auto back = FactoryAttribute::FromMark(attribute.ToMark());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ObjectType(), "Level.Door");
    // A mark in another form gives an empty result, even when it looks much like a factory mark.
    EXPECT_FALSE(FactoryAttribute::FromMark("Editor"));
    EXPECT_FALSE(FactoryAttribute::FromMark("factory:Door"));
}

TEST(ApplicationWorkingModeDetector, CloseModeJoinsPlayModeWhileClosing) {
    ApplicationWorkingModeDetector::Reset();
    ApplicationWorkingModeDetector& detector = ApplicationWorkingModeDetector::Instance();
    EXPECT_EQ(&detector, &ApplicationWorkingModeDetector::Instance());
    EXPECT_EQ(detector.WorkingMode(), ApplicationWorkingMode::PlayMode);
    ApplicationWorkingModeDetector::CloseApplication();
    // The modes are bit flags: closing adds its bit to play mode, and the mask below takes the
    // closing part out again.
    EXPECT_EQ(static_cast<int>(detector.WorkingMode()), 17);
    EXPECT_EQ(detector.WorkingMode() & ApplicationWorkingMode::ChangingModeStateOrClose,
              ApplicationWorkingMode::CloseMode);
    ApplicationWorkingModeDetector::CancelCloseApplication();
    EXPECT_EQ(detector.WorkingMode(), ApplicationWorkingMode::PlayMode);
    ApplicationWorkingModeDetector::Reset();
}

} // namespace
} // namespace Assets::Scripts::Common::Shared
