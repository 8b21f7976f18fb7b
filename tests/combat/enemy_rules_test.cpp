/*
 * Checks the rules that enemies and their behaviour graphs follow, from taking a hit and dying to
 * choosing a boss attack. Some tests spawn a real enemy prefab in the test scene, while others
 * build a bare graph by hand and attach just the state components under test. Those graphs share
 * one pattern: add the components, set their fields, run a frame so that they start, then enter a
 * state with GoTo and read where the graph ends up. Values set after that frame are the ones a
 * test changes on purpose. Many checks depend on order, since intervals, counters and cycles carry
 * over from one step to the next.
 */
#include "combat/bosses/boss_dog.h"
#include "combat/bosses/koala_beam.h"
#include "combat/bosses/sheep_missile.h"
#include "combat/enemies/character_distance_checker.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/enemies/random_looks.h"
#include "combat/enemies/remains.h"
#include "combat/enemies/states/boss_states.h"
#include "combat/enemies/states/movement_states.h"
#include "combat/enemies/states/show_states.h"
#include "combat/enemies/tv_man.h"
#include "combat/enemy_editor_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/data/data_asset_manager.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "packages/graph/agent_controller.h"
#include "packages/puppet/puppet.h"
#include "play/play_through.h"
#include "vehicles/car_path.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

class EnemyRules : public testing::Test {
 protected:
  /// Far from the player, and started.
  EnemyController& Spawn(EnemyType type) {
    Object& object = EnemyManager::EnemyPrefabFromType(type).Instantiate({Vec3(40, 0, 40)});
    game.Wait(1);
    return *object.Get<EnemyController>();
  }

  /// A graph that rests in "Idle", and has an empty state for each name.
  static BehaviourGraph& MakeGraph(std::initializer_list<const char*> states) {
    // State both creates a state and fetches an existing one, so a test can later call it with the
    // same name to attach components.
    auto& graph = Object::Create("Graph").Add<BehaviourGraph>();
    graph.State("Idle");
    for (const char* state : states) graph.State(state);
    return graph;
  }

  /// The states that many visits to "Choose" lead to.
  std::set<std::string> Outcomes(BehaviourGraph& graph) {
    // The transition components on "Choose" need a frame to start before the first visit.
    game.RunFrame();
    std::set<std::string> seen;
    // Enough visits to make a missed outcome very unlikely. With four equally likely outcomes, the
    // chance that one never appears is about 4 × 0.75^60, or one in several million.
    for (int visit = 0; visit < 60; ++visit) {
      graph.GoTo("Choose");
      // Read straight after GoTo with no frame between, so a transition must leave "Choose" while
      // it is being entered.
      seen.emplace(graph.CurrentState());
    }
    return seen;
  }

  /// The future's count panel with its halves, started.
  EnemyEditorManagerFuture& MakeFuturePanel() {
    Object& panel = Object::Create("Future Editor");
    auto& editor = panel.Add<EnemyEditorManagerFuture>();
    // The three groups must be assigned before the frame below starts the editor.
    editor.CanvasGroup = panel.AddChild("Dialog").Add<CanvasGroup>();
    editor.EnemyEditorMenuGroup = panel.AddChild("Menu").Add<SelectableButtonGroup>();
    editor.EnemyEditorContentsGroup = panel.AddChild("Grid").Add<SelectableButtonGroup>();
    game.RunFrame();
    return editor;
  }

  using States = std::set<std::string>;

  PlayThrough game{{.scene = "Test/Battlefield"}};
};

