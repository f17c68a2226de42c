/*
 * Tests the shuffled index list and the text-backed values directly, and the image loader, loading
 * bar and screen blur through a fixture on the host engine. The fixture resets the shared game
 * state, texture requests and graphics counters before a test, so the counts it reads start
 * afresh. A loader test sets the answer source first, then creates the loader with its listener,
 * calls Load and steps frames. Results are read from the recorded completions, the open request
 * count and the logs, so the frame numbers given to RunFrames are part of what is checked.
 */
#include "support/HostFixture.h"

#include "game/core/ApplicationController.h"
#include "game/core/GameState.h"
#include "game/core/common/CommonValue.h"
#include "game/core/common/CycledShuffleList.h"
#include "game/core/common/ImageLoader.h"
#include "game/core/common/SceneChangerLoadingBar.h"
#include "game/core/common/ScreenBlur.h"
#include "host/core/Lifecycle.h"
#include "host/core/Scene.h"
#include "host/render/Camera.h"
#include "host/render/Graphics.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/render/Texture2D.h"
#include "host/services/TextureRequest.h"
#include "host/ui/Image.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ShellUtilitiesTests {
namespace {

namespace Core = Assets::Scripts::Core;
using Core::CommonValue;
using Core::CycledShuffleList;

// With a single index, the rule that a pass never starts with the index that ended the last cannot
// hold, so the list has to repeat 0 instead of seeking another. Counts below one throw from the
// constructor, before any draw.
TEST(CycledShuffleList, OneIndexIsAlwaysZeroAndNoneIsRefused) {
    CycledShuffleList one(1);
    EXPECT_EQ(one.Count(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetNext(), 0);
    EXPECT_THROW(CycledShuffleList(0), Nodus::ArgumentOutOfRangeException);
    EXPECT_THROW(CycledShuffleList(-3), Nodus::ArgumentOutOfRangeException);
}

// Cuts the stream of draws into groups of n, which are passes only because nothing else draws from
// the list. The order is shuffled, so a repeat across a boundary may show only now and then, hence
// 200 passes. For n = 2 the rules leave one order: the first pass cannot start with 1, so it is 0,
// 1, and so is the next.
TEST(CycledShuffleList, PassesHoldEveryIndexOnceAndNeverStartWithTheIndexThatEndedTheLast) {
    for (const int n : {2, 3, 5}) {
        CycledShuffleList list(n);
        std::vector<int> previous;
        for (int pass = 0; pass < 200; ++pass) {
            std::vector<int> drawn;
            for (int i = 0; i < n; ++i) drawn.push_back(list.GetNext());
            if (pass == 0) {
                // A new list behaves as if an ordered pass 0 to n - 1 had just ended: with n = 3
                // the first draw is 0 or 1.
                EXPECT_NE(drawn.front(), n - 1) << "the first pass never starts with the last index";
            } else {
                EXPECT_NE(drawn.front(), previous.back()) << "n " << n << ", pass " << pass;
            }
            // A copy is sorted because the draw order is still needed for previous.back() in the
            // next pass. A pass 2, 0, 1 sorts to 0, 1, 2, so comparing slot i with i finds a
            // missing index as well as a doubled one.
            std::vector<int> sorted = drawn;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i) << "n " << n;
            previous = drawn;
        }
    }
}

TEST(CommonValue, ValuesAreHeldAsTextAndReadBackByType) {
    const CommonValue number("Count", 42);
    EXPECT_EQ(number.Name(), "Count");
    EXPECT_EQ(number.Value(), std::optional<std::string>("42"));
    EXPECT_EQ(number.IntValue(), 42);
    // A number is not read as a truth value: the text "42" is no bool, so the answer is false
    // although 42 is not zero.
    EXPECT_FALSE(number.BoolValue());
    EXPECT_EQ(number.GuidValue(), Nodus::GuidEx::Empty);

    const CommonValue yes("Done", true);
    EXPECT_EQ(yes.Value(), std::optional<std::string>("True"));
    EXPECT_TRUE(yes.BoolValue());
    EXPECT_EQ(yes.IntValue(), 0);

    // The id is given as 32 bare digits but held in the hyphenated form, so text comparisons must
    // expect the hyphens.
    const Nodus::GuidEx id("0123456789abcdef0011223344556677");
    const CommonValue guid("Id", id);
    EXPECT_EQ(guid.Value(), std::optional<std::string>("01234567-89ab-cdef-0011-223344556677"));
    EXPECT_EQ(guid.GuidValue(), id);

    // No value at all is kept apart from an empty text, yet the typed readers answer with the same
    // zeros and do not throw.
    const CommonValue none("Nothing");
    EXPECT_FALSE(none.Value().has_value());
    EXPECT_EQ(none.IntValue(), 0);
    EXPECT_FALSE(none.BoolValue());
    EXPECT_EQ(none.GuidValue(), Nodus::GuidEx::Empty);

    const CommonValue copy(guid.ToDesc());
    EXPECT_EQ(copy.ToDesc(), guid.ToDesc());
    EXPECT_EQ((Core::CommonValueDesc{"Id", std::string("01234567-89ab-cdef-0011-223344556677")}),
              guid.ToDesc());
}

TEST(CommonValue, TextsThatDoNotReadAsTheTypeReadAsItsZero) {
    struct Case {
        const char* text;
        std::int32_t asInt;
        bool asBool;
    };
    // Outer spaces, one sign and any letter case are accepted, but the whole text must fit:
    // "12abc" gives 0, not 12. INT32_MIN is still read, while 2147483648, one above the largest
    // int32, gives 0 and is neither clamped nor wrapped.
    const Case cases[] = {
        {"", 0, false},        {" 17 ", 17, false},      {"-2147483648", INT32_MIN, false},
        {"+5", 5, false},      {"2147483648", 0, false}, {"12abc", 0, false},
        {"+-1", 0, false},     {"-", 0, false},          {"true", 0, true},
        {" FALSE ", 0, false}, {"TrUe", 0, true},        {"yes", 0, false},
    };
    for (const Case& c : cases) {
        const CommonValue value(Core::CommonValueDesc{"V", std::string(c.text)});
        EXPECT_EQ(value.IntValue(), c.asInt) << "'" << c.text << "'";
        EXPECT_EQ(value.BoolValue(), c.asBool) << "'" << c.text << "'";
    }

    const Nodus::GuidEx id("0123456789abcdef0011223344556677");
    struct GuidCase {
        const char* text;
        Nodus::GuidEx expected;
    };
    // The refused texts break one rule at a time: a last group of 11 digits, 32 digits with the
    // first hyphen after ten of them, a brace closed by a parenthesis, and a letter beyond f.
    const GuidCase guids[] = {
        {"0123456789ABCDEF0011223344556677", id},
        {"01234567-89ab-cdef-0011-223344556677", id},
        {"{01234567-89AB-CDEF-0011-223344556677}", id},
        {"(01234567-89ab-cdef-0011-223344556677)", id},
        {" 01234567-89ab-cdef-0011-223344556677 ", id},
        {"01234567-89ab-cdef-0011-22334455667", Nodus::GuidEx::Empty},
        {"0123456789-ab-cdef-0011-223344556677", Nodus::GuidEx::Empty},
        {"{01234567-89ab-cdef-0011-223344556677)", Nodus::GuidEx::Empty},
        {"g123456789abcdef0011223344556677", Nodus::GuidEx::Empty},
        {"42", Nodus::GuidEx::Empty},
    };
    for (const GuidCase& c : guids)
        EXPECT_EQ(CommonValue(Core::CommonValueDesc{"V", std::string(c.text)}).GuidValue(), c.expected)
            << "'" << c.text << "'";
}

class ShellComponentsTest : public HostTests::HostTest {
protected:
    ShellComponentsTest() {
        Core::ResetGameState();
        Host::TextureRequest::Reset();
        Host::Graphics::Reset();
    }
    ~ShellComponentsTest() override { Core::ResetGameState(); }

