#pragma once

#include "combat/enemies/enemy_controller.h"
#include "content/actors/rig/body.h"
#include "content/actors/rig/gait.h"
#include "engine/core/color.h"
#include "packages/graph/behaviour_graph.h"
#include "player/equipment/gun_type.h"

namespace vandrel {

class EnemyHitBox;
class NavAgent;
struct BipedLook;
struct QuadrupedLook;

/// An enemy's size and pace. Lengths are metres in the world, after `scale`.
struct EnemyBuild {
  EnemyType type = EnemyType::Other;
  /// Width, height and length of its hit box, which stands on the ground.
  Vec3 size{0.8f, 1.8f, 0.8f};
  float scale = 1;
  float speed = 4;
  float turnRate = 360;
  float mass = 70;
  /// Blows knock it over, and it dies in its own body. Otherwise it stands firm, and leaves a dead body in its place.
  bool tumbles = true;
  /// How it carries itself between moves.
  Bearing bearing;
};

/// An attack in three parts, each a state of the graph: a warning in which the enemy stops, cries out and turns to the
/// player under a red mark; the strike, along the line it has then; and a recovery in which it is open.
struct Move {
  /// Of the warning state, and of the animator's trigger.
  std::string name;
  /// Its row in the enemy's `EnemyAttackList`.
  int attack = 0;
  /// It begins with the player in sight, and between these distances.
  float nearest = 0, furthest = 2;
  /// Seconds for each part, and from the warning until the move may come again.
  float warning = 0.6f, active = 0.25f, recovery = 0.6f, cooldown = 0;
  /// Metres a second forward during the strike.
  float dash = 0;
  Pose windUp;
  /// Without one it runs through the strike.
  std::optional<Pose> strike;
  /// The path of a sound for the strike.
  std::string sound = "Audio/Hits/Swing";
  /// Calls that its clip makes to the enemy's components, at seconds from the start of the warning.
  std::vector<AnimationClip::Cue> cues;
  /// On its animator state.
  std::vector<std::shared_ptr<const StateHook>> hooks;
};

/// For adding to what a move does.
struct MoveStates {
  GraphState& warning;
  GraphState& strike;
  GraphState& recovery;
};

/// Makes a body an enemy: controller, agent, graph, hit box and ragdoll. Add its moves, the most wanted first, and end
/// with `Hunt`; or write the graph by hand and end with `Animate`.
class EnemyRig {
 public:
  static constexpr char kChase[] = "Chase";

  /// Uses the `EnemyController` that the body's owner already has, if any.
  EnemyRig(Body figure, EnemyBuild build);
  ~EnemyRig();
  EnemyRig(const EnemyRig&) = delete;
  EnemyRig& operator=(const EnemyRig&) = delete;

  Body body;
  const EnemyBuild build;
  Object& object;
  EnemyController& enemy;
  NavAgent& agent;
  BehaviourGraph& graph;
  /// A child of `object` that undoes its scale, for things placed in metres.
  Object& mount;
  /// Where it is struck. When the recipe ends it gets a plain `EnemyHitBox`, unless the recipe has given it another
  /// kind and set `hitBox` to that.
  Ref<Object> hitBoxObject;
  Ref<EnemyHitBox> hitBox;
  /// The folder of its cry under "Audio/Voices".
  std::string voice;

  /// The states and the clip only: what it does is up to the caller.
  MoveStates AddMove(const Move& move);
  /// Hurts within a ball, once. A large one is marked on the ground during the warning.
  MoveStates AddBlow(const Move& move, Vec3 center, float radius);
  /// Hurts whatever the enemy's front runs into.
  MoveStates AddCharge(const Move& move);
  /// Sweeps a laser sight from `origin` onto the player, and fires from each muzzle in turn while it holds. One only.
  MoveStates AddSightedFire(const Move& move, GunType gun, Vec3 origin, const Refs<Object>& muzzles);
  /// A burst of slow bullets at where the player is.
  MoveStates AddVolley(const Move& move, GunType gun, Object& muzzle, int shots);
  /// A jet of drops from `origin` that hurt.
  MoveStates AddSpray(const Move& move, Vec3 origin, Color color);

  /// Has it take `turns` in this order from the chase, one each time the player is between `nearest` and `furthest`
  /// and in sight. Give those moves a `nearest` of infinity, so that the chase does not also pick them by themselves.
  void AddCombo(std::string name, const std::vector<MoveStates>& turns, float nearest, float furthest);

  /// Gives it the state "Chase", from which it makes its moves, and calls `Animate`. It comes no nearer than `gap`.
  void Hunt(float gap);
  /// Has it walk after the player during `state`.
  void FollowPlayer(GraphState& state, float speed, float gap);
  /// Gives it gaits over "MoveSpeed", its moves' clips, whatever `addStates` adds, and a flinch.
  void Animate(const std::function<void(AnimatorController&, const Skeleton&)>& addStates = {});

  /// A trigger ball on `mount` that is hidden at first.
  Object& AddVolume(std::string name, Vec3 center, float radius);

 private:
  struct KnownMove {
    Move move;
    /// Which of the fighter's volumes its clip switches; 0 for none.
    int hitMask = 0;
  };

  void AddHitBox();
  /// Whether the player is between those distances and in sight, once the time in `readyAt` has come.
  std::function<bool()> InReach(float nearest, float furthest, std::shared_ptr<const float> readyAt) const;
  void AddRagdoll();
  /// Turns `pointer` toward the player during the warning, and slowly enough to be outrun during the strike.
  void Aim(Object& pointer, const MoveStates& states);

  std::vector<KnownMove> moves;
  Ref<Object> warningMark;
};

/// Registers "Prefabs/Enemies/" + the type's name and, for one that does not tumble, its body under
/// "Prefabs/Enemies/Dead/".
///
///     const EnemyRecipe kRam({.type = EnemyType::Sheep, .speed = 5}, RamLook, [](EnemyRig& ram) {
///       ram.AddBlow({.name = "Butt", .windUp = Pose().Turn("Neck", {-30, 0, 0}), .strike = ...}, {0, 1, 1}, 0.8f);
///       ram.Hunt(1.5f);
///     });
struct EnemyRecipe {
  using Figure = std::function<Body(Object&)>;
  using Arm = std::function<void(EnemyRig&)>;

  EnemyRecipe(EnemyBuild build, Figure figure, Arm arm);
  EnemyRecipe(EnemyBuild build, BipedLook (*look)(), Arm arm);
  EnemyRecipe(EnemyBuild build, QuadrupedLook (*look)(), Arm arm);
};

}  // namespace vandrel
