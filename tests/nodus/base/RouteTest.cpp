#include "nodus/base/Route.h"
#include "nodus/base/ConversionRoute.h"
#include "nodus/base/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace RouteTests {
namespace {

using Nodus::NodeRoute;
using Nodus::NodeRouteType;
using Nodus::Route;

// A step as the test expects it: a name or an index.
using Step = std::variant<std::string, int>;

std::vector<Step> StepsOf(const Route& route) {
    std::vector<Step> steps;
    const NodeRoute* prev = nullptr;
    for (const NodeRoute* step = route.Path(); step != nullptr; step = step->Next()) {
        EXPECT_EQ(step->Prev(), prev);
        if (step->RouteType() == NodeRouteType::Index) {
            steps.emplace_back(step->Index());
        } else {
            steps.emplace_back(step->Name());
        }
        prev = step;
    }
    return steps;
}

const NodeRoute* LastStep(const Route& route) {
    const NodeRoute* step = route.Path();
    while (step->Next() != nullptr) step = step->Next();
    return step;
}

std::string FailureOf(const std::string& path) {
    try {
        Route route(path);
    } catch (const Nodus::Exception& e) {
        return e.what();
    }
    return "<no failure>";
}

class RouteTest : public ::testing::Test {
protected:
    void SetUp() override { Route::ResetCache(); }
    void TearDown() override { Route::ResetCache(); }
};

struct ParseCase {
    std::string text;
    std::vector<Step> steps;
    std::string routeText;
};

TEST_F(RouteTest, ParsesNamesAndIndices) {
    const std::vector<ParseCase> cases = {
        {"a.b.3", {"a", "b", 3}, "a.b.3"},
        {"Storage.3.Name", {"Storage", 3, "Name"}, "Storage.3.Name"},
        {"a.+5", {"a", 5}, "a.5"},
        {"a.-1", {"a", -1}, "a.-1"},
        {"a.007", {"a", 7}, "a.7"},
        {"_x", {"_x"}, "_x"},
        {"7", {7}, "7"},
        {"a.-2147483648", {"a", std::numeric_limits<int>::min()}, "a.-2147483648"},
    };
    for (const auto& c : cases) {
        const Route route(c.text);
        EXPECT_EQ(StepsOf(route), c.steps) << c.text;
        EXPECT_EQ(route.ToString(), c.routeText) << c.text;
        EXPECT_EQ(LastStep(route)->Path(), c.routeText) << c.text;
    }
}

TEST_F(RouteTest, StepPathRunsFromTheFirstStepToItself) {
    const Route route("a.b.3");
    const NodeRoute* second = route.Path()->Next();
    EXPECT_EQ(route.Path()->Path(), "a");
    EXPECT_EQ(second->Path(), "a.b");
    EXPECT_EQ(std::string(*second->Next()), "3");
}

TEST_F(RouteTest, RefusesInvalidPaths) {
    const std::vector<std::string> invalid = {"a..b",  "a.b1", "a.",  ".a",   "",   "   ",
                                              "a. .b", "a b",  "a.+", "a.1x", "a-b"};
    for (const auto& text : invalid) {
        EXPECT_EQ(FailureOf(text), "invalid path: " + text) << text;
        EXPECT_FALSE(Nodus::Conversion::IsRoute(text)) << text;
    }
    EXPECT_EQ(FailureOf("a.99999999999"), "Cannot convert: 99999999999 to type: int.");
    EXPECT_EQ(FailureOf("a.2147483648"), "Cannot convert: 2147483648 to type: int.");
}

TEST_F(RouteTest, IsRouteAcceptsNamesAndSignedIndices) {
    for (const char* text : {"a.b.3", "a.-1", "a.+5", "A_b.c", "0", "a.99999999999"}) {
        EXPECT_TRUE(Nodus::Conversion::IsRoute(text)) << text;
    }
}

TEST_F(RouteTest, StepEqualityLooksAtKindAndValue) {
    const NodeRoute name("5");
    const NodeRoute index(5);
    EXPECT_EQ(name.ToString(), index.ToString());
    EXPECT_EQ(name.GetHashCode(), index.GetHashCode());
    EXPECT_FALSE(name == index);
    EXPECT_TRUE(NodeRoute(5) == index);
    EXPECT_TRUE(NodeRoute("a") != NodeRoute("A"));
    EXPECT_TRUE(NodeRoute::Equals(nullptr, nullptr));
    EXPECT_FALSE(NodeRoute::Equals(&index, nullptr));
    EXPECT_FALSE(NodeRoute::Equals(nullptr, &index));
    EXPECT_TRUE(NodeRoute::Equals(&index, &index));
}

struct ChainCase {
    const char* base;
    const char* check;
    bool samePath;
    bool substring;
};

TEST_F(RouteTest, ComparesChains) {
    const std::vector<ChainCase> cases = {
        {"a.b", "a.b", true, false}, {"a.b", "a.b.c", false, true}, {"a.b.c", "a.b", false, false},
        {"A", "a", false, false},    {"a.1", "a.01", true, false},  {"a", "a.b", false, true},
        {"a.b", "a", false, false},  {"x", "a.b", false, false},    {"a.1", "a.b", false, false},
    };
    for (const auto& c : cases) {
        const Route base(c.base);
        const Route check(c.check);
        EXPECT_EQ(Route::CheckPath(base.Path(), check.Path()), c.samePath) << c.base << " / " << c.check;
        EXPECT_EQ(Route::CheckSubstringPath(base.Path(), check.Path()), c.substring)
            << c.base << " / " << c.check;
    }
    const Route a("a");
    EXPECT_TRUE(Route::CheckPath(nullptr, nullptr));
    EXPECT_FALSE(Route::CheckPath(a.Path(), nullptr));
    EXPECT_TRUE(Route::CheckSubstringPath(nullptr, a.Path()));
}

TEST_F(RouteTest, CacheParsesEachTextOnce) {
    const Route& first = Nodus::Conversion::ToRoute("Storage.3.Name");
    const Route& again = Nodus::Conversion::ToRoute(std::string("Storage.3.Name"));
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(&Route::CalculateRoute("Storage.3.Name"), &first);
    EXPECT_EQ(Route::CacheSize(), 1u);
    EXPECT_EQ(StepsOf(first), (std::vector<Step>{"Storage", 3, "Name"}));

    Route fresh = Route::CheckPath("Storage.3.Name");
    Route other = Route::CheckPath("Storage.3.Name");
    EXPECT_NE(fresh.Path(), other.Path());
    EXPECT_NE(fresh.Path(), first.Path());
    EXPECT_EQ(Route::CacheSize(), 1u);
}

TEST_F(RouteTest, CacheKeysAreExactTexts) {
    const Route& plain = Nodus::Conversion::ToRoute("a.5");
    const Route& signed_ = Nodus::Conversion::ToRoute("a.+5");
    const Route& padded = Nodus::Conversion::ToRoute("a.05");
    EXPECT_EQ(Route::CacheSize(), 3u);
    EXPECT_NE(&plain, &signed_);
    EXPECT_NE(&plain, &padded);
    EXPECT_TRUE(Route::CheckPath(plain.Path(), signed_.Path()));
    EXPECT_TRUE(Route::CheckPath(plain.Path(), padded.Path()));
}

TEST_F(RouteTest, FailedParseCachesNothing) {
    Nodus::Conversion::ToRoute("a");
    EXPECT_THROW(Nodus::Conversion::ToRoute("a..b"), Nodus::Exception);
    EXPECT_THROW(Nodus::Conversion::ToRoute("a.99999999999"), Nodus::Exception);
    EXPECT_EQ(Route::CacheSize(), 1u);
    // The lock is released on failure.
    EXPECT_EQ(Nodus::Conversion::ToRoute("b").ToString(), "b");
}

TEST_F(RouteTest, RoutesSurviveGrowthOfTheCache) {
    const Route& first = Nodus::Conversion::ToRoute("keep.0");
    const NodeRoute* step = first.Path();
    for (int i = 0; i < 500; ++i) Nodus::Conversion::ToRoute("k." + std::to_string(i));
    EXPECT_EQ(&Nodus::Conversion::ToRoute("keep.0"), &first);
    EXPECT_EQ(first.Path(), step);
    EXPECT_EQ(first.ToString(), "keep.0");
}

TEST_F(RouteTest, ThreadsShareOneRoutePerText) {
    constexpr int kThreads = 8;
    constexpr int kTexts = 100;
    std::vector<std::vector<const Route*>> seen(kThreads, std::vector<const Route*>(kTexts));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kTexts; ++i) {
                seen[t][i] = &Nodus::Conversion::ToRoute("items." + std::to_string(i) + ".value");
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Route::CacheSize(), static_cast<std::size_t>(kTexts));
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(seen[0][42]->ToString(), "items.42.value");
}

} // namespace
} // namespace RouteTests
