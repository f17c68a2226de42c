/*
 * Checks that a label bound to a text id shows that id's text in the current language and follows
 * later changes. The fixture writes two small language packs, the asset that lists them and one
 * constant, and each test then builds its labels through a helper. The language and the constants
 * are reached through static calls, so one switch reaches every listening label, and a label made
 * later starts in the language set last.
 */
#include "support/DefinitionsFixture.h"
#include "support/LanguageTables.h"

#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace UITests {
namespace {

using Assets::Scripts::Core::Localization::LocalizationManager;
using Assets::Scripts::Core::Localization::TextConstantsManager;
using Assets::Scripts::Core::UI::UIStaticTextLocalizator;
using Host::SystemLanguage;
using LocalizationTests::PackList;
using LocalizationTests::SimpleTable;

const Nodus::GuidEx Coins("0123456789abcdef0011223344556677");
const Nodus::GuidEx Title("f1c5d2fe76726f376e38e718be73b01b");

class UIStaticTextLocalizatorTest : public DefinitionsTests::TempDefinitionsTest {
protected:
    UIStaticTextLocalizatorTest() {
        Write("localization/English.bytes",
              SimpleTable({{Coins, u"%Loot% coins"}, {Title, u"Workshop"}}).String());
        Write("localization/German.bytes",
              SimpleTable({{Coins, u"%Loot% M\u00fcnzen"}, {Title, u"Werkstatt"}}).String());
        Write("definitions/LocalizationManager.asset",
              PackList({{10, "English", "localization/English.bytes"},
                        {15, "Deutsch", "localization/German.bytes"}}));
        // The callback reads loot when a text is built, not here, so a test can change the number
        // between two draws.
        TextConstantsManager::AddConstant("Loot", [this] { return std::to_string(loot); });
    }

    // A label made inactive, given its text and id, then woken.
    UIStaticTextLocalizator& MakeLabel(const Nodus::GuidEx& id, bool withTarget = true) {
        Host::SceneObject* object = Host::SceneObject::Create("Label");
        // The label must not wake before its target and id are set, since waking is what draws it.
        object->SetActive(false);
        text = object->AddComponent<Host::Text>();
        auto* label = object->AddComponent<UIStaticTextLocalizator>();
        label->Target = withTarget ? text : nullptr;
        label->Id = id;
        object->SetActive(true);
        return *label;
    }

    int loot = 12;
    // Points at the newest label's text; each MakeLabel call replaces it, so a test with several
    // labels must save the earlier pointer.
    Host::Text* text = nullptr;
};

TEST_F(UIStaticTextLocalizatorTest, ALabelDrawsWhenMadeAndRedrawsOnEveryChangeWithItsConstants) {
    UIStaticTextLocalizator& label = MakeLabel(Coins);
    EXPECT_EQ(text->text, "12 coins") << "drawn at once, the packs loaded on the way";

    loot = 40;
    LocalizationManager::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(text->text, "40 M\xc3\xbcnzen");

    label.SetText(Title);
    EXPECT_EQ(text->text, "Werkstatt");
    label.UpdateText("%Loot% as given");
    EXPECT_EQ(text->text, "%Loot% as given") << "a text handed in is shown as it is";
    // UpdateText left the id at Title, so the language change replaces the handed-in text with
    // Title's English one.
    LocalizationManager::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(text->text, "Workshop");

    label.SetText(Nodus::GuidEx::Empty);
    EXPECT_EQ(text->text, "");
    // An id found in no pack gives a message holding its 32 hex digits, unlike the empty id, which
    // gives an empty text.
    label.SetText(Nodus::GuidEx(0, 0, 0, 7));
    EXPECT_EQ(text->text, "Text not found(00000000000000000000000000000007)");
}

// A destroyed label hears no more changes (the sanitizer build would see a call into freed memory), and a
// label without a text target draws nothing.
TEST_F(UIStaticTextLocalizatorTest, ALabelListensFromItsCreationToItsDestruction) {
    UIStaticTextLocalizator& gone = MakeLabel(Title);
    Host::Text* goneText = text;
    UIStaticTextLocalizator& blind = MakeLabel(Title, false);
    EXPECT_EQ(goneText->text, "Workshop");
    EXPECT_EQ(text->text, "");

    // Only the label component goes; its object and Text stay, so goneText can still be read.
    Host::DestroyImmediate(&gone);
    LocalizationManager::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(goneText->text, "Workshop");
    EXPECT_EQ(text->text, "");
    blind.UpdateText("given");
    EXPECT_EQ(text->text, "");

    UIStaticTextLocalizator& later = MakeLabel(Title);
    EXPECT_EQ(text->text, "Werkstatt");
    Host::DestroyImmediate(&later.sceneObject());
    LocalizationManager::SetLanguage(SystemLanguage::English);
}

} // namespace
} // namespace UITests
