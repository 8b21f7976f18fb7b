/*
 * Supplies cut-scene stages with figures, props and a cleared site. Both `AddActor` overloads
 * build a body on a child of the stage and pass it through `Place`, which sets its transform and
 * gives it the moves of `StageMoves`. `SetStage` moves the stage and attaches a `StageClearer`,
 * which hides nearby figures and bodies while the stage is enabled and shows them again
 * afterwards.
 */
#include "content/cut_scenes/cast.h"

#include "content/actors/rig/gait.h"
#include "engine/core/find.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

void AddHeld(AnimatorController& moves, const Skeleton& skeleton, const std::string& name, const Pose& pose,
             const Pose& swayed, float period) {
  // The first and last keys are the same pose, so the loop closes without a jump. A period of 1.6
  // puts the keys at 0, 0.8 and 1.6 seconds.
  moves.State(name, Share(PoseClip(skeleton, name, {{0, pose}, {period / 2, swayed}, {period, pose}}, Playback::Loop)));
}

AnimatorController StageMoves(const Skeleton& skeleton) {
  AnimatorController moves = Locomotion(skeleton);
  moves.State("Leap", Share(LeapClip(skeleton)));
  // Nobody holds quite still.
  const auto hold = [&](const std::string& name, const Pose& pose, Vec3 sway = {3, 0, 0}, float period = 1.6f) {
    AddHeld(moves, skeleton, name, pose, Pose(pose).Turn("Neck", sway), period);
  };

  // A short period turns the sway into a tremble: 0.2 seconds gives five shakes a second, against
  // one slow sway in 1.6 seconds by default.
  hold("Bellow", Pose().Turn("Neck", {-25, 0, 0}).Turn("Head", {-35, 0, 0}), {0, 0, 6}, 0.2f);
  if (skeleton.IsQuadruped()) {
    hold("Startle", Pose().Airborne().Turn("Arm.*", {-20, 0, 30}).Turn("Thigh.*", {20, 0, 30}), {0, 0, 9}, 0.1f);
    hold("Rear", Pose().Turn("Hips", {-45, 0, 0}).Turn("Arm.*", {-45, 0, 8}).Turn("Forearm.*", {85, 0, 0}), {-12, 0, 0},
         0.5f);
    hold("Graze", Pose().Turn("Neck", {85, 0, 0}).Turn("Head", {-25, 0, 0}), {6, 0, 0}, 0.6f);
    return moves;
  }
  hold("Startle", Pose().Airborne().Turn("Arm.*", {0, 0, 125}).Turn("Thigh.*", {0, 0, 25}), {0, 0, 9}, 0.1f);
  hold("Doze", Pose().Shift(kDown * 0.08f).Turn("Chest", {14, 0, 0}).Turn("Head", {28, 0, 12}), {14, 0, 0});
  hold("Salute", Pose().Turn("Chest", {-6, 0, 0}).Turn("Arm.R", {-20, 0, 105}).Turn("Forearm.R", {0, 0, 115}));
  hold("Aim", Pose().Shift(kDown * 0.06f).Turn("Arm.*", {-88, -14, 0}));
  hold("Offer", Pose().Turn("Chest", {8, 0, 0}).Turn("Arm.R", {-95, 0, 0}).Turn("Forearm.R", {-20, 0, 0}));
  return moves;
}

Body Place(Body body, Vec3 position, float yaw, float scale) {
  body.owner.SetLocal(position, AngleAxis(yaw, kUp), Vec3(scale));
  body.Animate("Stage", StageMoves);
  return body;
}

// Remembers exactly the renderers it switched off, so that leaving the stage restores those and no
// others.
class StageClearer : public Component {
 public:
  explicit StageClearer(float radius) : radius(radius) {}

 private:
  void OnEnable() override {
    for (const auto& figure : FindAll<Animator>()) HideIfNear(figure->object);
    for (const auto& body : FindAll<RigidBody>()) HideIfNear(body->object);
  }

  void OnDisable() override {
    // Taking the list out leaves `hidden` empty for the next time the stage is enabled. A renderer
    // may have been destroyed in the meantime, hence the test on each reference.
    for (const Ref<Renderer>& renderer : std::exchange(hidden, {})) {
      if (renderer) renderer->SetEnabled(true);
    }
  }

  void HideIfNear(const Object& other) {
    // The stage's own cast is spared. Distance runs between origins, not outlines: with a radius
    // of 12, a vehicle centred 12.5 away stays drawn even if its bonnet reaches in.
    if (other.IsChildOf(object) || Distance(other.Position(), object.Position()) > radius) return;
    for (const Ref<Renderer>& renderer : other.GetAllInChildren<Renderer>()) {
      // Skips what was already off, which must stay off later. It also keeps an object with both
      // an animator and a rigid body from being listed twice.
      if (!renderer->Enabled()) continue;
      renderer->SetEnabled(false);
      hidden.push_back(renderer);
    }
  }

  float radius;
  Refs<Renderer> hidden;
};

}  // namespace

Body AddActor(Object& stage, const BipedLook& look, Vec3 position, float yaw, float scale) {
  return Place(Biped(stage.AddChild(look.name), look), position, yaw, scale);
}

Body AddActor(Object& stage, const QuadrupedLook& look, Vec3 position, float yaw, float scale) {
  return Place(Quadruped(stage.AddChild(look.name), look), position, yaw, scale);
}

Object& AddStageProp(Object& parent, std::string name, Vec3 position, const std::function<void(Model&)>& build) {
  Model model;
  build(model);
  Object& prop = parent.AddChild(std::move(name), position);
  prop.Add<MeshRenderer>(std::make_shared<Mesh>(model.Build()));
  return prop;
}

void SetStage(Object& stage, const Site& site, float radius) {
  stage.SetPositionAndRotation(site.position, site.Rotation());
  stage.Add<StageClearer>(radius);
}

}  // namespace vandrel
