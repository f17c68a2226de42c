#include "support/HostFixture.h"
#include "support/SampleTypes.h"

#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/content/References.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace HostTests {

// A value kind of a component's own, with a content form but no direct copy.
struct Stamp {
    int value = 0;
};

} // namespace HostTests

namespace Host {

// Only the JSON conversions are supplied, which leaves the field without a direct copy. The
// specialization has to stand before AllKinds::Declare, whose registration of mStamp makes use of
// it.
template <> struct FieldTraits<HostTests::Stamp> {
    static std::string TypeName() { return "Stamp"; }
    static nlohmann::json ToJson(const HostTests::Stamp& v, References&) { return {{"stamp", v.value}}; }
    static HostTests::Stamp FromJson(const nlohmann::json& j, References&) { return {j.at("stamp").get<int>()}; }
};

} // namespace Host

namespace HostTests {
namespace {

using Host::SceneObject;

// A signed type with a negative value shows up a conversion that loses the sign: -7 read as
// unsigned 16 bits would be 65529.
enum class Mode : std::int16_t { First = 1, Last = -7 };

// A field of every kind the host converts, and one of the component's own.
class AllKinds : public Host::SceneComponent {
public:
    bool mOn = false;
    std::int64_t mBig = 0;
    std::uint8_t mSmall = 0;
    float mRate = 0.0f;
    double mPrecise = 0.0;
    std::string mText;
    Mode mMode = Mode::First;
    Host::Vector2 mFlat;
    Host::Vector3 mOffset;
    Host::Quaternion mTurn;
    Host::Color mTint;
    Host::Rect mArea;
    SceneObject* mObject = nullptr;
    Host::Transform* mPlace = nullptr;
    SampleMarker* mMarker = nullptr;
    IMarked* mMarked = nullptr;
    Host::Ref<SampleMarker> mWatched;
    Host::TextAsset* mNotes = nullptr;
    std::vector<int> mWeights;
    std::vector<SampleMarker*> mMarkers;
    Stamp mStamp;
    // Stored as set, refused below 0 when set through the property.
    int mCount = 0;
    int Count() const { return mCount; }
    // Clamps to 0, so a value below that can get into mCount only by direct assignment, which the
    // test uses.
    void SetCount(int count) { mCount = count < 0 ? 0 : count; }

    static void Declare(Host::ClassTable& table) {
        // Fields are registered by member pointer, but Count by getter and setter, so copying it
        // runs the clamp. The test picks out "mStamp" and "Count" by these strings.
        table.Class<AllKinds>("AllKinds")
            .Field("mOn", &AllKinds::mOn)
            .Field("mBig", &AllKinds::mBig)
            .Field("mSmall", &AllKinds::mSmall)
            .Field("mRate", &AllKinds::mRate)
            .Field("mPrecise", &AllKinds::mPrecise)
            .Field("mText", &AllKinds::mText)
            .Field("mMode", &AllKinds::mMode)
            .Field("mFlat", &AllKinds::mFlat)
            .Field("mOffset", &AllKinds::mOffset)
            .Field("mTurn", &AllKinds::mTurn)
            .Field("mTint", &AllKinds::mTint)
            .Field("mArea", &AllKinds::mArea)
            .Field("mObject", &AllKinds::mObject)
            .Field("mPlace", &AllKinds::mPlace)
            .Field("mMarker", &AllKinds::mMarker)
            .Field("mMarked", &AllKinds::mMarked)
            .Field("mWatched", &AllKinds::mWatched)
            .Field("mNotes", &AllKinds::mNotes)
            .Field("mWeights", &AllKinds::mWeights)
            .Field("mMarkers", &AllKinds::mMarkers)
            .Field("mStamp", &AllKinds::mStamp)
            .Property("Count", &AllKinds::Count, &AllKinds::SetCount);
    }
};

// Maps some originals onto stand-ins, as a copy maps what lies in the copied tree; writes every reference
// as its index in a table, the same index for the same target.
class MappedReferences final : public Host::References {
public:
    std::map<const Host::Object*, Host::Object*> mapped;

