/*
 * Turns, walks and holds the hero for scripted scenes, as routines the caller must run to their
 * end. Turning raises a start event, waits for the time the interaction part calculates and raises
 * an end event; walking only switches the strategy to manual movement and watches the distance.
 */
#include "game/effects/BubbleSpeakEffect.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/strategies/ManagedObjectBehaviorStrategyFlip.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/platform/Application.h"

// The hero's scripted motions and its side of the dialogs.
namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace {

// A missing engine counts as quitting, so a loop that asks this ends during shutdown.
bool Quitting() {
    Host::Engine* engine = Host::Engine::TryCurrent();
    return engine == nullptr || engine->application().isQuitting();
}

// A unit step towards the side faced: for a hero at x = 4, Yes gives a point at x = 3 and No one
// at x = 5.
Host::Vector3 Side(Nodus::Flip2 flip) {
    return flip == Nodus::Flip2::Yes ? Host::Vector3(-1.0f, 0.0f, 0.0f) : Host::Vector3::right();
}

} // namespace

Effects::BubbleSpeakEffect* HeroModel::GetSpeakEffect() {
    return View != nullptr ? View->SpeakEffect : nullptr;
}

Host::Routine HeroModel::MakeSomething(Common::SpeechActorActions, const void*) {
    co_await Host::NextFrame{};
}

Host::Routine HeroModel::WaitForLanding(float waitAfter) {
    // Without this test a hero already on the ground would still sit through waitAfter.
    if (!Freefall()) co_return;
    while (Freefall()) co_await Host::NextFrame{};
    co_await Host::WaitForSeconds{waitAfter};
}

Host::Routine HeroModel::MoveTo(Common::PositionedModel* destination, Nodus::Vector2f offset, float tolerance) {
    // The place may be destroyed while the walk waits between frames, so it is fetched again and
    // tested on each pass.
    Host::Ref<Common::PositionedModel> target(destination);
    Strategies::ManagedObjectBehaviorStrategyFlip* strategy = Strategy();
    if (strategy == nullptr) co_return;
    strategy->SetManualMove(true);
    strategy->StartMoving();
    while (!Quitting()) {
        Common::PositionedModel* place = target.get();
        if (place == nullptr || Strategy() == nullptr) break;
        const Nodus::Vector2f goal = place->Position() + offset;
        // The distance counts height too: with tolerance 0.5 and the goal at (10, 0), the walk
        // ends at (9.6, 0) but not at (9.6, 1).
        if ((Position() - goal).Length() < tolerance) break;
        co_await Host::NextFrame{};
    }
    if (Strategy() == nullptr) co_return;
    // Reached on arrival, on quitting and when the place is gone, so manual movement does not
    // outlast the loop.
    Strategy()->StopMoving();
    Strategy()->SetManualMove(false);
}

Host::Routine HeroModel::SetReversal(Nodus::Flip2 flip) {
    if (Orientation().Flip == flip) co_return;
    const Host::Vector3 point = transform().position() + Side(flip);
    OnStartFlip.Raise(point);
    co_await Host::WaitForSeconds{HeroInteraction::CalculateRotationTime(transform(), point)};
    // Listeners still read the old facing here, whereas in RotateTo it has already changed.
    OnEndFlip.Raise(point);
    SetOrientation(Nodus::Orientation2(Orientation().Rotation, flip));
}

Host::Routine HeroModel::RotateTo(Nodus::Flip2 flip) {
    const Host::Vector3 point = transform().position() + Side(flip);
    OnStartFlip.Raise(point);
    co_await Host::WaitForSeconds{HeroInteraction::CalculateRotationTime(transform(), point)};
    SetOrientation(Nodus::Orientation2(Orientation().Rotation, flip));
    OnEndFlip.Raise(point);
}

Host::Routine HeroModel::RotateTo(Host::Vector3 point) {
    OnStartRotate.Raise(point);
    co_await Host::WaitForSeconds{HeroInteraction::CalculateRotationTime(transform(), point)};
    OnEndRotate.Raise();
}

Host::Routine HeroModel::RotateTo(const Host::Transform* target) {
    if (target == nullptr) co_return;
    // The position is read once, so a target that moves during the turn is not followed.
    co_await RotateTo(target->position());
}

Nodus::Flip2 HeroModel::GetFlip(const Host::Vector3& position, const Host::Vector3& destination) {
    const Host::Vector3 direction = (destination - position).normalized();
    // Only the sign of x matters: from x = 2 to x = 5 gives No, while a point straight above gives
    // Yes.
    return Host::Vector3::Dot(direction, Host::Vector3::right()) > 0.0f ? Nodus::Flip2::No : Nodus::Flip2::Yes;
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
