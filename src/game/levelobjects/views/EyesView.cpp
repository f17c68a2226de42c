/*
 * Shows a mob's look as a named clip and turns its eyes towards the hero. A look event picks the
 * clip and may set or clear the target; each update while enabled then works out one eye and one
 * eyeball rotation in the view's own space and applies them to all pairs. With no target the eyes
 * face the view's local back. The field traits at the top let those pairs be written, read and
 * copied as content.
 */
#include "game/levelobjects/views/EyesView.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/IEyesOwner.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <array>
#include <cmath>

namespace Host {

// An eye as content writes it: {"Eye": transform, "EyeBall": transform}.
template <> struct FieldTraits<Assets::Scripts::LevelObjects::Views::EyeInfo> {
    using Info = Assets::Scripts::LevelObjects::Views::EyeInfo;

    static std::string TypeName() { return "EyeInfo"; }
    static nlohmann::json ToJson(const Info& info, References& r) {
        return {{"Eye", FieldTraits<Transform*>::ToJson(info.Eye, r)},
                {"EyeBall", FieldTraits<Transform*>::ToJson(info.EyeBall, r)}};
    }
    // Keys may come in any order, and an absent one leaves that member at its default; an unknown
    // key throws, so a misspelt name is not passed over silently.
    static Info FromJson(const nlohmann::json& j, References& r) {
        if (!j.is_object()) throw std::invalid_argument("expected an object of Eye and EyeBall");
        Info info;
        for (const auto& item : j.items()) {
            if (item.key() == "Eye")
                info.Eye = FieldTraits<Transform*>::FromJson(item.value(), r);
            else if (item.key() == "EyeBall")
                info.EyeBall = FieldTraits<Transform*>::FromJson(item.value(), r);
            else
                throw std::invalid_argument("unknown field '" + item.key() + "'");
        }
        return info;
    }
    // Both transforms go through the reference-aware copy instead of being taken over as raw
    // pointers.
    static Info Copy(const Info& info, References& r) {
        return {FieldTraits<Transform*>::Copy(info.Eye, r), FieldTraits<Transform*>::Copy(info.EyeBall, r)};
    }
};

} // namespace Host