    // A first target gives {"ref": 0}, a different one {"ref": 1}, and the first again {"ref": 0}.
    // Equal targets must give equal JSON, because the tests compare fields in that form. Null
    // stays JSON null and takes no index.
    nlohmann::json Write(const Host::Object* target) override {
        if (target == nullptr) return nullptr;
        const auto known = std::find(mWritten.begin(), mWritten.end(), target);
        if (known != mWritten.end()) return {{"ref", known - mWritten.begin()}};
        mWritten.push_back(target);
        return {{"ref", mWritten.size() - 1}};
    }
    // The swap happens on reading, so the JSON still names the original. An index that was never
    // issued makes at() throw.
    Host::Object* Read(const nlohmann::json& descriptor) override {
        if (descriptor.is_null()) return nullptr;
        const Host::Object* target = mWritten.at(descriptor.at("ref").get<std::size_t>());
        const auto it = mapped.find(target);
        return it != mapped.end() ? it->second : const_cast<Host::Object*>(target);
    }

private:
    // Entries are only ever appended, so an index stays valid for the life of the object.
    std::vector<const Host::Object*> mWritten;
};

class FieldCopyTest : public HostTest {
protected:
    FieldCopyTest() {
        DeclareSampleTypes(engine.classes());
        AllKinds::Declare(engine.classes());
    }
};

// The direct copy of every field gives what setting the field from its content form gives, references
// mapped alike; only the field of a kind without a direct copy has none.
TEST_F(FieldCopyTest, ADirectCopyGivesWhatTheContentFormGives) {
    SceneObject* inside = SceneObject::Create("Inside");
    SceneObject* insideCopy = SceneObject::Create("InsideCopy");
    SceneObject* outside = SceneObject::Create("Outside");
    auto* marker = inside->AddComponent<SampleMarker>();
    auto* markerCopy = insideCopy->AddComponent<SampleMarker>();
    auto* other = outside->AddComponent<SampleMarker>();
    Host::TextAsset notes("notes");

    // The component is on no object; reading and setting its fields doesn't need one.
    AllKinds original;
    original.mOn = true;
    // This is -1099511627776, beyond 32 bits, so narrowing on either route would show.
    original.mBig = -(std::int64_t{1} << 40);
    // Above 127, so it would turn negative if handled as a signed byte.
    original.mSmall = 200;
    original.mRate = -2.75f;
    original.mPrecise = 1.0 / 3.0;
    original.mText = "a text longer than the short string buffer";
    original.mMode = Mode::Last;
    original.mFlat = {1.5f, -2.0f};
    original.mOffset = {0.25f, 8.0f, -3.0f};
    // Not of unit length: both ways normalize it.
    original.mTurn = Host::Quaternion(0.0f, 0.0f, 2.0f, 2.0f);
    original.mTint = {0.1f, 0.2f, 0.3f, 0.4f};
    original.mArea = {1.0f, 2.0f, 3.0f, 4.0f};
    original.mObject = inside;
    original.mPlace = &outside->transform();
    original.mMarker = marker;
    original.mMarked = other;
    original.mWatched = marker;
    original.mNotes = &notes;
    original.mWeights = {4, -5, 6};
    // The null in the middle must keep its place; dropping it would shift the last marker.
    original.mMarkers = {marker, nullptr, other};
    original.mStamp = {42};
    // Set past the setter on purpose, so that a copy which skips the clamp can be told from one
    // that runs it.
    original.mCount = -3;

    MappedReferences references;
    references.mapped = {{inside, insideCopy}, {marker, markerCopy}};
    const Host::ClassInfo* type = engine.classes().Of<AllKinds>();
    ASSERT_NE(type, nullptr);
    // Holds the default values. Comparing against it shows that a copy really changed the field,
    // since two routes that both did nothing would agree.
    const AllKinds fresh;
    for (const Host::FieldInfo* field : type->AllFields()) {
        SCOPED_TRACE(field->name);
        AllKinds direct;
        AllKinds throughContent;
        field->set(throughContent, field->get(original, references), references);
        if (field->name == "mStamp") {
            EXPECT_FALSE(field->copy);
            continue;
        }
        ASSERT_TRUE(field->copy);
        field->copy(original, direct, references);
        // The fields have different types, so they are compared through their JSON form.
        EXPECT_EQ(field->get(direct, references), field->get(throughContent, references));
        // Count is left out because -3 arrives as 0, which is also its default.
        if (field->name != "Count") {
            EXPECT_NE(field->get(direct, references), field->get(fresh, references));
        }
    }
    // The loop above only compares the routes with each other, so here the copied pointers are
    // checked against the exact targets expected.
    AllKinds direct;
    for (const Host::FieldInfo* field : type->AllFields())
        if (field->copy) field->copy(original, direct, references);
    EXPECT_EQ(direct.mObject, insideCopy);
    EXPECT_EQ(direct.mPlace, &outside->transform());
    EXPECT_EQ(direct.mMarker, markerCopy);
    EXPECT_EQ(direct.mMarked, other);
    EXPECT_EQ(direct.mWatched.get(), markerCopy);
    EXPECT_EQ(direct.mMarkers, (std::vector<SampleMarker*>{markerCopy, nullptr, other}));
    EXPECT_EQ(direct.mCount, 0);
    // The turn (0, 0, 2, 2) has length sqrt(8), so its z becomes 2 / sqrt(8), which is sqrt(0.5).
    EXPECT_FLOAT_EQ(direct.mTurn.z, std::sqrt(0.5f));
}

// Instancing copies both kinds of field: the direct ones and, through its content form, the other.
TEST_F(FieldCopyTest, AnInstanceCopiesFieldsWithAndWithoutADirectCopy) {
    SceneObject templateRoot("Shot");
    auto* kinds = templateRoot.AddComponent<AllKinds>();
    auto* marker = templateRoot.AddComponent<SampleMarker>();
    kinds->mText = "kept";
    kinds->mStamp = {7};
    // The marker sits on the copied object itself, so the copy must point at its own marker, not
    // at this one.
    kinds->mMarker = marker;
    SceneObject* copy = Host::Instantiate(templateRoot);
    auto* copied = copy->GetComponent<AllKinds>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->name(), "Shot(Clone)");
    EXPECT_EQ(copied->mText, "kept");
    EXPECT_EQ(copied->mStamp.value, 7);
    EXPECT_EQ(copied->mMarker, copy->GetComponent<SampleMarker>());
}

} // namespace
} // namespace HostTests
