#pragma once

#include "engine/audio/audio_clip.h"
#include "player/equipment/v_equip_gun.h"

namespace vandrel {

class AudioSource;
class BehaviourGraph;
class LineRenderer;
class SushiBomb;
class VHitColliderSpecial;

/// Its loop sounds while it fires; worn at sea it starts the dolphins' battle.
class VEquip_MiniGun : public VEquip_Gun {
 public:
  Ref<AudioSource> gunSound;
  float volume = 1;

  void OnEquip() override;
  void OnUnequip() override;
  void FixedUpdateMe() override;
};

/// A shotgun: each shot also sends `bulletCount` pellets from the gun, each aimed a little further off than the last.
class VEquip_SG01 : public VEquip_Gun {
 public:
  int bulletCount = 5;
  /// The largest offset on each axis, in metres.
  float random = 5;

  void Fire() override;
};

/// Twin barrels that turn by `rotate` with every shot.
class VEquip_GAT01 : public VEquip_Gun {
 public:
  Ref<Object> Barrel_R, Barrel_L;
  Vec3 rotate{0, 0, 30};

  void Fire() override;
};

/// Throws lightning at what the neck aims at, instead of bullets. The lightning's object does the hurting.
class VEquip_FT01 : public VEquip_Gun {
 public:
  Ref<Object> lightningEnd;
  /// Where the end rests while nothing is aimed at.
  Ref<Object> EndOriginalPosition;
  Ref<Object> lightning;

  void OnUnequip() override;
  void Use_Start() override;
  void Use_Finish() override;
  void UpdateMe() override;
  void Fire() override {}
};

/// A jagged bolt from its object to `end`, redrawn as it flickers, that hurts what it touches at `end`.
class VLightning : public UpdateFromEx {
 public:
  Ref<Object> end;
  Ref<LineRenderer> bolt;
  vandrel::VAttackType VAttackType = VAttackType::FT01;
  float radius = 1.5f;
  int segments = 9;
  /// How far the bolt strays from straight, as a part of its length.
  float jag = 0.06f;

  void UpdateMe() override;
  void FixedUpdateMe() override;
};

/// With a second model on the back.
class VEquip_EG01 : public VEquip_Gun {
 public:
  Ref<Object> spineEG;

  void OnEquip() override;
  void OnUnequip() override;
};

/// Runs the chain, its smoke, sparks and sounds, and switches the saw's blade volume. Unless set, it finds
/// "Mesh/chain", "FX/Spark_Particle", "FX/Smoke_Particle" and "FX/Audio" below its object.
class ChainSaw_Controller : public UpdateFromEx {
 public:
  float chain_speed = 5;
  AudioClipPtr clip_start, clip_cut, clip_idle, clip_end;
  Ref<AudioSource> a_source;
  Ref<ParticleSystem> ps_sparks, ps_smoke;
  /// The chain, which runs by turning about its object's x axis.
  Ref<Object> rend_chain;
  /// How far the chain has run.
  Vec2 uvOffset;
  float uvSpeedX = 0;
  bool is_cutting = false;
  Ref<VHitColliderSpecial> hitCollider;
  float hitSoundTime = 0;

  void Use_Start();
  void Use_Finish();
  void Start_Cutting();
  void End_Cutting();
  void UpdateMe() override;

 private:
  void OnWake() override;
};

/// Cuts with its blade while the button is held, and fires nothing. Worn at sea it starts the tornado's battle.
class VEquip_ChainSaw : public VEquip_Gun {
 public:
  Ref<ChainSaw_Controller> chainSaw_Controller;

  void OnEquip() override;
  void OnUnequip() override;
  void Use_Start() override;
  void Use_Finish() override;
};

/// A beam that its graph fires in the state "Beam Start" and stops in "Idle".
class VEquip_KoalaBeam : public VEquip_Gun {
 public:
  Ref<BehaviourGraph> graph;

  void OnUnequip() override;
  void Use_Start() override;
  void Use_Finish() override;
  void Fire() override {}
};

/// Throws sushi that sticks where it lands; the detonate input sets off the oldest.
class VEquip_Sushi : public VEquip_Gun {
 public:
  Ref<Object> sushiBody;
  /// The live bombs, oldest first.
  Refs<SushiBomb> SushiBombsList;
  bool isExplodeActive = false;

  void AddSushi(SushiBomb& bomb);
  void RemoveSushi(SushiBomb& bomb);
  void OnEquip() override;
  void OnUnequip() override;
  void OnDisable() override;
  void UpdateMe() override;
};

}  // namespace vandrel
