/*
 * Checks property access by name on registered components and the turning of editor paths into
 * routes. GetValue matches names loosely and climbs from the object's own type to its bases, while
 * the Direct calls need the exact name and turn failures into an empty result or no change. Two
 * small component classes supply names that differ only in case, which makes the lookup order
 * visible. The route tests use a static cache shared by all threads and reset it around each test.
 */
#include "game/common/shared/PropertyPathExtension.h"

#include "support/HostFixture.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Route.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Assets::Scripts::Common::Shared {
namespace {

class Base : public Host::SceneComponent {
public:
    static void Declare(Host::ClassTable& table) {
        table.Class<Base>("PathBase").Field("mSpeed", &Base::mSpeed).Field("mItems", &Base::mItems);
    }

    float mSpeed = 1.5f;
    std::vector<int> mItems{4, 5, 6};
};

class Derived : public Base {
public:
    int count() const { return mCount; }
    // The clamp makes the setter visible: a raw write of -4 would leave -4, while the setter
    // leaves 0.
    void SetCount(int value) { mCount = std::max(0, value); }

    static void Declare(Host::ClassTable& table) {
        // `MSpeed` differs from the base's `mSpeed` only in case, and the defaults 9 and 1.5 tell
        // which of the two was read.
        table.Class<Derived, Base>("PathDerived")
            .Field("MSpeed", &Derived::mOwnSpeed)
            .Property("Count", &Derived::count, &Derived::SetCount)
            .Field("mPartner", &Derived::mPartner);
    }

    float mOwnSpeed = 9.0f;
    Base* mPartner = nullptr;

private:
    int mCount = 3;
};

// Registered as nothing of its own: found through its registered base.
class Unregistered : public Derived {};

class PropertyPathTest : public HostTests::HostTest {
protected:
    PropertyPathTest() {
        Base::Declare(engine.classes());
        Derived::Declare(engine.classes());
        object = Host::SceneObject::Create("Holder")->AddComponent<Derived>();
    }

