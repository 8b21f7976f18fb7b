/*
 * Builds the two deer bosses from one set of parts: a look, held weapons, a state graph and
 * animation clips. ArmDeer does most of it for both, with `second` choosing the weapons, the burst
 * length and the sounds. The graph runs from "Appear" through "Walk" to the chase, from which the
 * moves "Shoot" and "Swing" are made; "Dodge" leads through "Taunt" back to the chase. Several
 * state times are matched by hand to clip lengths set at the end of ArmDeer, so the two have to be
 * changed together.
 */
#include "content/actors/bosses/boss_deer_actor.h"

#include "combat/bosses/boss_deer.h"
#include "combat/bosses/boss_deer_hit_checker.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/movement_states.h"
#include "combat/enemies/states/show_states.h"
#include "combat/hit_collider.h"
#include "content/actors/animals/deer.h"
#include "content/actors/enemies/enemy_rig.h"
#include "content/actors/rig/biped.h"
#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/layers.h"
#include "packages/graph/general_states.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

using namespace Palette;

const EnemyBuild kBuild{.type = EnemyType::Deer_Future,
                        .size = {0.9f, 2.1f, 0.9f},
                        .speed = 5.5f,
                        .turnRate = 300,
                        .mass = 80,
                        .tumbles = false};

}  // namespace

BipedLook FutureDeerLook(bool second) {
  BipedLook look = UprightDeerLook(Antlers::Worn);
  look.name = second ? "Boss deer 2" : "Boss deer";
  const Color suit = second ? Charcoal : Navy, glow = second ? Magenta : Cyan;
  look.shirt = look.trousers = look.forearms = suit;
  // The colours are captured by value because the closure leaves this function inside the returned
  // look.
  look.extras = [suit, glow](Model& model, const Skeleton& skeleton) {
    const Vec3 chest = skeleton.At("Chest"), hips = skeleton.At("Hips");
    model.Box(chest + Vec3(0, 0.02f, 0.14f), {0.36f, 0.26f, 0.08f}, suit * 1.3f, 0.03f).Bone("Chest");
    model.Box(chest + Vec3(0, 0.02f, 0.185f), {0.05f, 0.2f, 0.01f}, glow).Bone("Chest");
    model.Ball(chest + Vec3(0.24f, 0.14f, 0), {0.1f, 0.07f, 0.1f}, suit * 1.3f).Mirror().Bone("Chest");
    model.Ball(hips + kUp * 0.05f, {0.17f, 0.04f, 0.14f}, Black, 10).Bone("Hips");
    model.Box(hips + Vec3(0, 0.05f, 0.14f), {0.07f, 0.05f, 0.02f}, glow).Bone("Hips");
  };
  look.head.extras = [glow](Model& head) { head.Box({0, 0.2f, 0.62f}, {1.3f, 0.26f, 0.5f}, glow, 0.05f); };
  return look;
}