TEST_F(EnemyRules, AHitIsDividedByBothDurabilitiesRateLimitedAndAbsorbedByInvincibility) {
  EnemyController& bear = Spawn(EnemyType::Car_Panda);
  EnemyHitBox& weakSpot = *bear.object.GetInChildren<EnemyHitBox>();
  // The two durabilities multiply: 20 / (4 × 0.5) takes 10 health, so the first hit leaves 90.
  bear.Durability = 4;
  weakSpot.Durability = 0.5f;

  EXPECT_TRUE(weakSpot.GetDamage(20, 0.5f, false));
  game.Wait(0.45);
  EXPECT_FALSE(weakSpot.GetDamage(20, 0.5f, false));
  EXPECT_EQ(bear.HP, 90);
  // This makes 0.55 s since the accepted hit but only 0.1 s since the refused one. Had the refusal
  // restarted the 0.5 s interval, the next hit would fail.
  game.Wait(0.1);
  EXPECT_TRUE(weakSpot.GetDamage(20, 0.5f, false)) << "a refused hit does not restart the interval";

  bear.isInvincible = true;
  // This overload takes no interval, so it is accepted straight away. Invincibility then swallows
  // the damage and health stays at 80.
  EXPECT_TRUE(weakSpot.GetDamage(20, false));
  EXPECT_EQ(bear.HP, 80);
}

TEST_F(EnemyRules, AHitBoxWithFacesChangesTheLookAtEveryHitEvenARefusedOne) {
  EnemyController& bear = Spawn(EnemyType::Car_Panda);
  auto& skin = bear.object.Add<MeshRenderer>();
  // The looks are compared by pointer, so three separate materials are needed even though they are
  // made alike.
  const std::vector<std::shared_ptr<Material>> looks = {Material::Lit(), Material::Lit(), Material::Lit()};
  auto& face = Object::Create("Face").Add<HitMaterialChangerWithFace>();
  face.object.SetParent(bear.object);
  face.skinnedMesh = skin;
  face.materials = looks;
  face.Faces = {Object::Create("Calm"), Object::Create("Hurt")};
  game.RunFrame();

  const float hp = bear.HP;
  // No time passes between the hits, so the interval refuses the second and third. Looks cycle
  // through three and faces through two: the third hit wraps to look 0 while the face returns to
  // 1.
  for (const auto& [accepted, look, shownFace] : {std::tuple(true, 1, 1), {false, 2, 0}, {false, 0, 1}}) {
    EXPECT_EQ(face.GetDamage(10, 0.5f, false), accepted);
    EXPECT_EQ(skin.SharedMaterial(), looks[look]);
    EXPECT_TRUE(face.Faces[shownFace]->ActiveSelf());
    EXPECT_FALSE(face.Faces[1 - shownFace]->ActiveSelf());
  }
  EXPECT_LT(bear.HP, hp);
}

TEST_F(EnemyRules, LooseBitsShowByChanceWearOneSkinAndAreThrownBackAndUpThenHidden) {
  Refs<Object> sometimes, always;
  // A large sample makes the random result dependable. At about one in a hundred, some 10 of the
  // 1000 show, far from both limits of 0 and 30.
  for (int start = 0; start < 1000; ++start) {
    sometimes.push_back(Object::Create("Sometimes"));
    sometimes.back()->Add<RandomAppearance>().percent = 0;
    always.push_back(Object::Create("Always"));
    always.back()->Add<RandomAppearance>();
  }
  game.RunFrame();
  const auto shown = [](const Refs<Object>& objects) {
    return std::ranges::count_if(objects, [](const Ref<Object>& object) { return object->ActiveSelf(); });
  };
  EXPECT_EQ(shown(always), 1000);
  EXPECT_GT(shown(sometimes), 0) << "even 0 shows about once in a hundred";
  EXPECT_LT(shown(sometimes), 30);

  Object& dressed = Object::Create("Dressed");
  auto& wardrobe = dressed.Add<RandomSkinnedMesh>();
  for (int skin = 0; skin < 3; ++skin) {
    Object& part = Object::Create("Skin");
    part.SetParent(dressed);
    wardrobe.Skins.push_back(part.Add<SkinnedMeshRenderer>());
  }
  game.RunFrame();
  EXPECT_EQ(std::ranges::count_if(wardrobe.Skins, [](const auto& skin) { return skin->object.ActiveSelf(); }), 1);

  Object& debris = Object::Create("Debris");
  debris.SetPosition(Vec3(40, 20, 40));
  auto& body = debris.Add<RigidBody>();
  auto& thrown = debris.Add<BodyAddForceCustom>();
  game.RunFrame();
  EXPECT_LT(body.Velocity().z, 0) << "back";
  EXPECT_GT(body.Velocity().y, 0) << "up";
  EXPECT_GT(Length(body.AngularVelocity()), 0);
  game.Wait(thrown.destroyTime + 0.1);
  // The object is only switched off after destroyTime, not destroyed, so references to it stay
  // valid.
  EXPECT_FALSE(debris.ActiveSelf());
  EXPECT_FALSE(debris.IsDestroyed());

  Object& shard = Object::Create("Shard");
  shard.SetPosition(Vec3(-40, 20, 40));
  auto& spun = shard.Add<RigidBody>();
  shard.Add<BodyAddForce>();
  game.RunFrame();
  EXPECT_GT(Length(spun.AngularVelocity()), 0);
  // Flat leaves out the vertical part, since the shard is already falling when it is measured.
  EXPECT_LT(Length(Flat(spun.Velocity())), 1e-4f) << "spun, not pushed";
}

