/*
 * Holds the effects, gunshots, music and vehicle sounds, together with the JSON names they are
 * read under. `EffectDataScriptable` is the root: its `Fields` names each member for the codec,
 * and the nested records name their own in turn. The enum tables have a row for each enum value
 * from the moment they are built, so a lookup by type finds a row even if the JSON leaves it out.
 */
#pragma once

#include "combat/effect_type.h"
#include "engine/storage/resource_ref.h"
#include "framework/data/enum_table.h"
#include "player/equipment/gun_type.h"

namespace vandrel {

class AudioClip;
struct Mesh;

/// The particles and the sound of an effect; either may be empty.
struct Effect {
  std::string Name = "なまえ";
  // The table's constructor overwrites this with the row's own value. `Fields` leaves it out,
  // because in the JSON the type is the name the row is stored under.
  EffectType EffectTYPE = EffectType::Foot;
  Template ParticleObject;
  ResourceRef<AudioClip> SoundEffect;

  void Fields(auto& field) {
    field("Name", Name);
    field("ParticleObject", ParticleObject);
    field("SoundEffect", SoundEffect);
  }
};

/// What a gun's shot looks and sounds like, and how often it comes.
struct Effect_Gun {
  // Qualified because the member has the same name as its type and hides it in this struct. Like
  // `EffectTYPE`, it is set by the table and not read as a field.
  vandrel::GunType GunType = GunType::Other;
  /// The muzzle flash.
  Template FireFXPrefab;
  /// The ejected shell.
  Template ShellFXPrefab;
  ResourceRef<AudioClip> FireSFX;
  float FireInterval = 0.5f;

  void Fields(auto& field) {
    field("FireFXPrefab", FireFXPrefab);
    field("ShellFXPrefab", ShellFXPrefab);
    field("FireSFX", FireSFX);
    field("FireInterval", FireInterval);
  }
  // Zero passes; only a negative interval is refused.
  void Check() const { Require(FireInterval >= 0, "FireInterval is negative"); }
};

/// The music.
struct BGM {
  ResourceRef<AudioClip> BGM_E, BGM_D, BGM_C, BGM_B, BGM_A;
  ResourceRef<AudioClip> BGM_D_Future, BGM_C_Future, BGM_B_Future;
  ResourceRef<AudioClip> BGM_KOALA, BGM_BossDog, BGM_WARP, BGM_Future, BGM_Riding, BGM_Juke;
  ResourceRef<AudioClip> BGM_BossDeer, BGM_BossDeer_2, BGM_Title, BGM_Suspence, BGM_DLC, BGM_DLC_2;

  // The strings are the names in the data file. A new track needs both a member and a line here,
  // and a changed string needs the same change in the JSON.
  void Fields(auto& field) {
    field("BGM_E", BGM_E);
    field("BGM_D", BGM_D);
    field("BGM_C", BGM_C);
    field("BGM_B", BGM_B);
    field("BGM_A", BGM_A);
    field("BGM_D_Future", BGM_D_Future);
    field("BGM_C_Future", BGM_C_Future);
    field("BGM_B_Future", BGM_B_Future);
    field("BGM_KOALA", BGM_KOALA);
    field("BGM_BossDog", BGM_BossDog);
    field("BGM_WARP", BGM_WARP);
    field("BGM_Future", BGM_Future);
    field("BGM_Riding", BGM_Riding);
    field("BGM_Juke", BGM_Juke);
    field("BGM_BossDeer", BGM_BossDeer);
    field("BGM_BossDeer_2", BGM_BossDeer_2);
    field("BGM_Title", BGM_Title);
    field("BGM_Suspence", BGM_Suspence);
    field("BGM_DLC", BGM_DLC);
    field("BGM_DLC_2", BGM_DLC_2);
  }
};

/// assets/data/effects.json.
struct EffectDataScriptable {
  // The third argument tells the table which member of the row holds its key.
  EnumTable<EffectType, Effect, &Effect::EffectTYPE> EffectList;
  /// By sound number.
  std::vector<ResourceRef<AudioClip>> SFXList;
  EnumTable<GunType, Effect_Gun, &Effect_Gun::GunType> EffectGunList;
  vandrel::BGM BGM;
  // The engines of drivable vehicles, and those of the future.
  ResourceRef<AudioClip> SE_CAR_AccelHigh, SE_CAR_AccelLow, SE_CAR_DecelHigh, SE_CAR_DecelLow;
  ResourceRef<AudioClip> SE_CAR_AccelHigh_SF, SE_CAR_AccelLow_SF, SE_CAR_DecelHigh_SF, SE_CAR_DecelLow_SF;
  /// The looks of a sushi bomb.
  std::vector<ResourceRef<Mesh>> SushiMeshes;

  // `EffectList` and `EffectGunList` are read as objects keyed by enum names, through the table's
  // own codec, while `BGM` is a record with its own `Fields`.
  void Fields(auto& field) {
    field("EffectList", EffectList);
    field("SFXList", SFXList);
    field("EffectGunList", EffectGunList);
    field("BGM", BGM);
    field("SE_CAR_AccelHigh", SE_CAR_AccelHigh);
    field("SE_CAR_AccelLow", SE_CAR_AccelLow);
    field("SE_CAR_DecelHigh", SE_CAR_DecelHigh);
    field("SE_CAR_DecelLow", SE_CAR_DecelLow);
    field("SE_CAR_AccelHigh_SF", SE_CAR_AccelHigh_SF);
    field("SE_CAR_AccelLow_SF", SE_CAR_AccelLow_SF);
    field("SE_CAR_DecelHigh_SF", SE_CAR_DecelHigh_SF);
    field("SE_CAR_DecelLow_SF", SE_CAR_DecelLow_SF);
    field("SushiMeshes", SushiMeshes);
  }
};

}  // namespace vandrel