    // The listener is attached before any Load, so no completion is missed. The object's name
    // matters, as LoaderStands searches for it.
    Core::ImageLoader& MakeLoader() {
        auto* loader = Host::SceneObject::Create("Loader")->AddComponent<Core::ImageLoader>();
        loader->OnLoadingComplete.Add([this](Core::ImageLoader* done) { completed.push_back(done); });
        return *loader;
    }

    // Gives the same answer for any URL. With frames at 2 the load completes on the second frame
    // stepped, which the tests count on. The lambda copies the arguments because it is called
    // after Serve has returned.
    void Serve(int width, int height, bool isTexture = true) {
        Host::TextureRequest::SetSource([=](std::string_view) {
            Host::TextureAnswer answer;
            answer.frames = 2;
            answer.isTexture = isTexture;
            answer.width = width;
            answer.height = height;
            return answer;
        });
    }

    // Searches the scene roots by name instead of asking the loader, whose reference is no longer
    // valid once its object is destroyed.
    bool LoaderStands() const {
        for (Host::SceneObject* object : engine.activeScene()->GetRootObjects())
            if (object->name() == "Loader") return true;
        return false;
    }

    std::vector<Core::ImageLoader*> completed;
};

TEST_F(ShellComponentsTest, AnImageLoadsIntoATextureOfItsSizeAndTheLoaderGoesThreeSecondsLater) {
    Serve(300, 200);
    Core::ImageLoader& loader = MakeLoader();
    // Set by hand so that the check after Load proves the flag is cleared and was not just false
    // from the start.
    loader.HasLoadingErrors = true;
    loader.Load("https://cards.example/7.png");
    EXPECT_FALSE(loader.HasLoadingErrors) << "cleared when a load starts";
    EXPECT_EQ(loader.URL(), "https://cards.example/7.png");

    RunFrames(1);
    EXPECT_TRUE(completed.empty());
    RunFrames(1);

    ASSERT_EQ(completed, std::vector<Core::ImageLoader*>{&loader});
    ASSERT_NE(loader.LoadedTexture(), nullptr);
    EXPECT_EQ(loader.LoadedTexture()->width(), 300);
    EXPECT_EQ(loader.LoadedTexture()->height(), 200);
    EXPECT_EQ(loader.LoadedTexture()->format(), Host::TextureFormat::RGBA32);
    EXPECT_FALSE(loader.LoadedTexture()->mipChain());
    EXPECT_FALSE(loader.HasLoadingErrors);
    EXPECT_EQ(Host::TextureRequest::openCount(), 0) << "the request is released";

    // 2.9 seconds are 174 frames and the 12 after them make 186, so the two checks lie on either
    // side of the 180 frames that three seconds take at 60 a second.
    RunFrames(static_cast<int>(2.9f * 60.0f));
    EXPECT_TRUE(LoaderStands());
    RunFrames(12);
    EXPECT_FALSE(LoaderStands());
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ShellComponentsTest, WhatIsNoImageOrTooLargeAnImageIsAnErrorAndNoTexture) {
    struct Case {
        const char* name;
        bool isTexture;
        int width, height;
        const char* message;
    };
    // 8193 by 16 is few pixels but fails on its width alone. 100000 by 100000 is 10,000,000,000
    // pixels, more than 32 bits hold, so a size check on a 32-bit product could wrap.
    const Case cases[] = {
        {"NotAnImage", false, 0, 0, "Loaded resource from url:'cards/x' is supported or it's not image "},
        {"TooWide", true, 8193, 16, "Texture has out of range width / height"},
        {"TooLarge", true, 100000, 100000, "Texture has out of range width / height"},
    };
    for (const Case& c : cases) {
        completed.clear();
        Serve(c.width, c.height, c.isTexture);
        Core::ImageLoader& loader = MakeLoader();
        loader.Load("cards/x");
        RunFrames(2);
        ASSERT_EQ(completed.size(), 1u) << c.name;
        EXPECT_TRUE(loader.HasLoadingErrors) << c.name;
        EXPECT_EQ(loader.LoadingErrorMessage, c.message) << c.name;
        EXPECT_EQ(loader.LoadedTexture(), nullptr) << c.name;
        EXPECT_EQ(Host::TextureRequest::openCount(), 0) << c.name;
        // Removes this loader at once, so it does not stay in the scene through the next case. The
        // reference is dead from here on.
        Host::DestroyImmediate(&loader.sceneObject());
    }
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].message, cases[0].message);
}