TEST_F(EnemyRules, TheFutureCountPanelSwitchesHalvesFreelyAndItsOverridesHoldInTheNormalEraOnly) {
  EnemyEditorManagerFuture& editor = MakeFuturePanel();
  editor.PanelOpen();
  // Opening the panel stops game time, so nothing between here and PanelClose may rely on a timed
  // wait.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(editor.EnemyEditorMenuGroup->IsOpen());
  editor.ChangeSettings(false);
  EXPECT_TRUE(editor.EnemyEditorMenuGroup->IsOpen()) << "back to the menu, which was open already";
  EXPECT_FALSE(editor.EnemyEditorContentsGroup->IsOpen());
  editor.ChangeSettings(true);
  EXPECT_TRUE(editor.EnemyEditorContentsGroup->IsOpen());
  EXPECT_TRUE(EnemyEditorManagerFuture::IsOpen());

  // The override is kept per disaster level and enemy type. The same enemy at level D has none, so
  // its count of 7 comes back unchanged.
  editor.ValueChanged(DisasterLevel::C, EnemyType::Rabbit, 0);
  EXPECT_EQ(editor.Count(7, DisasterLevel::C, EnemyType::Rabbit), 0);
  EXPECT_EQ(editor.Count(7, DisasterLevel::D, EnemyType::Rabbit), 7);
  // The era can be switched once a manager exists. In the future era the override stays stored but
  // is passed over, and the wave's own 7 is returned.
  Object::Create("Era").Add<EraManager>();
  EraManager::SetCurrentEra(EraType::Future);
  EXPECT_EQ(editor.Count(7, DisasterLevel::C, EnemyType::Rabbit), 7);

  editor.PanelClose();
  EXPECT_FALSE(EnemyEditorManagerFuture::IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
  editor.ChangeSettings(true);
  EXPECT_TRUE(editor.EnemyEditorContentsGroup->IsOpen()) << "it does not ask whether the menu half was open";
}

// Both panels must work on one shared set of overrides. If each kept its own copy, the later save
// would write over the other's change.
TEST_F(EnemyRules, TheTwoCountPanelsOfASceneNeverUndoEachOthersChanges) {
  EnemyEditorManager& editor = *EnemyEditorManager::Instance();
  EnemyEditorManagerFuture& future = MakeFuturePanel();

  editor.ValueChanged(DisasterLevel::C, EnemyType::Rabbit, 0);
  EXPECT_EQ(future.Count(7, DisasterLevel::C, EnemyType::Rabbit), 0);
  // Clears the override made through the other panel too. That is why the rabbit is absent from
  // the saved counts below, which must hold exactly two entries.
  future.Reset();
  EXPECT_EQ(editor.Count(7, DisasterLevel::C, EnemyType::Rabbit), 7) << "the waves still hold the reset count";
  future.ValueChanged(DisasterLevel::D, EnemyType::Sheep, 3);
  editor.ValueChanged(DisasterLevel::B, EnemyType::Sheep, 5);
  const EnemyEditorPanel::Counts saved =
      SaveDataManager::Instance()->Load(SaveKeyUtility::EnemyCountDictionary, EnemyEditorPanel::Counts());
  EXPECT_EQ(saved, (EnemyEditorPanel::Counts{{{DisasterLevel::D, EnemyType::Sheep}, 3},
                                             {{DisasterLevel::B, EnemyType::Sheep}, 5}}));
}

TEST_F(EnemyRules, ADeathCountsOnceAndGivesThrillOnlyWhenAskedTo) {
  EnemyController &killed = Spawn(EnemyType::Sheep), &evicted = Spawn(EnemyType::Sheep);
  // Set after both spawns, so the count starts from a known 5 whatever spawning did to it.
  EnemyManager::Instance()->EnemyCount = 5;
  killed.Die(true);
  // Neither a second death nor a blow after death may count again. One kill and one eviction take
  // 5 down to 3, and only the kill adds thrill.
  killed.Die(true);
  killed.GetDamage(50);
  evicted.Die(false);
  EXPECT_EQ(EnemyManager::Instance()->EnemyCount, 3);
  EXPECT_FLOAT_EQ(ThrillManager::Instance()->CurrentThrill, killed.Durability + 0.3f);
}

TEST_F(EnemyRules, TheFutureDeerTakesTwoDamagesItsOwnWayAndLeavesItsDeathToItsGraph) {
  BehaviourGraph& graph = MakeGraph({"Die"});
  auto& deer = graph.object.Add<EnemyController>();
  deer.enemyType = EnemyType::Deer_Future;
  deer.graph = graph;
  game.RunFrame();
  // Two exact amounts are replaced, 200 by 70 and 40 by 150, while the neighbouring 41 passes
  // through unchanged.
  EXPECT_EQ(deer.CheckDamage(200), 70);
  EXPECT_EQ(deer.CheckDamage(40), 150);
  EXPECT_EQ(deer.CheckDamage(41), 41);
  // For this enemy, dying moves its graph to "Die", so the graph must have a state with that name.
  deer.Die(true);
  EXPECT_EQ(graph.CurrentState(), "Die");
}

TEST_F(EnemyRules, AHeldEnemyStaysLimpAndGetsUpWhereItLandsOnceLetGo) {
  EnemyController& sheep = Spawn(EnemyType::Sheep);
  sheep.Tumble();
  sheep.GrabbedStart();
  // Four seconds is longer than the three allowed for getting up below, so it is the hold that
  // keeps the sheep limp.
  game.Wait(4);
  ASSERT_TRUE(sheep.puppet->IsLimp());

  sheep.GrabbedFinish();
  ASSERT_TRUE(game.WaitUntil([&] { return !sheep.puppet->IsLimp(); }, 3));
  // The ragdoll's pelvis can move away from the enemy's object while it is limp. On getting up,
  // the object must be brought to where the body lies.
  EXPECT_LT(Distance(sheep.object.Position(), sheep.puppet->Pelvis().Position()), 1.2f);
  game.RunFrame();
  EXPECT_EQ(sheep.graph->CurrentState(), "Chase");
}

TEST_F(EnemyRules, TrafficKnocksAPedestrianOver) {
  EnemyController& man = Spawn(EnemyType::CivilMale);
  Object& car = Object::Create("Car");
  // One metre to the man's left, so the knock must send him right. The final check, 2 m past the
  // car, means he moved at least 1 m from where he stood.
  car.SetPosition(man.object.Position() + kUp + kLeft);
  car.Add<RigidBody>().SetKinematic(true);
  car.Add<BoxCollider>(Vec3(1.5f)).SetTrigger(true);
  // Disabled so that the car stays where it was put. The component's presence still marks it as
  // traffic, and the overlap alone knocks the man over.
  car.Add<CarPath>().SetEnabled(false);
  game.Wait(1);
  EXPECT_TRUE(man.puppet->IsLimp());
  EXPECT_GT(man.puppet->Pelvis().Position().x, car.Position().x + 2);
}

TEST_F(EnemyRules, TheTelevisionShowsStaticAndThenTheNextChannel) {
  const auto man = Ref(Spawn(EnemyType::TVMAN)).As<TVMan>();
  const TVManData& data = DataAssetManager::TVManData();
  const auto screen = [&] { return man->tvMeshRenderer->SharedMaterial(TVMan::kScreenSlot); };
  // Starts on the last channel, so the next one must wrap round to index 0.
  man->currentTVIndex = static_cast<int>(data.TVManAssets.size()) - 1;
  ASSERT_TRUE(game.WaitUntil([&] { return screen() == data.TVNoiseMaterial.Get(); }, data.TVChangeInterval));
  game.Wait(data.TVNoiseTime + 0.1);
  EXPECT_EQ(screen(), data.TVManAssets[0].TMaterial.Get());
}

TEST_F(EnemyRules, ACharacterIsHiddenBehindTheCameraOrFarAwayWithAMarginAgainstFlicker) {
  game.Wait(1);
  Object& character = Object::Create("Character");
  const auto& skin = character.Add<MeshRenderer>();
  character.Add<CharacterDistanceChecker>().obj = character;
  // The order matters, because 72 m gives both answers. A shown character stays shown there and a
  // hidden one stays hidden: it returns at 69 and is hidden at 76.
  for (const auto& [ahead, shown] : {std::pair(72, true), {-5, false}, {72, false}, {69, true}, {76, false}}) {
    character.SetPosition(Camera::Main()->object.TransformPoint(kForward * ahead));
    game.Wait(0.05);
    EXPECT_EQ(skin.Enabled(), shown) << ahead;
  }
}

TEST_F(EnemyRules, AgentGetDamageLeavesOnTheCountedHitOrAfterAQuietSpell) {
  EnemyController& sheep = Spawn(EnemyType::Sheep);
  BehaviourGraph& graph = MakeGraph({"Angry", "Bored"});
  auto& listener = graph.State("Idle").Add<AgentGetDamage>();
  listener.enemyController = sheep;
  listener._AttackedState = "Angry";
  listener._NotAttackedState = "Bored";
  listener.attackedMoveCount = 3;
  game.RunFrame();
  // Hits are counted as they land, with no frame between. The first two leave the graph in "Idle"
  // and the third reaches attackedMoveCount.
  for (const char* state : {"Idle", "Idle", "Angry"}) {
    sheep.GetDamage(1);
    EXPECT_EQ(graph.CurrentState(), state);
  }
  // Entering "Idle" again begins a new quiet spell, and with no hit during the listener's duration
  // the graph moves to the other state.
  graph.GoTo("Idle");
  game.Wait(listener.duration + 0.1);
  EXPECT_EQ(graph.CurrentState(), "Bored");
}

TEST_F(EnemyRules, TheGraphsOwnStatesTakeTurnsWalkAttackAndGrow) {
  BehaviourGraph& graph = MakeGraph({"A", "B", "C"});
  Object& body = graph.object;
  auto& animator = body.Add<Animator>();
  auto& agent = body.Add<NavAgent>();
  graph.State("Choose").Add<OrderTransition>().States = {"A", "B", "C"};
  graph.State("Walk").Add<AgentAnimation>();
  graph.State("Walk").Add<AgentApproach>().speed = 2;
  graph.State("Strike").Add<AgentAttack>();
  Object& horns = Object::Create("Horns");
  auto& grow = graph.State("Strike").Add<DoChangeState>();
  grow.target = horns;
  grow.toScale = Vec3(3);
  grow.duration = 0.2f;
  game.RunFrame();

  std::vector<std::string> visits;
  // Five visits over three states show that the place in the order survives leaving "Choose" and
  // that it wraps after "C".
  for (int visit = 0; visit < 5; ++visit) {
    graph.GoTo("Choose");
    visits.emplace_back(graph.CurrentState());
  }
  EXPECT_EQ(visits, (std::vector<std::string>{"A", "B", "C", "A", "B"}));

  agent.SetEnabled(false);
  // Set along x on a disabled agent, to feed the animation alone. MoveSpeed is 2 squared, or 4,
  // while the body is moved by the approach state along its own forward direction.
  agent.SetVelocity(Vec3(2, 0, 0));
  graph.GoTo("Walk");
  game.RunFrame();
  const Vec3 start = body.Position();
  game.Wait(1);
  EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 4) << "the square of the speed";
  EXPECT_NEAR(Distance(body.Position(), start + body.Forward() * 2), 0, 0.05f) << "straight ahead at its speed";

  graph.GoTo("Strike");
  // Longer than the 0.2 s change, so the scale has settled at 3. Leaving the state must undo the
  // attack flag and root motion, and shrink the horns back to 1.
  game.Wait(0.3);
  EXPECT_TRUE(animator.GetBool("isAttacking"));
  EXPECT_TRUE(animator.applyRootMotion);
  EXPECT_NEAR(horns.LocalScale().x, 3, 1e-3);
  graph.GoTo("Idle");
  game.Wait(0.3);
  EXPECT_FALSE(animator.GetBool("isAttacking"));
  EXPECT_FALSE(animator.applyRootMotion);
  EXPECT_NEAR(horns.LocalScale().x, 1, 1e-3);
}

