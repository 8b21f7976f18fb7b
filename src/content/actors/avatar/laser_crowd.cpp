/*
 * Builds a row of avatars that each carry two beams at the mouth, and gives one controller their
 * state graphs and customisation components. The graph states do the switching: "OpenMouse" shows
 * the thin sight, "LaserStart" shows the laser and then falls back to "Idle".
 */
#include "content/actors/avatar/avatar.h"
#include "engine/render/mesh_renderer.h"
#include "packages/graph/general_states.h"
#include "world/mouse_laser_controller.h"

namespace vandrel {
namespace {

constexpr float kSpacing = 0.8f;

// The beam mesh is one unit long and shared, so `scale` sets its thickness and reach. Only the
// child "Glow" is scaled; whatever is added to the returned object keeps its own size.
Object& AddGlow(Object& mouth, const char* name, Vec3 scale, Color color) {
  Object& glow = mouth.AddChild(name, kAvatarMouth);
  Object& look = glow.AddChild("Glow");
  look.SetLocalScale(scale);
  const auto mesh = Shared<Mesh>("Avatar/Laser", [] {
    Model beam;
    beam.Tube(kZero, kForward, 0.5f, 0.5f, kWhite);
    beam.Tube(kZero, kForward, 1, 1, kWhite.WithAlpha(0.4f));
    return beam.Build();
  });
  look.Add<MeshRenderer>(mesh, Material::Unlit(color, Blend::Additive)).drawDistance = kInfinity;
  glow.SetActive(false);
  return glow;
}

void ShowDuring(GraphState& state, Object& object) {
  auto& action = state.Add<StateAction>();
  action.onBegin = [shown = Ref(object)] { shown->SetActive(true); };
  action.onEnd = [shown = Ref(object)] { shown->SetActive(false); };
}

}  // namespace

MouseLaserController& AddLaserCrowd(Object& crowd, float reach, const std::function<void(Object&)>& arm) {
  auto& controller = crowd.Add<MouseLaserController>();
  for (int i = 0; i < MouseLaserController::N; ++i) {
    // Centres the row on the crowd: with three members the offsets would be -0.8, 0 and 0.8.
    Object& member =
        crowd.AddChild(fmt::format("Member {}", i), kRight * kSpacing * (i - (MouseLaserController::N - 1) / 2.f));
    Object& head = Avatar(member, AvatarKind::You).Bone("Head");
    Object& laser = AddGlow(head, "Laser", {0.09f, 0.09f, reach}, Palette::Magenta);
    if (arm) arm(laser);

    auto& graph = member.Add<BehaviourGraph>();
    graph.State("Idle");
    ShowDuring(graph.State("OpenMouse"), AddGlow(head, "Sight", {0.008f, 0.008f, reach}, Palette::Red));
    ShowDuring(graph.State("LaserStart").After(1, "Idle"), laser);
    controller.LaserFSMs[i] = graph;
    controller.CCCs[i] = member.Get<CharacterCustomController>();
  }
  return controller;
}

}  // namespace vandrel
