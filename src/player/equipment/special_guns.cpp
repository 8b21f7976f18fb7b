/*
 * Gives each special gun its own behaviour on top of VEquip_Gun, mostly by adding a step before or
 * after the base call. The lightning thrower and the chainsaw hand their work to helpers:
 * VLightning does its damage in the physics step, and ChainSaw_Controller uses its blade
 * collider's IsActive as its running state. The sushi launcher keeps a list of live bombs and
 * refreshes the detonate button each frame.
 */
#include "player/equipment/special_guns.h"

#include <algorithm>

#include "combat/damage_manager.h"
#include "combat/projectiles/projectile_manager.h"
#include "combat/projectiles/sushi_bomb.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "player/ray_controller.h"
#include "player/v_hit_collider.h"
#include "player/vandrel_manager.h"
#include "world/sea/dlc_parent.h"

namespace vandrel {
namespace {

/// How long the cutting sound and sparks outlast the last touch.
constexpr float kCutLinger = 0.4f;

// Does nothing when the button is already as wanted, which makes it cheap to call every frame.
void ShowDetonateButton(bool shown) {
  const auto hud = UIManager::Instance();
  if (!hud || !hud->SushiExplodeButton || hud->SushiExplodeButton->IsActive() == shown) return;
  hud->SushiExplodeButton->SetActive(shown);
}

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The minigun.

void VEquip_MiniGun::OnEquip() {
  if (const auto sea = DLCParent::Instance()) sea->DolphinAcitve(true);
  VEquip_Gun::OnEquip();
}

void VEquip_MiniGun::OnUnequip() {
  if (const auto sea = DLCParent::Instance()) sea->DolphinAcitve(false);
  VEquip_Gun::OnUnequip();
}

void VEquip_MiniGun::FixedUpdateMe() {
  // The loop is muted rather than stopped, so it plays on unheard between bursts of fire.
  if (gunSound) gunSound->volume = IsUsing ? volume : 0;
  VEquip_Gun::FixedUpdateMe();
}

// The shotgun.

void VEquip_SG01::Fire() {
  VEquip_Gun::Fire();
  Vec3 aim = AimPoint();
  // Worked out once from the unscattered aim, so all pellets leave from the same point.
  const Vec3 from = ShotStart(object.Position(), aim);
  for (int pellet = 0; pellet < bulletCount; ++pellet) {
    const float x = Random().Range(-random, random);
    const float y = Random().Range(-random, random);
    const float z = Random().Range(-random, random);
    // The offsets add up from pellet to pellet: with the defaults the first strays by up to 5 on
    // each axis and the fifth by up to 25.
    aim += Vec3(x, y, z);
    ProjectileManager::AddProjectile(VAttackType, gunType, from, aim);
  }
}

// The gatling.

void VEquip_GAT01::Fire() {
  for (const Ref<Object>& barrel : {Barrel_R, Barrel_L}) {
    // At the default 30 degrees, twelve shots make a full turn.
    if (barrel) barrel->Rotate(Euler(rotate), Space::Self);
  }
  VEquip_Gun::Fire();
}

// The lightning thrower.

void VEquip_FT01::OnUnequip() {
  // Put out here as well as in Use_Finish, so that no lightning stays lit if the gun is put away
  // in mid-use.
  SetShown(lightning, false);
  if (lightningEnd) SetShown(lightningEnd, false);
  VEquip_Gun::OnUnequip();
}

void VEquip_FT01::Use_Start() {
  SetShown(lightning, true);
  SetShown(lightningEnd, true);
  VEquip_Gun::Use_Start();
}

void VEquip_FT01::Use_Finish() {
  SetShown(lightning, false);
  SetShown(lightningEnd, false);
  VEquip_Gun::Use_Finish();
}

void VEquip_FT01::UpdateMe() {
  if (!IsUsing || !lightningEnd) return;
  const Vec3 stick = RayCTRL ? RayCTRL->stickPosi : kZero;
  // A stickPosi of practically zero counts as no aim, so the end goes back to EndOriginalPosition,
  // which must be set whenever lightningEnd is.
  lightningEnd->SetPosition(SquaredLength(stick) >= 1e-10f ? stick : EndOriginalPosition->Position());
}

void VLightning::UpdateMe() {
  if (!bolt || !end) return;
  const Vec3 from = object.Position();
  const Vec3 to = end->Position();
  const float jitter = Length(to - from) * jag;
  // Nine segments need ten points. segments must be at least 1, because it is divided by below.
  bolt->points.resize(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    const bool tip = i == 0 || i == segments;
    const Vec3 along = Lerp(from, to, static_cast<float>(i) / segments);
    // The two tips stay exact, so the bolt meets both objects. Between them, a bolt 10 long with
    // the default jag strays by up to 0.6.
    bolt->points[i] = tip ? along : along + Random().InsideUnitSphere() * jitter;
  }
}

void VLightning::FixedUpdateMe() {
  if (!end) return;
  // Runs in every physics step for as long as this is enabled, and reports each collider in reach
  // separately, so a body made of several is passed on several times.
  for (const Ref<Collider>& touched :
       Physics::OverlapSphere(end->Position(), radius, ProjectileManager::hitLayerMask_FromDeer, Triggers::Ignore)) {
    if (touched) DamageManager::DamageFromDeer(*touched, VAttackType, end->Position());
  }
}

// The gun with a second model on the back.

void VEquip_EG01::OnEquip() {
  VEquip_Gun::OnEquip();
  SetShown(spineEG, true);
}

void VEquip_EG01::OnUnequip() {
  VEquip_Gun::OnUnequip();
  SetShown(spineEG, false);
}

// The chainsaw.

void ChainSaw_Controller::OnWake() {
  if (!rend_chain) rend_chain = object.FindChild("Mesh/chain");
  // Fills only fields left unset, and leaves them empty when the path or the component is missing;
  // later uses test for that.
  const auto find = [this]<class C>(Ref<C>& field, const char* path) {
    if (field) return;
    if (const Ref<Object> found = object.FindChild(path)) field = found->Get<C>();
  };
  find(ps_sparks, "FX/Spark_Particle");
  find(ps_smoke, "FX/Smoke_Particle");
  find(a_source, "FX/Audio");
  if (a_source) SoundManager::SetAudioMixer(*a_source);
  is_cutting = false;
  // Leaves the saw at rest even if its blade was set active beforehand.
  Use_Finish();
}

void ChainSaw_Controller::Use_Start() {
  // Without a blade collider the saw does not start, and a repeated call while it runs does not
  // restart the sounds.
  if (!hitCollider || hitCollider->IsActive) return;
  hitCollider->IsActive = true;
  if (ps_smoke) ps_smoke->Play();
  if (a_source) {
    a_source->clip = clip_idle;
    a_source->Play();
  }
  SoundManager::PlaySound_OneShot(clip_start);
}

void ChainSaw_Controller::Use_Finish() {
  // Comes before the early return, so that is_cutting is cleared even when the blade is already
  // off.
  End_Cutting();
  if (!hitCollider || !hitCollider->IsActive) return;
  hitCollider->IsActive = false;
  if (ps_smoke) ps_smoke->Stop();
  if (ps_sparks) ps_sparks->Stop();
  if (a_source && a_source->IsPlaying()) {
    a_source->Stop();
    SoundManager::PlaySound_OneShot(clip_end);
  }
}

void ChainSaw_Controller::UpdateMe() {
  if (!hitCollider || !hitCollider->IsActive) return;
  uvSpeedX += Time::Delta() * chain_speed;
  uvOffset = {uvSpeedX, 0};
  // The chain's links are modelled, so it runs by sliding them along the blade's edge.
  if (rend_chain) rend_chain->SetLocalPosition({0, 0, std::fmod(uvOffset.x, 1.f) * 0.02f});
  if (hitCollider->IsHitting()) return;
  // The linger counts down only while nothing is being hit, and Start_Cutting fills it up again.
  hitSoundTime -= Time::Delta();
  if (hitSoundTime <= 0) End_Cutting();
}

void ChainSaw_Controller::Start_Cutting() {
  // A new touch during the linger only renews the time, so the cutting clip plays on without
  // starting over.
  hitSoundTime = kCutLinger;
  if (is_cutting) return;
  is_cutting = true;
  if (ps_sparks && !ps_sparks->IsPlaying()) ps_sparks->Play();
  if (a_source) {
    a_source->clip = clip_cut;
    a_source->Play();
  }
}

void ChainSaw_Controller::End_Cutting() {
  if (!is_cutting) return;
  is_cutting = false;
  if (ps_sparks && ps_sparks->IsPlaying()) ps_sparks->Stop();
  // Goes back to the idle clip only if the source is still sounding, so ending a cut never wakes a
  // silent saw.
  if (a_source && a_source->IsPlaying()) {
    a_source->clip = clip_idle;
    a_source->Play();
  }
}

void VEquip_ChainSaw::OnEquip() {
  VEquip_Gun::OnEquip();
  if (const auto sea = DLCParent::Instance()) sea->TornadeActive(true, false);
}

void VEquip_ChainSaw::OnUnequip() {
  VEquip_Gun::OnUnequip();
  if (const auto sea = DLCParent::Instance()) sea->TornadeActive(false, false);
}

void VEquip_ChainSaw::Use_Start() {
  // The base Use_Start is left out, unlike in the lightning thrower and the beam: the controller
  // does all the work.
  if (chainSaw_Controller) chainSaw_Controller->Use_Start();
}

void VEquip_ChainSaw::Use_Finish() {
  if (chainSaw_Controller) chainSaw_Controller->Use_Finish();
}

// The beam.

void VEquip_KoalaBeam::OnUnequip() { VEquip_Gun::OnUnequip(); }

void VEquip_KoalaBeam::Use_Start() {
  VEquip_Gun::Use_Start();
  // A graph without this state is left where it is.
  if (graph && graph->HasState("Beam Start")) graph->GoTo("Beam Start");
}

void VEquip_KoalaBeam::Use_Finish() {
  VEquip_Gun::Use_Finish();
  if (graph && graph->HasState("Idle")) graph->GoTo("Idle");
}

// The sushi launcher.

void VEquip_Sushi::AddSushi(SushiBomb& bomb) { SushiBombsList.push_back(bomb); }

void VEquip_Sushi::RemoveSushi(SushiBomb& bomb) {
  // Dead entries go too, and are tested first so that only live ones are compared with the bomb.
  std::erase_if(SushiBombsList, [&bomb](const Ref<SushiBomb>& live) { return !live || live.Get() == &bomb; });
}

void VEquip_Sushi::OnEquip() {
  SetShown(sushiBody, true);
  ShowDetonateButton(true);
  VEquip_Gun::OnEquip();
}

void VEquip_Sushi::OnUnequip() {
  SetShown(sushiBody, false);
  ShowDetonateButton(false);
  VEquip_Gun::OnUnequip();
}

void VEquip_Sushi::OnDisable() {
  VEquip_Gun::OnDisable();
  // UpdateMe no longer refreshes the button once this is disabled, so it is hidden here.
  ShowDetonateButton(false);
}

void VEquip_Sushi::UpdateMe() {
  isExplodeActive = VandrelManager::StateEquals(VSTATE::Normal);
  ShowDetonateButton(isExplodeActive);
  // Has to come before front() is used, so that the oldest entry is a live bomb.
  std::erase_if(SushiBombsList, [](const Ref<SushiBomb>& live) { return !live; });
  if (!isExplodeActive || !InputUtility::GetKeyDown(Key::Down) || SushiBombsList.empty()) return;
  // Held as its own reference, not one into the list, so it stays valid if RemoveSushi erases the
  // entry during Explode. Each press sets off one bomb.
  const Ref<SushiBomb> oldest = SushiBombsList.front();
  oldest->Explode();
}

}  // namespace vandrel