TEST_F(EnemyRules, AgentStatesPassOnATargetSetTheTurnRateAndRootMotionAndTellNearFromFar) {
  BehaviourGraph& graph = MakeGraph({"Set", "Measure", "Near", "Far"});
  Object& body = graph.object;
  auto& animator = body.Add<Animator>();
  body.Add<NavAgent>();
  auto& walker = body.Add<AgentController>();
  Object& prey = Object::Create("Prey");
  GraphState& set = graph.State("Set");
  auto& pass = set.Add<OutputTargetTransform>();
  pass.target = prey;
  // Copied before the state is entered but read afterwards, so a copied slot must share its value
  // with the original.
  const Slot<Ref<Object>> passed = pass.output;
  auto& turning = set.Add<AgentAngularSpeed>();
  turning.speed = 45;
  set.Add<AgentRootMovement>();
  graph.State("Measure").Add<DeerDistanceTransition>(5.f, "Near", "Far");
  game.RunFrame();

  // Cleared after the components have started, so that finding it true later proves that entering
  // the state turned it on.
  animator.applyRootMotion = false;
  graph.GoTo("Set");
  EXPECT_EQ(passed.Get().Get(), &prey);
  EXPECT_EQ(walker.agent->turnRate, 45);
  EXPECT_FLOAT_EQ(walker.agent->baseOffset, -0.2f);
  EXPECT_TRUE(animator.applyRootMotion) << "its own object's animator, found by itself";
  graph.GoTo("Idle");
  EXPECT_FALSE(animator.applyRootMotion);

  const Vec3 player = PlayerTarget()->Position();
  // The limit is 5 m, so 3 goes to "Near" and 12 to "Far". The body is placed relative to the
  // player, which shows whom the distance is taken to.
  for (const auto& [away, state] : {std::pair(3.f, "Near"), {12.f, "Far"}}) {
    body.SetPosition(player + kRight * away);
    graph.GoTo("Measure");
    game.RunFrame();
    EXPECT_EQ(graph.CurrentState(), state) << "measured from the player, " << away << " m away";
  }
}

