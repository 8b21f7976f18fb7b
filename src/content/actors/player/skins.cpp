/*
 * Creates the looks that the player can change into and registers them with one VMesh. A skin for
 * the deer is a body of its own that copies the deer's animation, while an upright skin is just
 * another mesh on the human form's bones. Bread is a third kind, a loaf that is seated on
 * whichever body is in use and whose legs reach for that body's hands and feet. AddSkins fills in
 * the three main renderers first, because the skins are hung beneath them.
 */
#include "content/actors/animals/deer.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/avatar/avatar.h"
#include "content/actors/player/player_rig.h"
#include "content/actors/rig/gait.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "packages/ik/chain_ik.h"
#include "player/skins/skin_animation_manager.h"
#include "player/skins/v_bread.h"
#include "player/skins/v_mesh.h"

namespace vandrel {
namespace {

/// A sandwich loaf on four breadstick legs.
Mesh Loaf(const Skeleton& skeleton) {
  const Vec3 middle = skeleton.At("Chest") + kUp * 0.1f;
  const std::vector<Vec2> slice = {{-0.27f, -0.28f}, {0.27f, -0.28f}, {0.29f, 0.1f},  {0.35f, 0.18f},  {0.3f, 0.31f},
                                   {0.13f, 0.38f},   {-0.13f, 0.38f}, {-0.3f, 0.31f}, {-0.35f, 0.18f}, {-0.29f, 0.1f}};
  Model model;
  model.Extrude(middle, slice, 1.15f, Palette::Tan).Paint(Palette::Fawn, [](Vec3, Vec3 normal) {
    return normal.y > 0.3f;
  });
  // The crumb is 0.02 longer than the crust and 0.86 as wide and high. It thus shows by 0.01 at
  // either end, with the crust as a rim around it.
  model.Extrude(middle, slice, 1.17f, Palette::Cream).Scale({0.86f, 0.86f, 1});
  // Half of the crumb's 1.17 is 0.585, so the eyes lie right on its front face.
  model.Ball(middle + Vec3(0.11f, 0.1f, 0.585f), {0.03f, 0.04f, 0.015f}, Palette::Black, 6).Mirror();
  for (const Skeleton::Chain& leg : skeleton.chains) {
    const Skeleton::Bone &upper = skeleton.bones[leg.upper], &lower = skeleton.bones[leg.lower];
    // The middle ring belongs to both leg bones, so the breadstick bends at the knee instead of
    // breaking.
    model.Loft({{upper.position, Vec2(0.06f), {}, {upper.name}},
                {lower.position, Vec2(0.05f), {}, {upper.name, lower.name}},
                {Flat(skeleton.bones[leg.end].position), Vec2(0.04f), {}, {lower.name}}},
               Palette::Tan, 6);
  }
  return skeleton.Skin(model);
}

void AddBread(PlayerRig& player, VMesh& meshes) {
  Body loaf(player.root.AddChild("Bread"), player.deer.skeleton);
  // The legs are placed by the chains added below, so no animation may pose this skeleton as well.
  loaf.animator->SetEnabled(false);
  meshes.BreadSMR = loaf.AddSkin("Loaf", Shared<Mesh>("Player/Loaf", [&] { return Loaf(loaf.skeleton); }));
  meshes.BreadSMR->SetEnabled(false);

  auto& bread = loaf.owner.Add<VBread>();
  player.manager.VBreadScript = bread;
  const auto seatOn = [&](const Body& body, Quat turn) -> Object& {
    // Takes back the loaf's own hip height, turned along with it, so that its hips land on the
    // body's hips. With hips at (0, 1, 0) and the loaf on end, the seat is at (0, 0, 1); the
    // turned hips lie at (0, 0, -1) from there, which makes zero.
    return body.Bone("Hips").AddChild("Bread seat", turn * -loaf.skeleton.At("Hips"), turn);
  };
  // Tips the loaf's front end upward, for the bodies that hold their trunk upright.
  const Quat onEnd = Euler(-90, 0, 0);
  bread.parents = {{VSTATE::Normal, seatOn(player.deer, {})},
                   {VSTATE::Human, seatOn(player.human, onEnd)},
                   {VSTATE::Ride, seatOn(player.rider, onEnd)}};
  for (const Skeleton::Chain& leg : loaf.skeleton.chains) {
    auto& chain = loaf.owner.Add<ChainIK>();
    chain.bones = {loaf.bones[leg.upper], loaf.bones[leg.lower], loaf.bones[leg.end]};
    const std::string& end = loaf.skeleton.bones[leg.end].name;
    // The end bone is looked up by the same name on all three bodies, so their skeletons have to
    // agree on the names of hands and feet.
    bread.BreadInfos.push_back({player.deer.Bone(end), player.human.Bone(end), player.rider.Bone(end), chain});
  }
}

// Lets a skin take its animation from the leader's animator. The skin starts out hidden, until it
// is chosen.
AnimationConverter& Follow(const Body& skin, const Body& leader, AnimationConverter::AnimType type) {
  auto& converter = skin.owner.Add<AnimationConverter>();
  converter.from = leader.animator;
  converter.animType = type;
  skin.owner.SetActive(false);
  return converter;
}

void AddAnimalSkin(PlayerRig& player, VMesh& meshes, SkinType type, const QuadrupedLook& look) {
  const Body walking = Quadruped(meshes.NormalSMR->object.AddChild(look.name), look);
  // Passes false for `leads`, so that the copy doesn't land the deer's blows a second time.
  walking.Animate("Skin", [](const Skeleton& skeleton) { return DeerMoves(skeleton, false); });
  Follow(walking, player.deer, AnimationConverter::AnimType::Normal);
  // The same index is used in the set for the deer and in the one for the human form, so both
  // looks of a skin must be stored under one type.
  meshes.DLC_NormalSet[VMesh::SetIndex(type)] = walking.owner;

  // Every upright skin has the upright deer's frame, so it is drawn on the human form's own bones.
  Object& upright = meshes.HumanSMR->object.AddChild(look.name);
  auto& skin = upright.Add<SkinnedMeshRenderer>();
  skin.mesh = BipedMesh(Upright(look));
  skin.bones = player.human.bones;
  upright.SetActive(false);
  meshes.DLC_HumanSet[VMesh::SetIndex(type)] = upright;
}

/// Bent double, on hands and feet.
void OnAllFours(Pose& pose, float) {
  // Neck and head bend back by 80 degrees in all against the 88 of the hips, so the face looks 8
  // degrees below level. The arms swing by -80 for the same reason and end up nearly straight
  // below the shoulders.
  pose.Shift({0, -0.1f, -0.25f}).Turn("Hips", {88, 0, 0}).Turn("Neck", {-45, 0, 0}).Turn("Head", {-35, 0, 0});
  pose.Turn("Arm.*", {-80, 0, 0});
}

void AddYourOwnSkin(PlayerRig& player, VMesh& meshes) {
  const Body crawling = Avatar(meshes.NormalSMR->object.AddChild("You"), AvatarKind::You);
  // The bearing bends the deer's moves onto a body built like a human, so this skin needs no moves
  // of its own.
  crawling.Animate("Crawl", [](const Skeleton& skeleton) { return DeerMoves(skeleton, false, OnAllFours); });
  Follow(crawling, player.deer, AnimationConverter::AnimType::Normal);
  meshes.DLC_NormalSet[VMesh::SetIndex(SkinType::You)] = crawling.owner;

  Object& upright = meshes.HumanSMR->object.AddChild("You");
  AddAvatarSkin(upright, player.human.bones, AvatarKind::You);
  upright.SetActive(false);
  meshes.DLC_HumanSet[VMesh::SetIndex(SkinType::You)] = upright;
}

/// The antlers of the upright and the riding body, which show exactly while the deer's own do: the equipment hides
/// those under another skin and beside a gun.
class AntlersLikeTheDeers : public Component {
 public:
  Ref<Object> deers;

