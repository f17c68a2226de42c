#include "nodus/base/InterfaceCast.h"
#include "nodus/base/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Nodus::InterfaceCast;
using Nodus::Object;

struct IDanger {
    virtual ~IDanger() = default;
};
struct INpc {
    virtual ~INpc() = default;
};

// What a cast to INpc of the object under construction gave, seen from the base's constructor.
std::vector<const INpc*>& SeenWhileBuilt() {
    static std::vector<const INpc*> seen;
    return seen;
}

class Mob : public Object, public virtual IDanger {
public:
    Mob() { SeenWhileBuilt().push_back(InterfaceCast<const INpc>(static_cast<const Object*>(this))); }
    int Health = 3;
};
class Walker : public Mob, public virtual INpc {
public:
    double Speed = 1.5;
};
class Crate : public Object {};

// Two Object subobjects in one object: a cast from either reaches the same interface.
struct Left : Object {
    int Side = 1;
};
struct Right : Object, virtual INpc {
    int Side = 2;
};
struct Twin : Left, Right {};

// Many types of which every other one is dangerous, more than the cache holds.
template <int N> struct Kind : Object {};
template <int N>
requires(N % 2 == 0) struct Kind<N> : Object, virtual IDanger {
};

template <int... N> std::vector<std::unique_ptr<Object>> MakeKinds(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Object>> kinds;
    (kinds.push_back(std::make_unique<Kind<N>>()), ...);
    return kinds;
}

// Objects of several types, each asked again and again, give what dynamic_cast gives, in any order.
TEST(InterfaceCast, GivesWhatDynamicCastGives) {
    Walker walker;
    Mob mob;
    Crate crate;
    Twin twin;
    std::vector<Object*> objects{&walker, &mob, &crate, static_cast<Left*>(&twin),
                                 static_cast<Right*>(&twin)};
    std::vector<std::unique_ptr<Object>> kinds = MakeKinds(std::make_integer_sequence<int, 40>());
    for (auto& kind : kinds) objects.push_back(kind.get());
    for (int round = 0; round < 3; ++round) {
        for (Object* object : objects) {
            EXPECT_EQ(InterfaceCast<IDanger>(object), dynamic_cast<IDanger*>(object));
            EXPECT_EQ(InterfaceCast<INpc>(object), dynamic_cast<INpc*>(object));
            EXPECT_EQ(InterfaceCast<Left>(object), dynamic_cast<Left*>(object));
            const Object* constant = object;
            EXPECT_EQ(InterfaceCast<const IDanger>(constant), dynamic_cast<const IDanger*>(constant));
        }
    }
    EXPECT_EQ(InterfaceCast<INpc>(static_cast<Left*>(&twin)), static_cast<INpc*>(&twin));
    EXPECT_EQ(InterfaceCast<INpc>(static_cast<Right*>(&twin)), static_cast<INpc*>(&twin));
    EXPECT_EQ(InterfaceCast<Left>(static_cast<Right*>(&twin)), static_cast<Left*>(&twin));
    EXPECT_EQ(InterfaceCast<IDanger>(static_cast<Object*>(kinds[2].get())),
              static_cast<IDanger*>(static_cast<Kind<2>*>(kinds[2].get())));
    EXPECT_EQ(InterfaceCast<IDanger>(static_cast<Object*>(nullptr)), nullptr);
    // Reached through the cast, the object's own fields read right.
    EXPECT_EQ(dynamic_cast<Walker*>(InterfaceCast<INpc>(static_cast<Object*>(&walker)))->Speed, 1.5);
}

// While an object is being built it is only as far as the stage reached: a walker is no npc inside the mob's
// constructor, even right after a finished walker gave its npc.
TEST(InterfaceCast, AnObjectBeingBuiltIsWhatItIsSoFar) {
    Walker first;
    ASSERT_NE(InterfaceCast<const INpc>(static_cast<const Object*>(&first)), nullptr);
    SeenWhileBuilt().clear();
    Walker second;
    EXPECT_EQ(SeenWhileBuilt(), (std::vector<const INpc*>{nullptr}));
    EXPECT_EQ(InterfaceCast<const INpc>(static_cast<const Object*>(&second)),
              static_cast<const INpc*>(&second));
}

} // namespace