TEST_F(EnemyRules, TheGiantsCloseInOnThePlayerInTheFutureOnly) {
  Object::Create("Era").Add<EraManager>();
  const Vec3 player = PlayerTarget()->Position();
  for (const EraType era : {EraType::Normal, EraType::Future}) {
    EraManager::SetCurrentEra(era);
    // Fresh graphs for each era, so both giants start 30 m away again.
    BehaviourGraph& monkey = MakeGraph({"Close In"});
    monkey.object.SetPosition(player + Vec3(30, 0, 0));
    auto& approach = monkey.State("Close In").Add<AgentApproachSaru>();
    approach.speed = 10;
    approach.minDistance = 5;
    BehaviourGraph& koala = MakeGraph({"Close In"});
    koala.object.SetPosition(player + Vec3(-30, 0, 0));
    koala.State("Close In").Add<AgentApproachKoala>().speed = 10;
    game.RunFrame();
    monkey.GoTo("Close In");
    koala.GoTo("Close In");
    // At speed 10 the monkey needs 2.5 s to cover the 25 m to its minimum distance, and the koala
    // 3 s for its full 30 m. Both have arrived when measured.
    game.Wait(4);

    const bool future = era == EraType::Future;
    EXPECT_NEAR(Distance(monkey.object.Position(), player), future ? 5 : 30, 0.3f) << EnumName(era);
    EXPECT_NEAR(Distance(koala.object.Position(), player), future ? 0 : 30, 0.3f) << EnumName(era);
  }
}

