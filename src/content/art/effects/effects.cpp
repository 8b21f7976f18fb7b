/*
 * Holds the recipes of the game's combat and summoning effects, and the table that gives each its
 * name. A recipe receives an empty object and adds particle layers from Fx to it, in some cases
 * with components that drive or end the effect. Small helpers such as Blow, Ricochet and
 * EnergyBurst take a colour and a size, so that many rows are just variations with a layer or two
 * on top. The layer functions return a reference, through which a recipe adjusts a single setting.
 */
#include "combat/effects/effect_components.h"
#include "content/art/effects/particle_kit.h"
#include "content/art/model.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "packages/tween/tweens.h"

namespace vandrel {
namespace {

using namespace Fx;
using namespace Palette;

/// The template of a row of the effect table.
struct EffectRecipe : TemplateRecipe {
  // Lets the table use short names: "Foot" becomes "Prefabs/Effects/Foot". Renaming a row
  // therefore changes the path it goes by.
  EffectRecipe(const std::string& name, ObjectRecipe recipe) : TemplateRecipe("Prefabs/Effects/" + name, recipe) {}
};

// The size sets the number of stars as well as the scale: 2.6 gives 13 of them, 1 gives 5.
void Blow(Object& effect, Color color, float size) {
  Flash(effect, White, 0.9f * size, Stamp::Star);
  Ripple(effect, White.WithAlpha(0.7f), 0.8f * size);
  Stars(effect, color, size, RoundToInt(5 * size));
}

// Unlike in Blow, the counts are fixed, so a larger ricochet has bigger pieces but no more of
// them.
void Ricochet(Object& effect, Color color, float size) {
  Flash(effect, color, 0.7f * size);
  Sparks(effect, color, size, 7);
  Puffs(effect, Concrete, 0.6f * size, 2);
}

void EnergyBurst(Object& effect, Color color, float size) {
  Flash(effect, color, 1.3f * size);
  Ripple(effect, color, size);
  Sparks(effect, color, size, RoundToInt(9 * size));
}

/// A team's call: built in white once, it flares white-hot and then takes on the team's colour as it fades.
void Summon(Object& effect, Color color, float size) {
  effect.Add<Scaler>();
  ParticleSystem& flash = Flash(effect, White, size);
  ParticleSystem& dust = Puffs(effect, White, size, 10);
  ParticleSystem& ring = Shockwave(effect, White, 1.6f * size);
  ParticleSystem& stars = Stars(effect, White, size, 7);
  // The changer recolours the layers over their course, which is why they are built in white. The
  // glowing ones reach the full colour at 0.25, hold it to 0.6 and then turn transparent. The dust
  // goes to a paler mix and keeps it, with no fade of its own here. A layer added above stays
  // white unless it is listed in one of the groups.
  auto& paint = effect.Add<particleColorChanger>();
  paint.applyChanges = true;
  const Color pale = Lerp(color, White, 0.45f);
  paint.colorChangeList = {
      {"Glow", {flash, ring, stars}, {{0, White}, {0.25f, color}, {0.6f, color}, {1, color.WithAlpha(0)}}},
      {"Dust", {dust}, {{0, White}, {0.3f, pale}, {1, pale}}},
  };
}

// Shared by two rows of the table, the car blown off and the pooled vehicle collision, so a change
// here shows in both.
void Crash(Object& effect) {
  effect.Add<destroyMe>();
  Flash(effect, Butter, 1.1f, Stamp::Star);
  Ripple(effect, White, 2);
  Sparks(effect, Orange, 2, 16);
  Chips(effect, Silver, 1, 7);
  Puffs(effect, Concrete, 1.1f, 5);
}

void AntlersStuck(Object& effect) {
  Flash(effect, White, 0.5f, Stamp::Star);
  Ripple(effect, Cream, 1.1f);
  Chips(effect, Concrete, 0.6f, 7);
  Puffs(effect, Cream, 0.7f, 5);
}

/// Its particles end it.
void Blast(Object& effect, float size) {
  effect.Add<PEDestoryTimed>();
  Explosion(effect, size);
}

void Lightning(Object& effect) {
  EnergyBurst(effect, Cyan, 2);
  Fireball(effect, 1.2f, 6, Blue);
  // These come on top of the 18 cyan sparks from EnergyBurst, and the stretch draws them out into
  // streaks.
  Sparks(effect, White, 3, 10).stretch = 0.09f;
  Glare(effect, Cyan, 8, 0.2f);
}

/// It plays only while a flying body scrapes along something.
void Scrape(Object& effect) {
  // Continuous turns a layer into a steady stream at the given rate, and the counts of 0 leave out
  // a burst at the start. Each layer has to have playOnWake off, or it would show as soon as the
  // object appears; whoever owns the effect starts it.
  Continuous(Flash(effect, Gold, 0.4f), 20).playOnWake = false;
  Continuous(Sparks(effect, Gold, 1, 0), 60).playOnWake = false;
  Continuous(Puffs(effect, Cream, 0.6f, 0), 12).playOnWake = false;
}

Mesh BurgerMesh() {
  Model burger;
  // The layers are stacked from the bottom up, and from the cheese on each starts slightly inside
  // the one below, so no gaps show: the cheese ends at y = 0.535 and the tomato begins at 0.53.
  // Changing one thickness means moving all that lies above it.
  burger.Lathe(kZero, {{0.6f, 0}, {0.8f, 0.1f}, {0.8f, 0.25f}}, Tan, 10);
  burger.Lathe(kUp * 0.25f, {{0.8f, 0}, {0.88f, 0.12f}, {0.8f, 0.24f}}, DarkBrown, 10);
  // A square slice on a round patty: its corners reach 1.03 from the middle, past the patty's
  // 0.88, and so hang out.
  burger.Box(kUp * 0.51f, {1.45f, 0.05f, 1.45f}, Yellow);
  burger.Lathe(kUp * 0.53f, {{0.74f, 0}, {0.74f, 0.1f}}, Red, 10);
  burger.Lathe(kUp * 0.62f, {{0.95f, 0}, {0.8f, 0.09f}}, Grass, 12).Roughen(0.05f);
  burger.Lathe(kUp * 0.7f, {{0.82f, 0}, {0.8f, 0.2f}, {0.55f, 0.45f}, {0.15f, 0.55f}}, Tan, 10);
  // Seven seeds 51 degrees apart come to 357, nearly a full circle. At 0.45 from the middle the
  // bun's top is at about y = 1.18, so they lie half sunk in it.
  burger.Ball({0.45f, 1.18f, 0}, {0.06f, 0.03f, 0.04f}, Cream, 4).Repeat(7, Compose(kZero, AngleAxis(51, kUp)));
  return burger.Build();
}

void Burger(Object& effect) {
  Summon(effect, Gold, 1.5f);
  // The burger is a child so that its growth leaves the particles on the parent alone. It starts
  // at a tenth of its size, and the easing overshoots before it settles at full size.
  Object& burger = effect.AddChild("Burger");
  burger.Add<MeshRenderer>(Shared<Mesh>("Effects/Burger", BurgerMesh));
  burger.SetLocalScale(Vec3(0.1f));
  Tweens::Scale(burger, kOne, 0.5f).SetEase(Ease::OutBack);
}

void Bite(Object& effect) {
  Flash(effect, White, 1.2f, Stamp::Star);
  // Positive gravity makes these puffs drop like spray.
  Puffs(effect, Ice, 1.8f, 12).gravity = 1;
  Chips(effect, Sky, 1.5f, 14);
}

void Flames(Object& effect) {
  Flash(effect, Sky, 1.6f);
  // Negative gravity makes the flames rise.
  Fireball(effect, 1.3f, 10, Sea).gravity = -1.5f;
}

// One row for each effect, with the name first. In the short recipes the comma operator runs the
// calls from left to right, so that several fit in one statement. The lambdas capture nothing, so
// colours and sizes are written out in the row itself. Two rows may look the same under different
// names, as Ricochet_Normal and Ricochet_Prefab do; a change to one doesn't reach the other.
const EffectRecipe kEffects[] = {
    {"Foot", [](Object& e) { Blow(e, Yellow, 1), Puffs(e, Cream, 0.6f, 4); }},
    {"HumanAttack", [](Object& e) { Blow(e, Orange, 0.9f); }},
    {"EnemyAttack", [](Object& e) { Blow(e, Red, 1.1f); }},
    {"PunchFinish", [](Object& e) { Blow(e, Gold, 2.6f), Sparks(e, White, 3, 18); }},
    {"BlowOff_Car", Crash},
    {"AntlersStuck", AntlersStuck},
    {"Explosion_S", [](Object& e) { Blast(e, 1.2f); }},
    {"Explosion_M", [](Object& e) { Blast(e, 1.9f); }},
    {"Explosion_L", [](Object& e) { Blast(e, 5), Chips(e, Charcoal, 5, 18); }},
    {"Explosion_Grenade", [](Object& e) { Blast(e, 3.5f), Chips(e, DarkBrown, 3, 20); }},
    {"Ricochet_Normal", [](Object& e) { Ricochet(e, Gold, 0.9f); }},
    {"Ricochet_Rabbit", [](Object& e) { Ricochet(e, Coral, 1.2f), Chips(e, Orange, 0.6f, 5); }},
    {"Ricochet_Robo", [](Object& e) { EnergyBurst(e, Lime, 1.3f); }},
    {"LightSaber", [](Object& e) { EnergyBurst(e, Magenta, 1.4f), Smoke(e, 0.7f, 3); }},
    {"LightningExplosion", Lightning},
    {"Shot1", [](Object& e) { EnergyBurst(e, Cyan, 0.9f); }},
    {"Shot2", [](Object& e) { EnergyBurst(e, Lavender, 2), Fireball(e, 1.5f, 8, Purple); }},
    {"CowSummon_Red", [](Object& e) { Summon(e, Red, 1); }},
    {"CowSummon_Blue", [](Object& e) { Summon(e, Blue, 1); }},
    {"SheepSummon", [](Object& e) { Summon(e, Cream, 2.5f); }},
    {"FlyEffect", Scrape},
    {"Burger", Burger},
    {"SharkEat", Bite},
    {"DolphinFire", Flames},

    // The pooled impacts. What bleeds here is a toy, and loses stuffing.
    {"Ricochet_Prefab", [](Object& e) { Ricochet(e, Gold, 0.9f); }},
    {"BloodSplatsLQ_Prefab", [](Object& e) { Puffs(e, Pink, 0.6f, 6).gravity = 1; }},
    {"VehicleCollision_Prefab", Crash},
};

}  // namespace
}  // namespace vandrel
