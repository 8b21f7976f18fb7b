// The deer and the deer from the future settle it with three commands, high over the arena at dusk.

#include "content/scenes/command_battle/command_battle.h"
#include "content/screens/achievements/achievements_panel.h"

#include "combat/effects/effect_components.h"
#include "content/art/model.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/command_battle/fighters.h"
#include "content/screens/credits/credits_roll.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/scene_name.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/cinematic/virtual_camera.h"
#include "world/camera_brain_changer.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr Vec3 kViewFrom{0.3f, 4.2f, -13.5f};
constexpr Vec3 kViewAt{0.3f, 3.6f, 0};

/// A raised ring of light on the arena's floor, for the fighters to stand in.
void Ring(Model& ring) {
  // The floor is flat at 0.25 out to 11, then slopes to the ground at 11.6. The light bands sit
  // 0.02 above it so that they don't flicker against the surface.
  ring.Lathe(kZero, {{0, 0.25f}, {11, 0.25f}, {11.6f, 0}}, Palette::Charcoal, 24);
  ring.Ring(kUp * 0.27f, 10.4f, 0.25f, Glow(Palette::Cyan), 32).Scale({1, 0.2f, 1});
  ring.Ring(kUp * 0.27f, 2.5f, 0.15f, Glow(Palette::Magenta), 16).Scale({1, 0.2f, 1});
  // A line across the ring between the fighters, who face each other along x.
  ring.Box(kUp * 0.26f, {0.15f, 0.02f, 20}, Glow(Palette::White));
}

void AddCamera(Scene& scene, Object& arena) {
  Object& lens = arena.AddChild("Main Camera", kViewFrom, LookRotation(kViewAt - kViewFrom));
  lens.SetTag(std::string(Camera::kMainTag));
  lens.Add<Camera>().fieldOfView = 50;
  lens.Add<CameraBrain>();
  lens.Add<CameraBrainChanger>();
  // The virtual camera repeats the lens's place, turn and field of view, so the picture doesn't
  // jump when the brain takes up this view. Change both together.
  auto& view = arena.AddChild("Fight View", kViewFrom, LookRotation(kViewAt - kViewFrom)).Add<VirtualCamera>();
  view.fieldOfView = 50;
  view.priority = 5;
}

Ref<BigBossFighter> AddCorner(Object& arena, const char* name, Vec3 place, bool isPlayer, float scale) {
  // A quarter turn either way makes the two face each other: the player looks towards +x, the
  // enemy towards -x. The cut-scenes' cast uses the same angles.
  Object& owner = arena.AddChild(name, place, AngleAxis(isPlayer ? 90.f : -90.f, kUp));
  owner.SetLocalScale(Vec3(scale));
  return AddFighter(owner, isPlayer);
}

ImpulseSource& AddImpulse(Object& arena, const char* name, float strength) {
  auto& source = arena.AddChild(name).Add<ImpulseSource>();
  source.impulse.strength = strength;
  return source;
}

// Builds the arena first, then the manager and its fighters, then what refers to them. The screens
// read both entries of Bosses, and the cut-scenes need the credits roll, so neither call can move
// up.
void CommandBattle(Scene& scene) {
  BuildCity(scene, EraType::Future, CityStage::Ground, CityStage::Scenery);
  // The corners and the camera are in this object's space. The cut-scene stages use the same site,
  // which is what makes their corners match the fight's.
  Object& arena = scene.Create("Arena", Sites::kArenaFloor.position, AngleAxis(Sites::kArenaFloor.yaw, kUp));
  AddStageProp(arena, "Ring", kZero, Ring);
  AddCamera(scene, arena);

  auto& battle = scene.Create("BigBossFighterManager").Add<BigBossFighterManager>();
  // Player first, enemy second: the HUD gives entry 0 the top left corner and entry 1 the top
  // right.
  battle.Bosses = {AddCorner(arena, "Deer", kPlayerCorner, true, kPlayerScale),
                   AddCorner(arena, "Future Deer", kEnemyCorner, false, kEnemyScale)};
  battle.impulseSource_Big = AddImpulse(arena, "Big Shake", 0.5f);
  battle.impulseSource_Small = AddImpulse(arena, "Small Shake", 0.2f);
  battle.AttackInterval = 6;
  Object& voice = arena.AddChild("Voice", kPlayerCorner + kUp * 4);
  voice.Add<AudioSource>().group = "SE_Timeline";
  battle.dogVoice = voice.Add<PitchRandomizer>();
  battle.DogVoices = {AudioClip::At("Audio/Voices/Deer/Attack"), AudioClip::At("Audio/Voices/Deer/Call")};

  AddCommandBattleScreens(scene, battle);
  CreditScroller2& credits = AddCreditsRoll(scene);
  AddCommandBattleCutScenes(battle, credits);
  // The panel and its popups, unless the HUD brought them.
  if (!Find<SteamAchievements>()) AddAchievements(scene);
}

// Ties the builder to the scene's name; nothing here calls CommandBattle directly.
const SceneRecipe kCommandBattle(SceneName::CityFutureBossDeer2, CommandBattle);

}  // namespace
}  // namespace vandrel