TEST_F(EnemyRules, AnimatorHooksMoveTheGraphHoldTheAgentAndPutThingsBack) {
  BehaviourGraph& graph = MakeGraph({"Dodge", "LaserStart"});
  Object& body = graph.object;
  auto& animator = body.Add<Animator>();
  body.Add<NavAgent>();
  auto& walker = body.Add<AgentController>();
  auto& koala = body.Add<YouKoala>();
  koala.graph = graph;
  game.RunFrame();

  // The hooks are called directly, without an animation playing. The changer is given just the
  // animator and reaches the graph on the same object.
  GraphStateChanger("Dodge").OnStateEnter(animator);
  EXPECT_EQ(graph.CurrentState(), "Dodge");
  GraphStateChanger("Nowhere").OnStateEnter(animator);
  EXPECT_EQ(graph.CurrentState(), "Dodge") << "a missing state is ignored";
  koala.LaserStart();
  EXPECT_EQ(graph.CurrentState(), "LaserStart");
  koala.LaserFinish();
  EXPECT_EQ(graph.CurrentState(), "Idle");

  const AgentStopBehavior stop;
  const StateHook& hold = stop;
  hold.OnStateEnter(animator);
  EXPECT_TRUE(walker.agent->stopped);
  hold.OnStateExit(animator);
  EXPECT_FALSE(walker.agent->stopped);

  const SheepMissileState missile;
  const StateHook& sway = missile;
  body.SetPosition(Vec3(1, 2, 3));
  sway.OnStateEnter(animator);
  // Stands in for movement during the animation. The position held on entry must come back on
  // exit, whatever happened between.
  body.SetPosition(Vec3(9, 9, 9));
  sway.OnStateExit(animator);
  EXPECT_EQ(body.Position(), Vec3(1, 2, 3));
}