TEST_F(ShellComponentsTest, QuittingEndsTheLoadWithoutAnEventAndReleasesTheRequest) {
    Host::TextureRequest::SetSource([](std::string_view) {
        Host::TextureAnswer never;
        // Far more frames than the test steps, so only quitting can end this request.
        never.frames = 1000000;
        return never;
    });
    auto* application =
        Host::SceneObject::Create("ApplicationController")->AddComponent<Core::ApplicationController>();
    Core::ImageLoader& loader = MakeLoader();
    loader.Load("cards/slow.png");
    RunFrames(3);
    EXPECT_EQ(Host::TextureRequest::openCount(), 1);

    application->Quit();
    RunFrames(1);

    EXPECT_EQ(Host::TextureRequest::openCount(), 0);
    // 240 frames are four seconds, longer than the three after which a finished loader is removed.
    RunFrames(240);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(LoaderStands()) << "no removal is scheduled either";
}

TEST_F(ShellComponentsTest, TheLoadingBarFillsItsImageAndTheBlurCopiesEachImageThroughItsMaterial) {
    Host::SceneObject* bar = Host::SceneObject::Create("Bar");
    auto* loadingBar = bar->AddComponent<Core::SceneChangerLoadingBar>();
    EXPECT_THROW(loadingBar->SetProgress(0.5f), Nodus::NullReferenceException);
    loadingBar->ProgressBar = bar->AddComponent<Host::Image>();
    loadingBar->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(loadingBar->ProgressBar->fillAmount(), 0.25f);
    // A progress above one ends as a full image, not as a fill of 3.
    loadingBar->SetProgress(3.0f);
    EXPECT_FLOAT_EQ(loadingBar->ProgressBar->fillAmount(), 1.0f);

    Host::SceneObject* eye = Host::SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Host::Camera>();
    Host::Material blur;
    eye->AddComponent<Core::ScreenBlur>()->EffectMaterial = &blur;
    Host::RenderTexture target(32, 16, 0);
    camera->targetTexture = &target;
    RunFrames(1);
    EXPECT_EQ(target.blitCount(), 1);
    EXPECT_EQ(target.lastBlitMaterial(), &blur);
    // Without a target the blur goes to the screen, which has its own counter: the frame drawn
    // into the texture is not in it, so two frames give exactly 2.
    camera->targetTexture = nullptr;
    RunFrames(2);
    EXPECT_EQ(Host::Graphics::screenBlitCount(), 2);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), &blur);
}

} // namespace
} // namespace ShellUtilitiesTests
