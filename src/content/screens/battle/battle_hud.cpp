/*
 * Adds the boss bar and the three extinction banners to the HUD and hands their parts to
 * BossHPManager and EnemyManager, which drive them. The banners share one animator controller,
 * whose clips find their targets by the names "Ribbon" and "Words". Those names must therefore
 * match the objects that AddBanner creates.
 */
#include "combat/boss_hp_manager.h"
#include "content/screens/battle/battle_screens.h"
#include "content/screens/kit/bars.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "framework/ui/sound_manager.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

// Only these types get a name plate in the boss bar; a new boss has to be added here to have one.
constexpr EnemyType kBosses[] = {EnemyType::Koala_Big,   EnemyType::Koala_Big_Future, EnemyType::BigSaru,
                                 EnemyType::SheepMuscle, EnemyType::BossDog,          EnemyType::Deer_Future};

/// Stamps the ribbon onto the screen, holds it, and folds it away.
AnimatorController BannerMoves() {
  AnimationClip hidden{.name = "Hidden"};
  hidden.KeyActive("Ribbon", {{0, 0}});

  AnimationClip shown{.name = "Start", .length = 4};
  // The ribbon goes off at 3.8 s, just as its height reaches 0, and before the clip ends at 4 s.
  shown.KeyActive("Ribbon", {{0, 1}, {3.8f, 0}});
  shown.Bone("Ribbon").scale = {{0, {1, 0, 1}}, {0.2f, kOne}, {3.5f, kOne}, {3.8f, {1, 0, 1}}};
  // The words drop from 2.2 times their size to 0.92, then settle at 1, while the ribbon unfolds
  // in the first 0.2 s.
  shown.Bone("Words").scale = {{0, Vec3(2.2f)}, {0.25f, Vec3(0.92f)}, {0.4f, kOne}};
  // Needs the SoundEvent that AddBanner puts on the same object as the animator.
  shown.events = {{0.1f, "Play", std::to_string(SoundNumber::Fanfare)}};

  AnimatorController moves;
  moves.State("Hidden", Share(std::move(hidden)));
  moves.State("Start", Share(std::move(shown))).To("Hidden").AtEnd().Fade(0);
  // The trigger leads here from whatever state is current, without a blend.
  moves.AnyTo("Start").On("Start").Fade(0);
  return moves;
}

struct Banner {
  Animator& animator;
  /// A column, for more lines.
  Object& words;
};

Banner AddBanner(Object& screen, std::string name, const Words& headline, Color color) {
  Object& banner = AddGroup(screen, std::move(name));
  // The animator sits on the banner, the ribbon's parent, so switching the ribbon off does not
  // switch off the animator's own object.
  Object& ribbon = AddPlate(banner, "Ribbon", Theme::Glass, Place::At(Anchor::Center, {0, 40}, {0, 150}), 0).object;
  for (const Vec2& edge : {Anchor::Top, Anchor::Bottom})
    AddPlate(ribbon, "Edge", color, Place::At(edge, {}, {0, 8}), 0);
  Object& words = AddColumn(ribbon, "Words", Place::Inset(60, 14, 60, 14), 0);
  AddLabel(words, headline, {}, {.size = 60, .color = color, .overGame = true, .name = "Headline"});
  ribbon.SetActive(false);
  banner.Add<SoundEvent>();
  return {banner.Add<Animator>(Shared<AnimatorController>("Animators/Banner", BannerMoves)), words};
}

}  // namespace

void AddBossBar(Object& hudScreen) {
  auto& boss = AddGroup(hudScreen, "BossHPManager").Add<BossHPManager>();
  // A child of the manager's object, so the bar can be hidden while the manager stays active. The
  // bar's 30 and the name's 44 fit in the height of 76.
  Object& panel = AddGroup(boss.object, "Boss Bar", Place::At(Anchor::Top, {0, -16}, {520, 76}));
  boss.BossHPObject = panel;
  boss.energyBar = AddBar(panel, "Bar", Theme::Danger, Place::At(Anchor::Bottom, {}, {0, 30}));
  for (const EnemyType type : kBosses) {
    Text& plate = AddLabel(panel, NameOf(type), Place::At(Anchor::Top, {}, {0, 44}), {.size = 30, .overGame = true});
    // The plates all lie in the same place, so they start hidden and only one should be shown at a
    // time.
    plate.object.SetActive(false);
    boss.BossNameList[type] = plate.object;
  }
}

void AddExtinctionBanners(Object& hudScreen, EnemyManager& waves) {
  const Banner police = AddBanner(hudScreen, "Police Banner", "extinct.police", Palette::Gold);
  waves.ExtinctionAnimator = police.animator;
  // Only this banner keeps its column of words, for a second line that starts empty and is filled
  // through this handle.
  waves.ExtinctTime = AddLabel(police.words, {}, RowPlace(42), {.size = 30, .overGame = true, .name = "Extinct Time"});
  waves.ExtinctionAnimator_Dolphin = AddBanner(hudScreen, "Dolphin Banner", "extinct.dolphins", Palette::Sky).animator;
  waves.ExtinctionAnimator_Tornade = AddBanner(hudScreen, "Tornado Banner", "extinct.tornado", Palette::Mint).animator;
}

}  // namespace vandrel
