// About two minutes and three quarters of waves: the avatar's copies come over the rim of the moon, then the crowd
// fires from its mouths while the deer from the future sweeps the ground with its beam from the sky.

#include "combat/effects/effect_components.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/hit_collider.h"
#include "content/actors/avatar/avatar.h"
#include "content/actors/bosses/beam_emitter.h"
#include "content/cut_scenes/cast.h"
#include "content/scenes/command_battle/fighters.h"
#include "content/scenes/space/space.h"
#include "content/screens/kit/bars.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/ui/bgm_manager.h"
#include "packages/bars/value_bar.h"
#include "packages/timeline/storyboard.h"
#include "world/enemy_manager.h"
#include "world/mouse_laser_controller.h"

namespace vandrel {
namespace {

// Builds the space battle once as a schedule: enemies, lasers and beam sweeps are callbacks that a
// storyboard places on one timeline, and they run when playback reaches them. AddSpaceBattle
// creates the manager and the wave objects first, because the helpers need those objects as
// parents for what they spawn. Times are seconds from the battle's start, so a change to a wave's
// start means checking the group tables, the volleys and the sweeps against it.
constexpr float kBattleSeconds = 166.6f;
constexpr float kWave2 = 55, kWave3 = 110;
// Well inside kMoonRadius: 27 of 38 leaves 11 units of ground behind a new enemy.
constexpr float kRim = 27;
// Measured from the crowd's place at z 30, facing back, this gets to z -10, just past the deer's
// start at z -6.
constexpr float kLaserReach = 40;
constexpr Vec3 kCrowdPlace{0, 0, 30};
constexpr Vec3 kBeamerPlace{-30, 26, 44};

// One batch of a single kind. Its time counts from the start of the battle, not of its wave, so 56
// in the second table is one second after kWave2.
struct Group {
  float at;
  EnemyType type;
  int count;
  /// Degrees round the rim, from straight ahead of the start.
  float bearing;
};

// Each wave fields its own kinds before the next brings bigger ones.
constexpr Group kWaveOne[] = {
    {2, EnemyType::You_Sheep, 2, 0},     {10, EnemyType::You_Sheep, 2, 120}, {18, EnemyType::You_Walker, 1, -60},
    {26, EnemyType::You_Bear, 1, 60},    {28, EnemyType::You_Sheep, 2, 180}, {36, EnemyType::You_Saru, 2, -120},
    {44, EnemyType::You_Walker, 2, 150}, {47, EnemyType::You_Sheep, 2, 30},
};
constexpr Group kWaveTwo[] = {
    {56, EnemyType::You_Koala, 3, 0},          {64, EnemyType::You_Sheep_Muscle, 2, 90},
    {74, EnemyType::You_Saru, 3, -90},         {76, EnemyType::You_Koala, 2, 180},
    {84, EnemyType::You_Dog, 1, 30},           {96, EnemyType::You_Bear, 2, -150},
    {98, EnemyType::You_Sheep_Muscle, 2, 140},
};
constexpr Group kWaveThree[] = {
    {112, EnemyType::You_Deer_Future, 2, 60}, {126, EnemyType::You_Deer_Future, 2, -60},
    {128, EnemyType::You_Sheep, 3, 180},      {140, EnemyType::You_Dog, 1, -30},
    {142, EnemyType::You_Koala, 2, 120},      {152, EnemyType::You_Deer_Future, 3, 0},
};

/// Makes a trigger hurt the player with one of the table's attacks.
void Harm(Object& volume, EnemyType type, int attack, Vec3 size, Vec3 center) {
  volume.SetLayer(Layer::Volume);
  GiveOwnBody(volume);
  // A trigger reports overlaps without pushing bodies apart, so the volume can pass through the
  // player.
  volume.Add<BoxCollider>(size, center).SetTrigger(true);
  auto& harm = volume.Add<EnemyHitColliderSpecial>();
  harm.enemyType = type;
  harm.attackIndex = attack;
}

template <size_t N>
void SendWave(Storyboard& board, Object& wave, const Group (&groups)[N]) {
  for (const Group& group : groups) {
    // The callback runs long after this loop has ended, so it carries its own copy of the group
    // and a Ref to the wave.
    board.At(group.at).Signal([wave = Ref(wave), group] {
      for (int i = 0; i < group.count; ++i) {
        // Spreads the batch evenly about its bearing, 9 degrees apart: three at 0 stand at -9, 0
        // and 9, two at 120 at 115.5 and 124.5, and one exactly on its bearing.
        const float bearing = group.bearing + (i - (group.count - 1) / 2.f) * 9;
        const Vec3 at = AngleAxis(bearing, kUp) * kForward * kRim;
        // Negating the position turns each enemy toward the middle of the moon.
        EnemyManager::EnemyPrefabFromType(group.type).Instantiate({at, LookRotation(-at), wave});
      }
    });
  }
}

/// Ten copies of the avatar on the far rim, who fire from their mouths one by one and then all at once.
void AddCrowd(Scene& scene, Storyboard& board) {
  Object& crowd = scene.Create("Crowd", kCrowdPlace, AngleAxis(180, kUp));
  MouseLaserController& lasers = AddLaserCrowd(crowd, kLaserReach, [](Object& laser) {
    // The box is centred half its length ahead, so it starts at the laser's origin and ends at its
    // full reach.
    Harm(laser, EnemyType::You_Koala, 1, {0.4f, 0.4f, kLaserReach}, kForward * kLaserReach / 2);
  });
  const Ref<MouseLaserController> crowdRef = lasers;
  board.Hide(crowd).At(kWave3).Show(crowd).Sound(AudioClip::At("Audio/Actions/Summon"));
  for (float volley : {118.f, 132.f, 146.f, 158.f}) {
    for (int i = 0; i < MouseLaserController::N; ++i) {
      // Ten mouths open over 3.15 seconds, which leaves them all open before the joint shot at
      // 4.5. For the volley at 118 that is 121.15, then fire at 122.5 and the reset at 124.5.
      board.At(volley + i * 0.35f).Effect([crowdRef, i] { crowdRef->MouthOpen(i); });
    }
    board.At(volley + 4.5f).Effect([crowdRef] { crowdRef->LaserStartAll(); }).Sound(AudioClip::At("Audio/Beams/Laser"));
    board.At(volley + 6.5f).Effect([crowdRef] { crowdRef->ResetIndex(); });
  }
  // Falls at 165.6, after the last volley's reset at 164.5.
  board.At(kBattleSeconds - 1).Effect([crowdRef] { crowdRef->Finish(); });
}

/// The deer from the future, hanging in the sky, sweeps a beam across the ground.
void AddBeamer(Scene& scene, Storyboard& board) {
  Object& beamer = scene.Create("Beaming Deer", kBeamerPlace, LookRotation(kSpaceStart - kBeamerPlace));
  beamer.SetLocalScale(Vec3(4));
  const Body body = Biped(beamer, FutureDeerFighterLook());
  Object& muzzle = body.Bone("Head").AddChild("Muzzle", {0, 0.05f, 0.2f});
  // The shot gets its damage component directly instead of through Harm, so its layer, body and
  // collider are not set here.
  KoalaBeam& beam = AddBeamEmitter(muzzle, Palette::Cyan, 0.6f, [](Object& shot) {
    auto& harm = shot.Add<EnemyHitColliderSpecial>();
    harm.enemyType = EnemyType::You_Deer_Future;
    harm.attackIndex = 2;
  });
  beam.speed = 0.6f;
  const Ref<KoalaBeam> beamRef = beam;
  board.Hide(beamer).At(kWave3 + 4).Show(beamer).Sound(AudioClip::At("Audio/Actions/Warp"));
  // Each sweep lasts five seconds and begins before the current volley's reset, so lasers and beam
  // briefly overlap.
  for (float sweep : {124.f, 138.f, 150.f}) {
    board.At(sweep).Effect([beamRef] { beamRef->BeamStart(); }).Sound(AudioClip::At("Audio/Beams/Giant"));
    board.At(sweep + 5).Effect([beamRef] { beamRef->BeamFinish(); });
  }
}

void AddBars(SpaceManager& battle, const Hud& hud) {
  Object& top = AddColumn(hud.screen, "Space Boss", Place::At(Anchor::Top, {0, -Theme::Margin}, {560, kFit}), 4);
  AddLabel(top, "space.boss", RowPlace(36), {.size = 28, .overGame = true});
  battle.bar = AddBar(top, "Bar", Palette::Magenta, RowPlace(30));
  battle.bar->maxValue = 1000;
  // Borrows the icon row from the HUD's own health bar, so the HUD must be built before the
  // battle.
  battle.repeated = hud.manager.HPBar->object.Get<IconRow>();
}

}  // namespace

SpaceManager& AddSpaceBattle(Scene& scene, const Hud& hud) {
  auto& battle = scene.Create("SpaceManager").Add<SpaceManager>();
  Object& voice = battle.object.AddChild("Voice");
  voice.Add<AudioSource>();
  battle.audio = voice.Add<PitchRandomizer>();
  AddBars(battle, hud);

  Object& waves = scene.Create("Battle");
  Timeline& timeline = waves.Add<Timeline>();
  battle.battleTimeline = timeline;
  battle.wave1 = waves.AddChild("Wave 1");
  battle.wave2 = waves.AddChild("Wave 2");
  // Stays a local, since it is used only as the parent for the third table's enemies.
  Object& wave3 = waves.AddChild("Wave 3");
  // The constants are in seconds, while the manager's fields count in multiples of kTimelineUnit.
  battle.wave2Time = static_cast<float>(kWave2 / SpaceManager::kTimelineUnit);
  battle.wave3Time = static_cast<float>(kWave3 / SpaceManager::kTimelineUnit);

  Storyboard board(timeline);
  board.Signal(BGMManager::PlayBGM_BossDeer);
  SendWave(board, *battle.wave1, kWaveOne);
  SendWave(board, *battle.wave2, kWaveTwo);
  SendWave(board, wave3, kWaveThree);
  AddCrowd(scene, board);
  AddBeamer(scene, board);
  // The last group comes at 152 and the last effect at 165.6, so the end is set explicitly.
  board.Until(kBattleSeconds);
  return battle;
}

}  // namespace vandrel
