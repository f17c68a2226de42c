/*
 * Checks two small value holders: a colour kept as text and parsed whenever it is read, and an
 * asset reference that records whether its value has been read.
 */
#include "game/common/ColorWrapper.h"
#include "game/common/SpriteReference.h"
#include "game/common/TemplateReference.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace Assets::Scripts::Common {
namespace {

TEST(ColorWrapper, KeepsTheColourAsTextWithAlpha) {
    const ColorWrapper wrapper(Host::Color(1, 0, 128.0f / 255, 64.0f / 255));
    // The digits are red, green, blue, then alpha. Each channel is a whole number of 255ths, so
    // the colour comes back exactly.
    EXPECT_EQ(wrapper.Value, "#FF008040");
    EXPECT_EQ(wrapper.Color(), Host::Color(1, 0, 128.0f / 255, 64.0f / 255));
}

TEST(ColorWrapper, TextThatDoesNotParseReadsAsMagenta) {
    const Host::Color magenta(1, 0, 1, 1);
    // Among these are a missing '#', a wrong digit count and digits that are not hexadecimal.
    for (const char* text : {"", "FF0000FF", "#FF00F", "#XYZ", "nonsense"}) {
        ColorWrapper wrapper;
        wrapper.Value = text;
        EXPECT_EQ(wrapper.Color(), magenta) << text;
    }
    ColorWrapper named;
    named.Value = "cyan";
    EXPECT_EQ(named.Color(), Host::Color(0, 1, 1, 1));
}

TEST(AssetReference, ReadingTheValueMarksItLoaded) {
    TemplateReference reference;
    EXPECT_FALSE(reference.Loaded());
    EXPECT_EQ(reference.Value(), nullptr);
    // Loaded only says that Value was called; the value itself is still null here.
    EXPECT_TRUE(reference.Loaded());

    reference.SetData("Crate");
    EXPECT_EQ(reference.Data(), "Crate");
    EXPECT_EQ(reference.Value(), nullptr) << "nothing is fetched by the key";

    static_assert(std::is_same_v<std::remove_cvref_t<decltype(SpriteReference().Value())>, Host::Sprite*>);
}

} // namespace
} // namespace Assets::Scripts::Common