namespace Assets::Scripts::LevelObjects::Views {

using Models::Mobs::LookState;

namespace EyesViewParts {

constexpr Host::Vector3 Back{0.0f, 0.0f, -1.0f};

// A vector too short to have a direction becomes zero, which avoids dividing by almost nothing.
// LookRotations then adds Back to it, so a target right at the view's origin gives the rest
// direction.
Host::Vector3 Normalized(const Host::Vector3& v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Host::Vector3::zero();
}

// The spherical blend of two unit vectors; the two never lie opposite here.
Host::Vector3 Slerp(const Host::Vector3& from, const Host::Vector3& to, float t) {
    // Degrees to radians, for std::sin.
    const float theta = Host::Vector3::Angle(from, to) * 0.017453292f;
    const float sine = std::sin(theta);
    // Nearly equal directions would divide by almost zero below. At 90 degrees apart and t = 0.5
    // both weights are about 0.707, which keeps the result at unit length.
    if (sine <= 0.00001f) return to;
    return (from * std::sin((1.0f - t) * theta) + to * std::sin(t * theta)) / sine;
}

// A direction turned further than the limit from back is blended from back by limit / 180 of the way.
Host::Vector3 Limited(const Host::Vector3& direction, float limit) {
    const double lengths = static_cast<double>(direction.magnitude()) * static_cast<double>(Back.magnitude());
    // A zero direction has no angle to measure and is handed back unchanged. With a limit of 30, a
    // direction 90 degrees from back is blended by 30 / 180, a sixth of the way, and ends 15
    // degrees from back.
    if (lengths < 1e-15 || Host::Vector3::Angle(direction, Back) <= limit) return direction;
    return Slerp(Back, direction, limit / 180.0f);
}

} // namespace EyesViewParts

// The table is indexed by the numeric value of the look, so its order must follow the enum. A
// value past the end, or a negative one turned huge by the cast, gives an empty name. The views
// point at literals, so mPlayedClip can keep one.
std::string_view EyesView::ClipName(LookState look) {
    static constexpr std::array<std::string_view, 7> clips{"eyes_idle", "eyes_close", "eyes_idle", "eyes_angry",
                                                           "eyes_lost", "eyes_stun",  "eyes_idle"};
    const auto index = static_cast<std::size_t>(look);
    return index < clips.size() ? clips[index] : std::string_view();
}

void EyesView::OnManagedEnable() {
    mLookChanged.Reset();
    mLive = true;
    if (Model != nullptr)
        mLookChanged = Model->OnLookChanged.Subscribe([this](LookState look) { Model_OnLookChanged(look); });
}

void EyesView::OnManagedDisable() {
    mLookChanged.Reset();
    mLive = false;
}

void EyesView::Model_OnLookChanged(LookState look) {
    // Any missing link between the owner and the hero leaves no target. Looks other than Angry and
    // Idle keep the target, so eyes that go from angry to lost still follow the hero.
    if (look == LookState::Angry) {
        Models::Mobs::IEyesOwner* owner = Model != nullptr ? Model->Owner() : nullptr;
        Models::Common::Model* model = owner != nullptr ? owner->GetModel() : nullptr;
        Core::Gameplay::LevelWorld* world = model != nullptr ? model->World() : nullptr;
        Models::HeroMisc::HeroModel* hero = world != nullptr ? world->Hero() : nullptr;
        mTarget = hero != nullptr ? &hero->sceneObject() : nullptr;
    } else if (look == LookState::Idle) {
        mTarget = nullptr;
    }
    mLook = look;
    mLookShown = true;
    const std::string_view clip = ClipName(look);
    // The look is recorded above whether or not a clip starts; the clip name is kept only when
    // Play reports success.
    mPlayedClip = Animation != nullptr && Animation->Play(clip) ? clip : std::string_view();
}

void EyesView::Update() {
    if (mLive) Look();
}

// Adding Back pulls the gaze towards rest, twice as strongly for the eye, so the eyeball turns
// further. For a target straight to the side, n = (1, 0, 0), the eye turns about 27 degrees from
// back and the eyeball 45, before the limits apply.
void EyesView::LookRotations(const Host::Vector3* localTarget, Host::Quaternion& eye, Host::Quaternion& eyeBall) {
    using namespace EyesViewParts;
    const Host::Vector3 n = Normalized(localTarget != nullptr ? *localTarget : Back);
    const Host::Vector3 e = Limited(Normalized(n + Back * 2.0f), EyeMaxRotationAngle);
    const Host::Vector3 b = Limited(Normalized(n + Back), EyeBallMaxRotationAngle);
    eye = Host::Quaternion::LookRotation(e);
    eyeBall = Host::Quaternion::LookRotation(b);
}

void EyesView::Look() {
    if (const Host::SceneObject* target = mTarget.get()) {
        // Taken into local space so that the limits are measured from the view's own back, however
        // the mob is turned. Only the direction matters, as the length is normalized away.
        const Host::Vector3 local = transform().InverseTransformPoint(target->transform().position());
        LookRotations(&local, mEyeRotation, mEyeBallRotation);
    } else {
        LookRotations(nullptr, mEyeRotation, mEyeBallRotation);
    }
    // Brings the local rotations back to world space. They are worked out once from the view's
    // position, so all eyes look in parallel.
    const Host::Quaternion own = transform().rotation();
    for (const EyeInfo& info : EyeInfos) {
        // The eye goes first: were its ball a child of it, turning the eye afterwards would carry
        // the ball along.
        if (info.Eye != nullptr) info.Eye->SetRotation(own * mEyeRotation);
        if (info.EyeBall != nullptr) info.EyeBall->SetRotation(own * mEyeBallRotation);
    }
}

// EyeInfos relies on the field traits specialized above, which must stay ahead of this use.
void EyesView::Declare(ClassTable& table) {
    table.Class<EyesView>("EyesView")
        .Field("Model", &EyesView::Model)
        .Field("Animation", &EyesView::Animation)
        .Field("EyeInfos", &EyesView::EyeInfos);
}

} // namespace Assets::Scripts::LevelObjects::Views
