/*
 * Fires a beam whose aim trails the player, and lets animation events switch a koala's graph.
 * BeamStart creates the shot and places a separate aim object, UpdateMe draws that object towards
 * the player and turns the beam's owner to it, and BeamFinish ends the shot.
 */
#include "combat/bosses/koala_beam.h"

#include "combat/enemies/enemy_agent_controller.h"
#include "packages/beam/beam.h"
#include "packages/graph/behaviour_graph.h"

namespace vandrel {
namespace {

constexpr float kStartBehind = 5;

}  // namespace

void KoalaBeam::BeamStart() {
  BeamFinish();  // Or nothing could ever end a shot that is still running.
  target = PlayerTarget();
  if (!targetObj) targetObj = Object::Create("Beam Target Object");
  const BeamParameters& parameters = *object.Get<BeamParameters>();
  Wave.Instantiate({object.Position(), object.Rotation()}).Get<BeamWave>()->color = parameters.color;
  // The shot gets its own copy of the parameters, and that copy is where BeamFinish raises the end
  // flag.
  NowShot = Shot2.Instantiate({object.Position(), object.Rotation(), object}, [&](Object& shot) {
    shot.SetLocalScale(Vec3(parameters.scale));
    shot.GetOrAdd<BeamParameters>().CopyFrom(parameters);
  });
  isStarted = true;
  targetObj->SetPosition(target->Position() - target->Forward() * kStartBehind);
}

void KoalaBeam::BeamFinish() {
  if (const auto running = NowShot ? NowShot->Get<BeamParameters>() : nullptr) running->end = true;
  isStarted = false;
}

void KoalaBeam::UpdateMe() {
  if (!isStarted || !isLookDeer) return;
  // Closes a fraction of the remaining gap: at speed 1, a frame of 0.02 seconds covers 2 percent
  // of it.
  targetObj->SetPosition(Lerp(targetObj->Position(), target->Position(), Time::Delta() * speed));
  object.LookAt(targetObj->Position());
}

void KoalaBeam::OnDestroy() {
  // The aim object was created apart from this one, so it would otherwise be left in the scene.
  if (targetObj) targetObj->Destroy();
}

void YouKoala::LaserStart() { graph->GoTo("LaserStart"); }
void YouKoala::LaserFinish() { graph->GoTo("Idle"); }

void YouKoala::OnMessage(std::string_view method, std::string_view) {
  if (method == "LaserStart") LaserStart();
  if (method == "LaserFinish") LaserFinish();
}

}  // namespace vandrel
