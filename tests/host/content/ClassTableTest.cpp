/*
 * Exercises the class table, which describes C++ types by name with their base, fields, marks and
 * further named members, and uses that to create, cast, read and write objects. Small types made
 * for the tests are declared in the engine's table by fixtures, a base before the classes declared
 * on it, since an undeclared base makes the declaration fail. The tests then go from an object or
 * a name to its class and on up the base chain. Two things recur: what belongs to a class itself
 * against what it gets from its bases, and what a refused call leaves behind.
 */
#include "support/HostFixture.h"
#include "support/SampleTypes.h"

#include "host/content/ClassTableFields.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HostTests {
namespace {

using Host::ClassInfo;
using Host::ClassTable;
using json = nlohmann::json;

class Base : public Host::SceneComponent {
public:
    float mRate = 1.5f;
    // Static, so a fixture can declare the type without having an object of it. Only the members
    // named here can be reached through the table.
    static void Declare(ClassTable& table) {
        table.Class<Base>("Base").Field("mRate", &Base::mRate).Mark("Tool");
    }
};

class Derived : public Base {
public:
    std::uint8_t mSmall = 0;
    Host::Vector3 mOffset;
    Host::Color mTint;
    bool mOn = false;
    static void Declare(ClassTable& table) {
        // The second template argument records the base, through which mRate is reached. Tool is
        // declared again although Base has it, because HasMark looks only at a class's own marks.
        table.Class<Derived, Base>("Derived")
            .Field("mSmall", &Derived::mSmall)
            .Field("mOffset", &Derived::mOffset)
            .Field("mTint", &Derived::mTint)
            .Field("mOn", &Derived::mOn)
            .Mark("Tool")
            .Mark("Heavy");
    }
};

// Can be declared but not created: with a pure virtual method there is no way to construct it, so
// its entry reports canCreate as false and Create throws.
class Abstract : public Host::SceneComponent {
public:
    virtual void Act() = 0;
};

// A kind of named member that a layer above the host adds to the table, with its own builder.
struct Tag final : Host::ClassMember {
    std::string value;
};

// Passes itself to its base as a template argument, so that inherited calls such as Field return a
// TagBuilder and not the base. That is what lets Field and Tag calls be mixed in one chain.
template <class T> class TagBuilder final : public Host::ClassBuilderBase<T, TagBuilder<T>> {
public:
    TagBuilder& Tag(std::string_view name, std::string value) {
        // The struct's full name is needed because inside this class the plain name Tag means the
        // method.
        auto tag = std::make_unique<HostTests::Tag>();
        // Set before the tag is handed over, since the table holds it as const from then on.
        tag->value = std::move(value);
        // Ownership passes to the class entry. A false result means this class already has a tag
        // of that name; the same name on a base class, or on a field, is no conflict.
        if (!this->AddMember(name, std::unique_ptr<const HostTests::Tag>(std::move(tag))))
            throw std::invalid_argument("tag declared twice");
        return *this;
    }

private:
    // The constructor is private, so a builder cannot be made apart from a declaration; the table
    // needs this friendship to make one.
    friend class Host::ClassTable;
    explicit TagBuilder(Host::ClassInfo& info) : Host::ClassBuilderBase<T, TagBuilder<T>>(info) {}
};

class Lower : public Host::SceneComponent {
public:
    float mWeight = 0.0f;
    float mSpeed = 0.0f;
};

// Has a speed of its own beside the inherited one. The chain fixture declares it under the
// inherited field's name, so two different floats compete for the name mSpeed.
class Upper : public Lower {
public:
    float mOwnSpeed = 0.0f;
};

// Declares nothing of its own.
class Quiet final : public Upper {};

// Left undeclared by the fixtures, so its objects count as the nearest declared class,
// SceneComponent.
class Unrelated final : public Host::SceneComponent {
public:
    std::string mName;
};

class ClassTableTest : public HostTest {
protected:
    ClassTableTest() {
        // Base goes first because Derived names it as its base.
        Base::Declare(engine.classes());
        Derived::Declare(engine.classes());
        DeclareSampleTypes(engine.classes());
        engine.classes().Class<Abstract>("Abstract");
    }
    ClassTable& types() { return engine.classes(); }
};

TEST_F(ClassTableTest, TypesAreFoundByNameAndByCppTypeWithTheirBaseChain) {
    const ClassInfo* derived = types().Find("Derived");
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(types().Of<Derived>(), derived);
    EXPECT_EQ(derived->base(), types().Find("Base"));
    EXPECT_EQ(types().Find("Base")->base(), types().Find("SceneComponent"));
    EXPECT_TRUE(derived->IsA(*types().Find("SceneComponent")));
    EXPECT_FALSE(types().Find("Base")->IsA(*derived));
    EXPECT_EQ(types().Find("TextAsset")->kind(), Host::ClassKind::Asset);

    std::vector<std::string> names;
    // Base fields come before derived ones, and each class keeps its order of declaration. The
    // type names are the table's own words, such as uint8 for std::uint8_t.
    for (const Host::FieldInfo* f : derived->AllFields()) names.push_back(f->name + ":" + f->type);
    EXPECT_EQ(names, (std::vector<std::string>{"mRate:float", "mSmall:uint8", "mOffset:Vector3",
                                               "mTint:Color", "mOn:bool"}));

    std::vector<std::string> tools;
    for (const ClassInfo* t : types().WithMark("Tool")) tools.push_back(t->name());
    EXPECT_EQ(tools, (std::vector<std::string>{"Base", "Derived"}));
    EXPECT_TRUE(derived->HasMark("Heavy"));

    // The caller owns the result. It is created from the entry alone and belongs to no scene
    // object.
    auto made = derived->Create();
    EXPECT_NE(dynamic_cast<Derived*>(made.get()), nullptr);
    EXPECT_TRUE(types().Find("Base")->IsInstance(*made));
    EXPECT_FALSE(types().Find("Abstract")->canCreate());
    EXPECT_THROW(types().Find("Abstract")->Create(), std::logic_error);
    // A C++ type has one entry, so Base cannot be declared again under a second name. The next
    // line breaks that rule too, as the host has already declared TextAsset, and it also asks for
    // a name that is taken.
    EXPECT_THROW(types().Class<Base>("Base2"), std::invalid_argument);
    EXPECT_THROW(types().Class<Host::TextAsset>("Derived"), std::invalid_argument);
}

class IKnob {
public:
    virtual ~IKnob() = default;
    virtual int Turn() const = 0;
};
class ISwitch {
public:
    virtual ~ISwitch() = default;
    // The data member gives this interface a size of its own, which moves what follows it in a
    // class.
    int flips = 0;
};
// The interfaces lie at other places in each class, so a cast moves the pointer by a different offset.
class KnobFirst : public IKnob, public Host::SceneComponent {
public:
    int Turn() const override { return 1; }
};
// IKnob comes last here, so it lies behind the SceneComponent part and reaching it means moving
// the pointer forward. In KnobFirst the same cast goes another way.
class SwitchThenKnob : public ISwitch, public Host::SceneComponent, public IKnob {
public:
    int Turn() const override { return 2; }
};

// The class table's casts give what dynamic_cast gives, for each dynamic type on its own, at the first cast
// and at those after it.
TEST_F(ClassTableTest, CastsFindTheInterfacesOfEachDynamicType) {
    std::vector<std::unique_ptr<Host::SceneComponent>> objects;
    // Two objects of each type, so the second round repeats casts already made for a type but at
    // other addresses. Remembering the resulting pointer per type, instead of the offset or the
    // failure, would return the wrong object.
    for (int i = 0; i < 2; ++i) {
        objects.push_back(std::make_unique<KnobFirst>());
        objects.push_back(std::make_unique<SwitchThenKnob>());
        objects.push_back(std::make_unique<Derived>());
        objects.push_back(std::make_unique<Base>());
    }
    // The second pass asks about the very same objects again, so a remembered answer is compared
    // with dynamic_cast as well as a fresh one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects) {
            Host::SceneComponent& component = *object;
            // Covers the const form of the cast, starting from the root type Object.
            const Host::Object& constant = component;
            EXPECT_EQ(types().As<IKnob>(component), dynamic_cast<IKnob*>(&component));
            EXPECT_EQ(types().As<ISwitch>(component), dynamic_cast<ISwitch*>(&component));
            EXPECT_EQ(types().As<Base>(component), dynamic_cast<Base*>(&component));
            EXPECT_EQ(types().As<Derived>(constant), dynamic_cast<const Derived*>(&constant));
        }
    }
    // Index 1 is the first SwitchThenKnob. Calling through the pointer shows that it points at a
    // real IKnob part, and the next line that this part lies at another address than the
    // component.
    EXPECT_EQ(types().As<IKnob>(*objects[1])->Turn(), 2);
    EXPECT_NE(static_cast<void*>(types().As<IKnob>(*objects[1])), static_cast<void*>(objects[1].get()));
    EXPECT_EQ(types().As<IKnob>(*objects[2]), nullptr);
}