namespace {

std::shared_ptr<Mesh> GunMesh(bool rifle) {
  // The two variants need different names, since a shared mesh is found by its name.
  return Shared<Mesh>(rifle ? "Models/Boss deer rifle" : "Models/Boss deer pistol", [rifle] {
    const float length = rifle ? 0.75f : 0.32f;
    Model model;
    model.Box({0, 0, length / 2 - 0.05f}, {0.06f, 0.09f, length}, Charcoal, 0.01f);
    model.Box({0, -0.09f, 0.02f}, {0.05f, 0.14f, 0.07f}, Black, 0.01f).Turn(Vec3(-15, 0, 0));
    model.Tube({0, 0.02f, length - 0.05f}, {0, 0.02f, length + 0.05f}, 0.02f, 0.02f, Silver);
    if (rifle) model.Box({0, -0.1f, 0.3f}, {0.04f, 0.16f, 0.06f}, Black).Turn(Vec3(20, 0, 0));
    return model.Build();
  });
}

// Both blades point along z from a grip around the origin; the saber reaches 1.05 and the katana
// 0.975.
std::shared_ptr<Mesh> BladeMesh(bool saber) {
  return Shared<Mesh>(saber ? "Models/Boss deer saber" : "Models/Boss deer katana", [saber] {
    Model model;
    model.Tube({0, 0, -0.12f}, {0, 0, 0.1f}, 0.025f, 0.025f, saber ? Silver : Black);
    if (saber) {
      model.Tube({0, 0, 0.1f}, {0, 0, 1.05f}, 0.03f, 0.03f, Magenta);
    } else {
      model.Box({0, 0, 0.11f}, {0.1f, 0.02f, 0.02f}, Gold);
      model.Box({0, 0, 0.55f}, {0.015f, 0.04f, 0.85f}, Silver);
    }
    return model.Build();
  });
}

Object& HeldProp(EnemyRig& rig, const char* hand, std::string name, std::shared_ptr<Mesh> mesh, Vec3 degrees) {
  // As a child of the hand bone the prop follows each pose without further code.
  Object& prop = rig.body.Bone(hand).AddChild(std::move(name), {0, -0.08f, 0.03f}, Euler(degrees));
  prop.Add<MeshRenderer>(std::move(mesh));
  return prop;
}

void ArmDeer(EnemyRig& deer, bool second) {
  BossDeer& boss = deer.object.Add<BossDeer>();
  boss.graph = deer.graph;
  boss.isDeer2 = second;
  boss.dropPosition = deer.mount.AddChild("Drop", {0.8f, 0, 1});
  deer.voice = "Deer";

  // 90 degrees about x points the barrel down along the hanging arm. The "Shoot" pose lifts the
  // arm by 85, which leaves the barrel about 5 degrees below level before the chest and head turns
  // are counted.
  Object& gunR = HeldProp(deer, "Hand.R", "Gun", GunMesh(second), {90, 0, 0});
  Object& gunL = HeldProp(deer, "Hand.L", "Gun", GunMesh(second), {90, 0, 0});
  // The blade shares the right hand with a gun, so it is moved 0.05 sideways from the usual place.
  HeldProp(deer, "Hand.R", "Blade", BladeMesh(second), {20, 0, 0}).SetLocalPosition({0.05f, -0.08f, 0.03f});
  const auto arm = [&](Object& gun) -> EnemyGunWithoutHit& {
    // Just past the end of the barrel that GunMesh makes, which is at 0.8 for the rifle and 0.37
    // for the pistol. A change of length there has to be carried over here.
    Object& muzzle = gun.AddChild("Muzzle", {0, 0.02f, second ? 0.85f : 0.4f});
    auto& barrel = muzzle.Add<EnemyGunWithoutHit>();
    barrel.gunType = GunType::Shot1;
    barrel.enemyController = deer.enemy;
    barrel.bullet_s = muzzle;
    barrel.FireFXParent = {muzzle};
    barrel.isRapid = true;
    // Count times interval gives 0.72 for the second deer and 0.36 for the first, both within the
    // 0.8 that the strike of "Shoot" lasts.
    barrel.rapidCount = second ? 4 : 2;
    barrel.rapidFireInterval = 0.18f;
    return barrel;
  };
  boss.gunR = arm(gunR);
  boss.gunL = arm(gunL);

  // It sees a blow or a shot coming in here, and jumps aside.
  Object& checker = deer.mount.AddChild("Dodge", {0, 1.1f, 0.9f});
  checker.SetLayer(Layer::EnemyHitCollider);
  checker.SetTag("BossDeerHitChecker");
  GiveOwnBody(checker);
  // With its centre 0.9 ahead of the mount, the sphere reaches 2.3 in front and only 0.5 behind.
  checker.Add<SphereCollider>(1.4f).SetTrigger(true);
  checker.Add<BossDeerHitChecker>().bossDeer = boss;
  boss.hitChecker = checker;

  // Its first state: it stands ready, then goes after the player.
  GraphState& appear = deer.graph.State("Appear");
  appear.Add<BossDeerAttackFlag>().bossDeer = boss;
  appear.Add<AgentAction>("Ready");
  // The same 1.2 as the length of the "Ready" clip, so the pose has returned to rest when the deer
  // sets off.
  appear.After(1.2f, "Walk");
  auto& walk = deer.graph.State("Walk").Add<BossDeerWalkTransition>();
  walk._FirstState = EnemyRig::kChase;
  // "Rage" is passed straight through. It works from the build's speed and not the agent's current
  // one, so entering it again doesn't add up.
  walk._SecondState = "Rage";
  // Once both stand, it is quicker.
  deer.graph.State("Rage")
      .Do([&agent = deer.agent, speed = kBuild.speed] { agent.speed = speed * 1.3f; })
      .After(0, EnemyRig::kChase);

  const Pose guns = Pose().Turn("Arm.*", {-85, 0, 0}).Turn("Head", {5, 0, 0});
  // The ranges don't meet: "Shoot" needs at least 4 and "Swing" at most 3, so between them the
  // deer has to close in or back off before either fits.
  const MoveStates shoot = deer.AddMove({.name = "Shoot",
                                         .attack = 0,
                                         .nearest = 4,
                                         .furthest = 13,
                                         .warning = 0.7f,
                                         .active = 0.8f,
                                         .recovery = 0.6f,
                                         .cooldown = 3.5f,
                                         .windUp = guns,
                                         .strike = Pose(guns).Turn("Chest", {-8, 0, 0}),
                                         .sound = "Audio/Guns/Shot1"});
  // The shots start with the strike, once the wind-up has brought both arms level. The captured
  // boss is a component of the same deer as the graph.
  shoot.strike.Do([&boss] { boss.Fire_Both(); });
  const Pose raised = Pose().Turn("Chest", {-10, 40, 0}).Turn("Arm.R", {-150, 30, 20}).Turn("Arm.L", {-40, 0, -20});
  const Pose swung = Pose()
                         .Shift({0, -0.1f, 0.2f})
                         .Turn("Chest", {20, -50, 0})
                         .Turn("Arm.R", {-60, -40, -30})
                         .Turn("Arm.L", {20, 0, -20});
  const MoveStates swing = deer.AddBlow({.name = "Swing",
                                         .attack = 1,
                                         .furthest = 3,
                                         .warning = 0.55f,
                                         .recovery = 0.8f,
                                         .dash = 4,
                                         .windUp = raised,
                                         .strike = swung,
                                         .sound = second ? "Audio/Hits/SaberSwing" : "Audio/Hits/KatanaSwing"},
                                        {0, 1, 1.3f}, 1);
  // Now and then it swings so hard that the blade flies from its hand, and it draws another.
  swing.recovery.Do([&boss, second] {
    // About one recovery in five goes on to drop the blade. Doing it in the recovery leaves the
    // strike itself untouched.
    if (!Random().Chance(0.2f)) return;
    second ? boss.DropLightSaber() : boss.DropKatana();
  });
  // Used below for the warning and strike of both moves, and for "Dodge", "Taunt" and "Die";
  // "Appear" gets the same flag directly. The recoveries and the chase go without it.
  const auto noDodging = [&boss](GraphState& state) { state.Add<BossDeerAttackFlag>().bossDeer = boss; };
  for (const MoveStates& move : {shoot, swing}) {
    noDodging(move.warning);
    noDodging(move.strike);
  }

  // The dodge: a leap to one side, then a taunt in which it can be hit.
  GraphState& dodge = deer.graph.State("Dodge");
  noDodging(dodge);
  dodge.Add<AgentAction>("Dodge");
  auto& leap = dodge.Add<StateAction>();
  // Shared by the two callbacks below: the side is drawn once as the dodge begins and then held,
  // so the deer can't change direction in mid-leap. Each deer gets its own.
  const auto side = std::make_shared<float>(1);
  leap.onBegin = [side] { *side = Random().Chance(0.5f) ? 1 : -1; };
  leap.onUpdate = [&object = deer.object, &graph = deer.graph, &agent = deer.agent, side] {
    // The cross product with up is level and at right angles to the line from the player, even if
    // the two stand at different heights. With the deer straight ahead along z it gives +x, and
    // `side` may flip that. Taken anew on each update, it bends the path around the player.
    const Vec3 away = object.Position() - VandrelManager::VPosition();
    // 9 for 0.4 seconds carries it about 3.6 metres; the last 0.05 before "Taunt" is spent
    // standing still.
    const float speed = graph.TimeInState() < 0.4f ? 9 : 0;
    agent.SetVelocity(Normalized(Cross(kUp, away)) * speed * *side);
  };
  // Later than the landing pose at 0.38 in the "Dodge" clip but before the clip's end at 0.6, so
  // the taunt takes over from the crouch.
  dodge.After(0.45f, "Taunt");
  GraphState& taunt = deer.graph.State("Taunt");
  noDodging(taunt);
  taunt.Add<AgentAction>("Taunt");
  taunt.Add<AgentLookAtDeer>();
  // Matches the length of the "Taunt" clip.
  taunt.After(1.1f, EnemyRig::kChase);

  GraphState& down = deer.graph.State("Die");
  noDodging(down);
  down.Add<AgentAnimatorSetBool>("isDown");
  // The path is cleared while the agent is still enabled, and only then is the agent switched off.
  // No timed exit is set, so the deer stays down.
  down.Do([&agent = deer.agent] {
    agent.ResetPath();
    agent.SetEnabled(false);
  });

  deer.FollowPlayer(deer.graph.State(EnemyRig::kChase), kBuild.speed, 2);
  deer.Animate([](AnimatorController& clips, const Skeleton& skeleton) {
    // A spring off both feet to the side, knees tucked, that clears the deer's back before it lands in a crouch.
    const Pose crouch = Pose().Shift(kDown * 0.25f).Turn("Chest", {20, 0, 0}).Turn("Arm.*", {-40, 0, 30});
    const Pose leap = Pose()
                          .Airborne()
                          .Shift(kUp * 0.95f)
                          .Turn("Hips", {0, 0, 25})
                          .Turn("Thigh.*", {-75, 0, 0})
                          .Turn("Shin.*", {95, 0, 0})
                          .Turn("Arm.*", {-20, 0, 70});
    const Pose landing = Pose(crouch).Shift(kDown * 0.35f);
    clips.Action("Dodge",
                 Share(PoseClip(skeleton, "Dodge", {{0, crouch}, {0.18f, leap}, {0.38f, landing}, {0.6f, {}}})));
    const Pose beckon = Pose().Turn("Arm.L", {-90, 0, -30}).Turn("Forearm.L", {-60, 0, 0}).Turn("Head", {10, 15, 0});
    const Pose beckoned = Pose(beckon).Turn("Forearm.L", {-110, 0, 0});
    clips.Action("Taunt", Share(PoseClip(skeleton, "Taunt",
                                         {{0, {}}, {0.25f, beckon}, {0.5f, beckoned}, {0.75f, beckon}, {1.1f, {}}})));
    const Pose ready = Pose().Turn("Arm.*", {-30, 0, 40}).Turn("Chest", {-10, 0, 0}).Turn("Head", {-10, 0, 0});
    clips.Action("Ready", Share(PoseClip(skeleton, "Ready", {{0, {}}, {0.4f, ready}, {1, ready}, {1.2f, {}}})));
    const Pose kneel =
        Pose().Shift(kDown * 0.45f).Turn("Thigh.*", {-80, 0, 0}).Turn("Shin.*", {100, 0, 0}).Turn("Chest", {35, 0, 0});
    const Pose slumped = Pose(kneel).Turn("Head", {40, 0, 0}).Turn("Arm.*", {20, 0, 10});
    // The loop begins and ends on the same kneeling pose, so it repeats without a jump. The state
    // is held by "isDown", which "Die" sets, and leaves for "Move" once that is cleared.
    clips.State("Down", Share(PoseClip(skeleton, "Down", {{0, kneel}, {1.5f, slumped}, {3, kneel}}, Playback::Loop)))
        .To("Move")
        .Unless("isDown");
    clips.AnyTo("Down").If("isDown");
  });
}

// Builds the rig by hand, where the first deer goes through an EnemyRecipe; both end up in
// ArmDeer, so changes there reach the two of them.
void BossDeerTemplate(Object& object, bool second) {
  EnemyRig deer(Biped(object, FutureDeerLook(second)), kBuild);
  ArmDeer(deer, second);
  deer.enemy.isBoss = second;
}

const EnemyRecipe kBossDeer(kBuild, EnemyRecipe::Figure([](Object& o) { return Biped(o, FutureDeerLook(false)); }),
                            [](EnemyRig& deer) { ArmDeer(deer, false); });
const TemplateRecipe kBossDeer2(kBossDeer2Path, [](Object& deer) { BossDeerTemplate(deer, true); });

}  // namespace
}  // namespace vandrel