TEST_F(EnemyRules, TheBossesChooseTheirAttacksByDistanceAndByTheirArms) {
  BehaviourGraph& sheep = MakeGraph({"Missile", "Spawn", "Explode"});
  auto& range = sheep.State("Choose").Add<SheepMuscleTransition>();
  range._MissileState = "Missile";
  range._SpawnState = "Spawn";
  range._ExplosionState = "Explode";
  range.distance_Missle = 30;
  range.distance_Spawn = 10;
  // The target stands at the origin, so moving the sheep along one axis gives the distance
  // directly.
  range._Target.Set(Object::Create("Target"));
  for (const auto& [distance, outcomes] :
       {std::pair(40, States{"Missile"}), {20, {"Missile", "Spawn"}}, {5, {"Missile", "Explode"}}}) {
    sheep.object.SetPosition(kRight * distance);
    EXPECT_EQ(Outcomes(sheep), outcomes) << distance;
  }

  BehaviourGraph& dog = MakeGraph({"Foot", "Both", "L", "R", "Long L", "Long R"});
  auto& arms = dog.object.Add<BossDog>();
  // The boss itself stays off, as the transition needs only the arm states set by hand in the
  // loop.
  arms.SetEnabled(false);
  auto& punch = dog.State("Choose").Add<BossDogTransition>();
  punch._FootAttackState = "Foot";
  punch._PunchState_Both = "Both";
  punch._PunchState_L = "L";
  punch._PunchState_R = "R";
  punch._PunchState_L_Long = "Long L";
  punch._PunchState_R_Long = "Long R";
  using enum BossDog::ArmSTATE;
  // A broken left arm rules out both its own punch and the double one. In the two rows where the
  // left is CarBroken, the foot attack goes too and one long punch remains: the left if the right
  // is ArmBroken, the right if it is CarBroken.
  for (const auto& [left, right, outcomes] : {std::tuple(Normal, Normal, States{"Foot", "Both", "L", "R"}),
                                              {ArmBroken, Normal, {"Foot", "Both", "R"}},
                                              {CarBroken, ArmBroken, {"Long L"}},
                                              {CarBroken, CarBroken, {"Long R"}}}) {
    arms.ArmSTATE_L = left;
    arms.ArmSTATE_R = right;
    EXPECT_EQ(Outcomes(dog), outcomes);
  }
}

}  // namespace
}  // namespace vandrel