// A mark holds for the class that declares it and for every class declared on it, however deep; an object of
// an undeclared C++ type is marked as its nearest declared class is.
TEST_F(ClassTableTest, AnObjectIsMarkedByItsClassOrADeclaredBase) {
    // The types are local to the test, so they cannot have been declared by any fixture. Plain has
    // no mark of its own, Undeclared never enters the table, and Stray is not even a component.
    class Plain : public Derived {};
    class Declared : public Plain {};
    class Unmarked : public Host::SceneComponent {};
    types().Class<Plain, Derived>("Plain");
    // Needs Plain in the table already. Light is its own mark, while Tool and Heavy come to it
    // from two classes up.
    types().Class<Declared, Plain>("Declared").Mark("Light");
    types().Class<Unmarked>("Unmarked");
    class Undeclared : public Declared {};
    class Stray : public Host::Object {};

    Host::SceneObject* holder = Host::SceneObject::Create("Marks");
    const Host::Object* base = holder->AddComponent<Base>();
    const Host::Object* plain = holder->AddComponent<Plain>();
    const Host::Object* declared = holder->AddComponent<Declared>();
    const Host::Object* undeclared = holder->AddComponent<Undeclared>();
    const Host::Object* unmarked = holder->AddComponent<Unmarked>();
    Stray stray;
    struct Case {
        const char* name;
        const Host::Object* object;
        bool tool;
        bool heavy;
        bool light;
    };
    // The columns are Tool, Heavy and Light. Base carries only Tool and Derived adds Heavy, so
    // each class from Plain down has both; Light begins at Declared.
    const Case cases[] = {
        {"the class declaring it", base, true, false, false},
        {"a class declared on a marked one", plain, true, true, false},
        {"a class with a mark of its own two classes down", declared, true, true, true},
        {"an undeclared C++ type of a marked class", undeclared, true, true, true},
        {"a class with no mark anywhere up its chain", unmarked, false, false, false},
        {"an object of no declared class", &stray, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(types().IsMarked(*c.object, "Tool"), c.tool);
        EXPECT_EQ(types().IsMarked(*c.object, "Heavy"), c.heavy);
        EXPECT_EQ(types().IsMarked(*c.object, "Light"), c.light);
        EXPECT_FALSE(types().IsMarked(*c.object, ""));
    }
    // IsMarked climbs the base chain from an object, while HasMark on a class entry does not. Code
    // that swaps one for the other changes its answer for a class like Plain.
    EXPECT_FALSE(types().Find("Plain")->HasMark("Tool")) << "a mark is the declaring class's own";
}

TEST_F(ClassTableTest, FieldsAreReadAndWrittenByName) {
    auto* d = Host::SceneObject::Create("D")->AddComponent<Derived>();
    types().SetField(*d, "mRate", 0.25);
    // 255 is the largest value the 8-bit field holds; 256 is refused in the next test.
    types().SetField(*d, "mSmall", 255);
    types().SetField(*d, "mOffset", json::array({1, 2.5, -3}));
    // Three numbers are enough for a colour and alpha becomes 1. Reading it back always gives four
    // here, so the value written and the value read differ in form.
    types().SetField(*d, "mTint", json::array({0.5, 0.25, 1}));
    types().SetField(*d, "mOn", true);
    EXPECT_EQ(d->mRate, 0.25f);
    EXPECT_EQ(d->mSmall, 255);
    EXPECT_EQ(d->mOffset, Host::Vector3(1, 2.5f, -3));
    EXPECT_EQ(d->mTint, Host::Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(types().GetField(*d, "mOffset"), json::parse("[1.0, 2.5, -3.0]"));
    EXPECT_EQ(types().GetField(*d, "mTint"), json::parse("[0.5, 0.25, 1.0, 1.0]"));

    auto* spawner = Host::SceneObject::Create("S")->AddComponent<SampleSpawner>();
    // A negative count comes back as 0, so writing by name does not simply store the number given.
    types().SetField(*spawner, "Count", -4);
    EXPECT_EQ(spawner->count(), 0);
    types().SetField(*spawner, "mWeights", json::array({1, 2}));
    EXPECT_EQ(types().GetField(*spawner, "mWeights"), json::array({1, 2}));
}

TEST_F(ClassTableTest, ValuesOfTheWrongKindOrRangeAreRefused) {
    auto* d = Host::SceneObject::Create("D")->AddComponent<Derived>();
    struct Case {
        const char* field;
        json value;
    };
    // Wrong in kind, not in size: a fraction for an integer, text for a number, a number for a
    // bool, and lists too short for a Vector3 or too long for a Color. Nothing is converted on the
    // way, not even the text "3".
    const Case invalid[] = {
        {"mSmall", 2.5},
        {"mSmall", "3"},
        {"mOn", 1},
        {"mRate", "fast"},
        {"mOffset", json::array({1, 2})},
        {"mTint", json::array({1, 2, 3, 4, 5})},
    };
    for (const Case& c : invalid)
        EXPECT_THROW(types().SetField(*d, c.field, c.value), std::invalid_argument) << c.field;
    // Right in kind but too large or too small, which gets a different exception. Neither
    // exception type derives from the other, so each check accepts only its own. 1e300 is a valid
    // double far beyond what a float holds.
    EXPECT_THROW(types().SetField(*d, "mSmall", 256), std::out_of_range);
    EXPECT_THROW(types().SetField(*d, "mSmall", -1), std::out_of_range);
    EXPECT_THROW(types().SetField(*d, "mRate", 1e300), std::out_of_range);
    EXPECT_THROW(types().SetField(*d, "mMissing", 1), std::invalid_argument);
    // Still the initial values: a refused write must leave the field as it was.
    EXPECT_EQ(d->mSmall, 0);
    EXPECT_EQ(d->mRate, 1.5f);
}

TEST_F(ClassTableTest, ReferenceFieldsReadAndWriteAsPathDescriptors) {
    Host::SceneObject* root = Host::SceneObject::Create("Root");
    Host::SceneObject* goal = Host::SceneObject::Create("Goal", &root->transform());
    // Two markers on one object, so that only an index can tell them apart.
    auto* first = goal->AddComponent<SampleMarker>();
    auto* second = goal->AddComponent<SampleMarker>();
    auto* spawner = root->AddComponent<SampleSpawner>();

    types().SetField(*spawner, "mTarget", {{"object", "Root/Goal"}});
    // The index counts from 0 among the object's components of the named type, so 1 is the second
    // marker.
    types().SetField(*spawner, "mSecondMarker",
                     {{"object", "Root/Goal"}, {"component", "HostSampleMarker"}, {"index", 1}});
    EXPECT_EQ(spawner->target(), goal);
    EXPECT_EQ(spawner->secondMarker(), second);
    // Reading gives the full form, with the scene's name added although the value written had
    // none.
    EXPECT_EQ(types().GetField(*spawner, "mSecondMarker"), json({{"scene", "Untitled"},
                                                                 {"object", "Root/Goal"},
                                                                 {"component", "HostSampleMarker"},
                                                                 {"index", 1}}));
    EXPECT_EQ(types().GetField(*spawner, "mGoalMarker"), json(nullptr));

    EXPECT_THROW(types().SetField(*spawner, "mTarget", {{"object", "Root/Nowhere"}}), std::invalid_argument);
    // An object named where a component is wanted gives its first component of the field's type.
    types().SetField(*spawner, "mGoalMarker", {{"object", "Root/Goal"}});
    EXPECT_EQ(spawner->goalMarker(), first);
    // The path is good, but Root has no marker to give. The next check names a component that Root
    // does have, yet of a type the field cannot hold. Both must throw and not store null.
    EXPECT_THROW(types().SetField(*spawner, "mGoalMarker", {{"object", "Root"}}), std::invalid_argument);
    EXPECT_THROW(
        types().SetField(*spawner, "mGoalMarker", {{"object", "Root"}, {"component", "HostSampleSpawner"}}),
        std::invalid_argument);
    // Null is a valid value that clears the reference, unlike a path that leads nowhere.
    types().SetField(*spawner, "mGoalMarker", nullptr);
    EXPECT_EQ(spawner->goalMarker(), nullptr);
}

class ClassTableChain : public HostTest {
protected:
    // Builds a conflict of each sort: Upper repeats the tag Colour, declares the name mSpeed for a
    // float of its own, and uses the name of Lower's field mWeight for a tag. Size is declared on
    // Lower only. The void stands for no named base, which gives SceneComponent.
    ClassTableChain() {
        engine.classes()
            .Class<Lower, void, TagBuilder>("Lower")
            .Field("mWeight", &Lower::mWeight)
            .Field("mSpeed", &Lower::mSpeed)
            .Tag("Colour", "grey")
            .Tag("Size", "small");
        engine.classes()
            .Class<Upper, Lower, TagBuilder>("Upper")
            .Tag("Colour", "red")
            .Field("mSpeed", &Upper::mOwnSpeed)
            .Tag("mWeight", "a tag, not the field");
    }
    ClassTable& classes() { return engine.classes(); }
};

// Fields and named members are found by one walk from the object's class towards the root: the most derived
// declaration of a name wins, a class that declares nothing offers what its nearest declared base offers, and
// each kind has names of its own.
TEST_F(ClassTableChain, NamesAreFoundUpTheBaseChainMostDerivedFirst) {
    Host::SceneObject* holder = Host::SceneObject::Create("Holder");
    auto* lower = holder->AddComponent<Lower>();
    auto* upper = holder->AddComponent<Upper>();
    auto* quiet = holder->AddComponent<Quiet>();
    // TypeOf wants an entry for exactly this C++ type, whereas ClassOf climbs to the nearest
    // declared class. Quiet has no entry, so the first gives null and the second Upper.
    EXPECT_EQ(classes().TypeOf(*quiet), nullptr);
    EXPECT_EQ(classes().ClassOf(*quiet), classes().Find("Upper"));
    EXPECT_EQ(classes().ClassOf(*holder->AddComponent<Unrelated>()), classes().Find("SceneComponent"));

    struct Case {
        Host::SceneComponent* object;
        const char* colour;
        // Points at the float that a write to mSpeed must reach for this object.
        float* speed;
    };
    const Case cases[] = {{lower, "grey", &lower->mSpeed},
                          {upper, "red", &upper->mOwnSpeed},
                          {quiet, "red", &quiet->mOwnSpeed}};
    for (const Case& c : cases) {
        const ClassInfo* type = classes().ClassOf(*c.object);
        ASSERT_NE(type, nullptr);
        ASSERT_NE(type->Find<Tag>("Colour"), nullptr) << type->name();
        EXPECT_EQ(type->Find<Tag>("Colour")->value, c.colour);
        EXPECT_EQ(type->Find<Tag>("Size")->value, "small");
        EXPECT_EQ(type->Find<Tag>("Weight"), nullptr);
        // Both names exist, but as the other kind of member: mSpeed is a field and Colour a tag. A
        // search for one kind never answers with the other.
        EXPECT_EQ(type->Find<Tag>("mSpeed"), nullptr);
        EXPECT_EQ(type->FindField("Colour"), nullptr);
        classes().SetField(*c.object, "mSpeed", 2.5);
        EXPECT_EQ(*c.speed, 2.5f) << type->name();
        // For upper and quiet the walk passes Upper's tag of the same name and has to go on to
        // Lower's field.
        classes().SetField(*c.object, "mWeight", 4);
    }
    // Lower's float is untouched: the name mSpeed ended at Upper's declaration and 2.5 went into
    // mOwnSpeed.
    EXPECT_EQ(quiet->mSpeed, 0.0f);
    EXPECT_EQ(quiet->mWeight, 4.0f);
    EXPECT_EQ(classes().Find("Upper")->Find<Tag>("mWeight")->value, "a tag, not the field");
    // Upper has one field of its own. AllFields gives three, Lower's two and Upper's, so a
    // repeated name is listed twice and a caller that wants the winning one must use a search by
    // name.
    EXPECT_EQ(classes().Find("Upper")->fields().size(), 1u);
    EXPECT_EQ(classes().Find("Upper")->AllFields().size(), 3u);
}

// A class declared later is found for objects whose class was looked up before, and its members with it.
TEST_F(ClassTableChain, ALaterDeclarationIsSeenByEarlierLookups) {
    auto* quiet = Host::SceneObject::Create("Quiet")->AddComponent<Quiet>();
    // Looked up before the declaration on purpose: an answer remembered for Quiet has to be
    // dropped when Quiet gets an entry.
    EXPECT_EQ(classes().ClassOf(*quiet)->Find<Tag>("Colour")->value, "red");
    classes().Class<Quiet, Upper, TagBuilder>("Quiet").Tag("Colour", "blue");
    EXPECT_EQ(classes().ClassOf(*quiet), classes().Find("Quiet"));
    EXPECT_EQ(classes().ClassOf(*quiet)->Find<Tag>("Colour")->value, "blue");
    // The new entry has no Size, so the walk goes on through Upper to Lower.
    EXPECT_EQ(classes().ClassOf(*quiet)->Find<Tag>("Size")->value, "small");
}

TEST_F(ClassTableChain, ADeclarationThatBreaksTheRulesFails) {
    // Kept in a lambda because the commas between the template arguments would split the call into
    // several arguments of the EXPECT_THROW macro.
    const auto tagTwice = [&] {
        classes().Class<Quiet, Upper, TagBuilder>("Quiet").Tag("Twice", "a").Tag("Twice", "b");
    };
    const auto fieldTwice = [&] {
        classes()
            .Class<Unrelated>("Unrelated")
            .Field("mName", &Unrelated::mName)
            .Field("mName", &Unrelated::mName);
    };
    EXPECT_THROW(tagTwice(), std::invalid_argument);
    EXPECT_THROW(fieldTwice(), std::invalid_argument);
    // The exception comes from the second Tag, after the class and its first tag were entered, and
    // nothing is taken back. The same holds for the repeated field.
    EXPECT_EQ(classes().Find("Quiet")->Find<Tag>("Twice")->value, "a");
    EXPECT_EQ(classes().Find("Unrelated")->fields().size(), 1u);
    // Here the class itself is refused, first because Upper already has an entry, then because the
    // name Lower is taken. Unlike a repeated member, this leaves no new entry and the existing one
    // unchanged.
    EXPECT_THROW(classes().Class<Upper>("Upper2"), std::invalid_argument);
    EXPECT_THROW(classes().Class<Abstract>("Lower"), std::invalid_argument);
    EXPECT_EQ(classes().Find("Lower")->base(), classes().Find("SceneComponent"));
    EXPECT_EQ(classes().Find("Upper2"), nullptr);
}

// The base named by a declaration must be declared first.
TEST(ClassTableBases, AnUndeclaredBaseFailsTheDeclaration) {
    // A table of its own, without an engine, so nothing but the host's own classes is declared
    // yet.
    ClassTable classes;
    const auto upperFirst = [&] { classes.Class<Upper, Lower>("Upper"); };
    EXPECT_THROW(upperFirst(), std::invalid_argument);
    // The failed attempt must not hold on to the name or the type, or the same declaration could
    // not succeed once Lower is there.
    EXPECT_EQ(classes.Find("Upper"), nullptr);
    classes.Class<Lower>("Lower");
    classes.Class<Upper, Lower>("Upper");
    EXPECT_EQ(classes.Find("Upper")->base(), classes.Find("Lower"));
    // The host's own classes are in every table.
    for (const char* name : {"SceneComponent", "Asset", "TextAsset", "Light", "Cubemap", "AnimationClip",
                             "Animation", "Text", "Canvas", "RectTransform"})
        EXPECT_NE(classes.Find(name), nullptr) << name;
}

} // namespace
} // namespace HostTests