    Derived* object;
};

TEST_F(PropertyPathTest, GetValueGoesUpTheBasesAndMatchesNamesLoosely) {
    struct Case {
        const char* name;
        nlohmann::json expected;
    };
    // For `mSpeed` the search looks at Derived first, where `MSpeed` already matches loosely, so
    // it returns 9 and does not reach the exact name with 1.5 in Base.
    const Case cases[] = {
        {"Count", 3},
        {"count", 3},
        {"COUNT", 3},
        // An exact name of a base loses to a loose match on the object's own type.
        {"mSpeed", 9.0},
        {"MSpeed", 9.0},
        {"mItems", {4, 5, 6}},
        {"MITEMS", {4, 5, 6}},
    };
    for (const Case& c : cases) {
        const auto value = PropertyPathExtension::GetValue(object, c.name);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(*value, c.expected) << c.name;
    }
    EXPECT_FALSE(PropertyPathExtension::GetValue(object, "missing"));
    EXPECT_FALSE(PropertyPathExtension::GetValue(nullptr, "Count"));

    Unregistered* unregistered = Host::SceneObject::Create("Other")->AddComponent<Unregistered>();
    EXPECT_EQ(PropertyPathExtension::GetValue(unregistered, "Count"), nlohmann::json(3));
}

TEST_F(PropertyPathTest, GetValueByIndexReadsSequencesOnly) {
    // The list holds three items, so 2 is the last index. Past the end, below zero and on a plain
    // number the result is empty, not an exception.
    EXPECT_EQ(PropertyPathExtension::GetValue(object, "mItems", 2), nlohmann::json(6));
    EXPECT_FALSE(PropertyPathExtension::GetValue(object, "mItems", 3));
    EXPECT_FALSE(PropertyPathExtension::GetValue(object, "mItems", -1));
    EXPECT_FALSE(PropertyPathExtension::GetValue(object, "Count", 0));
}

TEST_F(PropertyPathTest, DirectAccessNeedsTheExactNameAndSwallowsFailures) {
    EXPECT_EQ(PropertyPathExtension::GetValueDirect(object, "Count"), nlohmann::json(3));
    // The exact name reaches the base's field here and gives 1.5, where GetValue gives 9 for the
    // same text.
    EXPECT_EQ(PropertyPathExtension::GetValueDirect(object, "mSpeed"), nlohmann::json(1.5));
    EXPECT_FALSE(PropertyPathExtension::GetValueDirect(object, "count"));
    // An index argument on a property that takes none is a failure and reads as empty.
    EXPECT_FALSE(PropertyPathExtension::GetValueDirect(object, "Count", {nlohmann::json(0)}));
    // A component of an unregistered type cannot be written as a reference.
    object->mPartner = Host::SceneObject::Create("Partner")->AddComponent<Unregistered>();
    EXPECT_FALSE(PropertyPathExtension::GetValueDirect(object, "mPartner"));

    PropertyPathExtension::SetValueDirect(object, "Count", -4);
    EXPECT_EQ(object->count(), 0) << "the property's setter runs";
    PropertyPathExtension::SetValueDirect(object, "mSpeed", 2.5);
    EXPECT_EQ(object->mSpeed, 2.5f);
    // None of the next four writes may take effect: a text for a number, a name in the wrong case,
    // an index on a plain field and a null object. Each number differs from 2.5, so one that
    // slipped through would show.
    PropertyPathExtension::SetValueDirect(object, "mSpeed", "fast");
    PropertyPathExtension::SetValueDirect(object, "mspeed", 7.0);
    PropertyPathExtension::SetValueDirect(object, "mSpeed", 8.0, {nlohmann::json(1)});
    PropertyPathExtension::SetValueDirect(nullptr, "mSpeed", 8.0);
    EXPECT_EQ(object->mSpeed, 2.5f);
}

class RouteTest : public ::testing::Test {
protected:
    RouteTest() { PropertyPathExtension::ResetCache(); }
    ~RouteTest() override { PropertyPathExtension::ResetCache(); }
};

TEST_F(RouteTest, EditorPathsBecomeDottedRoutes) {
    const std::pair<const char*, const char*> cases[] = {
        {"items.Array.data[3]", "items.3"},
        {"levels.Array.data[0].doors.Array.data[12].name", "levels.0.doors.12.name"},
        {"plain", "plain"},
    };
    for (const auto& [path, route] : cases) EXPECT_EQ(PropertyPathExtension::ToRoute(path).ToString(), route);
    // The same address means that the second call returned the stored route and did not build
    // another.
    EXPECT_EQ(&PropertyPathExtension::ToRoute("items.Array.data[3]"),
              &PropertyPathExtension::ToRoute("items.Array.data[3]"));
}

TEST_F(RouteTest, APathThatMakesNoRouteFailsEachTime) {
    // Asked twice on purpose: the failed first call must not leave an entry that the second would
    // return.
    EXPECT_THROW(PropertyPathExtension::ToRoute("items.Array.data[x-1]"), Nodus::Exception);
    EXPECT_THROW(PropertyPathExtension::ToRoute("items.Array.data[x-1]"), Nodus::Exception);
    EXPECT_THROW(PropertyPathExtension::ToRoute(""), Nodus::Exception);
}

TEST_F(RouteTest, ThreadsShareOneRoutePerPath) {
    // Sized before the threads start, so each thread writes its own slot without a lock and the
    // vector never moves.
    std::vector<const Nodus::Route*> seen(8, nullptr);
    // Each thread waits until all eight have started, so that their first calls meet on an empty
    // cache.
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < static_cast<int>(seen.size())) std::this_thread::yield();
            for (int k = 0; k < 50; ++k)
                PropertyPathExtension::ToRoute("list.Array.data[" + std::to_string(k) + "]");
            // The address is taken after this thread has asked for all 50 paths, and it is
            // compared after every thread has ended, so a route must keep its place while the
            // cache grows.
            seen[i] = &PropertyPathExtension::ToRoute("list.Array.data[7]");
        });
    for (auto& t : threads) t.join();
    for (const Nodus::Route* r : seen) EXPECT_EQ(r, seen[0]);
    EXPECT_EQ(seen[0]->ToString(), "list.7");
}

} // namespace
} // namespace Assets::Scripts::Common::Shared
