#pragma once

namespace vandrel {

/// A particle effect with its sound, and its row in the effect table.
enum class EffectType {
  Foot = 0,
  BlowOff_Car = 1,
  HumanAttack = 2,
  AntlersStuck = 3,
  Explosion_S = 4,
  Explosion_M = 5,
  Explosion_L = 6,
  EnemyAttack = 7,
  CowSummon_Red = 8,
  CowSummon_Blue = 9,
  None = 10,
  Explosion_Grenade = 11,
  Ricochet_Normal = 12,
  Ricochet_Rabbit = 13,
  FlyEffect = 14,
  Ricochet_Robo = 15,
  PunchFinish = 16,
  LightSaber = 17,
  LightningExplosion = 18,
  Shot1 = 19,
  Shot2 = 20,
  SheepSummon = 21,
  Burger = 22,
  SharkEat = 23,
  DolphinFire = 24,
};

}  // namespace vandrel