 private:
  // Runs late in the frame and so has the last word over what the handler for a changed skin set.
  // It switches the renderer and not the object, so that this component stays active and can
  // switch it on again. Without a deer's antler to watch, it hides its own.
  void OnLateFrame() override { object.Get<Renderer>()->SetEnabled(deers && deers->ActiveSelf()); }
};

/// Shown and hidden with the body's own mesh, and only on the deer.
Renderer& AddAntlers(VMesh& meshes, const Body& body, Color color) {
  auto& antlers = body.skin->object.AddChild("Antlers").Add<SkinnedMeshRenderer>();
  antlers.mesh = Shared<Mesh>(fmt::format("Player/Antlers/{}/{}", body.skeleton.name, color.r), [&] {
    Model model = AntlersModel(color);
    // The model is made around the origin, so it is moved to the head's rest position before it is
    // bound to that bone.
    model.All().Move(body.skeleton.At("Head")).Bone("Head");
    return body.skeleton.Skin(model);
  });
  antlers.bones = body.bones;
  // The reference is captured, but it stands for the component itself, so the handler doesn't
  // depend on this function's locals after it returns.
  meshes.skinChanged.Add(antlers, [&antlers](SkinType skin) { antlers.SetEnabled(skin == SkinType::Deer); });
  return antlers;
}

void AddAntlersLikeTheDeers(VMesh& meshes, const Body& body) {
  Renderer& antlers = AddAntlers(meshes, body, Palette::Cream);
  antlers.object.Add<AntlersLikeTheDeers>().deers = meshes.Antlers.front()->object;
}

}  // namespace

void AddSkins(PlayerRig& player) {
  auto& meshes = player.root.Add<VMesh>();
  meshes.NormalSMR = player.deer.skin;
  meshes.HumanSMR = player.human.skin;
  meshes.RideSMR = player.rider.skin;
  player.root.Add<SkinAnimationManager>().deer_human = player.human.animator;

  // Must come before the antlers of the other two bodies, which watch the first entry. The golden
  // pair begins hidden.
  meshes.Antlers = {AddAntlers(meshes, player.deer, Palette::Cream), AddAntlers(meshes, player.deer, Palette::Gold)};
  meshes.Antlers[1]->object.SetActive(false);
  meshes.AntlersMaterialSet = {nullptr, Material::Unlit(Palette::White * 2)};
  AddAntlersLikeTheDeers(meshes, player.human);
  AddAntlersLikeTheDeers(meshes, player.rider);

  AddBread(player, meshes);
  AddAnimalSkin(player, meshes, SkinType::Tiger, TigerLook());
  AddAnimalSkin(player, meshes, SkinType::Bear, BearLook());
  AddAnimalSkin(player, meshes, SkinType::Giraffe, GiraffeLook());
  AddYourOwnSkin(player, meshes);
}

}  // namespace vandrel
