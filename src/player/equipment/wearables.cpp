/*
 * Gives wearables their effect by changing values on the player while they are worn and setting
 * them back afterwards. Each `OnEquip` and `OnUnequip` here calls the `VEquipment` version first,
 * which sets the flag and visibility that later steps read. An item that wakes unworn runs
 * `OnUnequip` as well, so taking off must do no harm without a putting on before it. The jets, the
 * flight unit and the jukebox also follow the player's state frame by frame.
 */
#include "player/equipment/wearables.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "packages/animal/animal_controller.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/human/kestova.h"
#include "player/human/movement_abilities.h"
#include "player/human/tp_player_input.h"
#include "player/human/v_human.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

constexpr float kBootsPace = 2;
constexpr float kJetsDeerJump = 21, kDeerJump = 7;
/// The human form's jump is a take-off speed: the jets fling it some thirty times as high, over most roofs.
constexpr float kJetsHumanJump = 40;
/// Per frame time, as the lift is given.
constexpr float kLiftScale = 30;
constexpr float kSteerForce = 25000;

Ref<AnimalController> DeerAnimal() {
  const auto player = VandrelManager::Instance();
  return player && player->HeadControllerScript ? player->HeadControllerScript->animal : nullptr;
}

Ref<Object> HumanBody() {
  const auto player = VandrelManager::Instance();
  return player && player->VHumanScript ? Ref<Object>(player->VHumanScript->object) : nullptr;
}

// Sets both bodies at once, so a change of form while the boots are worn needs no further call.
void SetPace(float pace) {
  if (const auto animal = DeerAnimal()) animal->runAnimationMultiplier = pace;
  if (const auto player = VandrelManager::Instance(); player && player->Animator_Human) {
    player->Animator_Human->speed = pace;
  }
}

Ref<JumpAbility> HumanJump() {
  const auto body = HumanBody();
  // Inactive objects are searched too, so the ability is found while the human body is hidden.
  return body ? body->GetInChildren<JumpAbility>(Inactive::Include) : nullptr;
}

}  // namespace

// Boots.

void VEquip_Boots::OnEquip() {
  VEquipment::OnEquip();
  // Relies on the flag set just above, since `StateChanged` returns at once for boots that are not
  // worn.
  StateChanged(VandrelManager::CurrentSTATEValue());
  if (VandrelManager::Instance()) SetPace(kBootsPace);
}

void VEquip_Boots::OnUnequip() {
  VEquipment::OnUnequip();
  HideLast();
  if (VandrelManager::Instance()) SetPace(1);
}

void VEquip_Boots::HideLast() {
  for (const Ref<Object>& boot : LastActivatedBootsObjs) {
    if (boot) boot->SetActive(false);
  }
  LastActivatedBootsObjs.clear();
}

void VEquip_Boots::StateChanged(VSTATE state) {
  if (!IsEquipped) return;
  // Hiding comes before the lookups, so a skin or state without boots ends up showing none.
  HideLast();
  const BootsTable* table = GetBoots(currentSkin);
  if (!table) return;
  const auto found = table->find(state);
  if (found == table->end()) return;
  for (const Ref<Object>& boot : found->second) {
    if (!boot) continue;
    boot->SetActive(true);
    LastActivatedBootsObjs.push_back(boot);
  }
}

void VEquip_Boots::SkinChanged(SkinType skin) {
  if (skin == currentSkin) return;
  // Remembered even while the boots are off, so that the next `OnEquip` shows the right set.
  currentSkin = skin;
  if (IsEquipped) StateChanged(VandrelManager::CurrentSTATEValue());
}

const VEquip_Boots::BootsTable* VEquip_Boots::GetBoots(SkinType skin) const {
  switch (skin) {
    case SkinType::Deer:
      return &Boots;
    case SkinType::Tiger:
      return &Boots_Tiger;
    case SkinType::Bear:
      return &Boots_Bear;
    case SkinType::You:
      return &Boots_You;
    case SkinType::Giraffe:
      return &Boots_Giraffe;
    default:
      return nullptr;
  }
}

// Jump jets.

void VEquip_LA::OnEquip() {
  VEquipment::OnEquip();
  if (const auto animal = DeerAnimal()) animal->jumpHeightMultiplier = kJetsDeerJump;
  if (const auto jump = HumanJump()) {
    // Kept only the first time, because a second pickup runs `OnEquip` again while the jets are
    // worn. With an own jump of 6, the first call stores 6 and sets 40; without the check the
    // second would store 40 and the human would keep it for good.
    if (!ownHumanJump) ownHumanJump = jump->jumpPower;
    jump->jumpPower = kJetsHumanJump;
  }
}

void VEquip_LA::OnUnequip() {
  VEquipment::OnUnequip();
  if (const auto animal = DeerAnimal()) animal->jumpHeightMultiplier = kDeerJump;
  // Emptying the stored value lets the next `OnEquip` read it afresh. If nothing was stored, as on
  // waking unworn, the human's jump is left alone.
  if (const auto jump = HumanJump(); jump && ownHumanJump) jump->jumpPower = *std::exchange(ownHumanJump, {});
}

void VEquip_LA::OnJump_Human() { EffectPlay(); }

void VEquip_LA::OnJump_Deer() {
  if (object.IsActive()) Run(BurstSoon());
}

Routine VEquip_LA::BurstSoon() {
  // The jets may come off during the wait, so `EffectPlay` checks again that they are worn.
  co_await Seconds(waitTime);
  EffectPlay();
}

void VEquip_LA::EffectPlay() {
  // A take-off can be reported both by `UpdateMe` and by `DeerJumpBehaviour`; a second burst
  // within `coolTime` is dropped here.
  if (!object.IsActive() || !IsEquipped || Time::Now() - lastTime <= coolTime) return;
  lastTime = Time::Now();
  if (Jet_R) Jet_R->Play();
  if (Jet_L) Jet_L->Play();
  if (sfx_exp_boost) sfx_exp_boost->Play();
  if (const auto player = VandrelManager::Instance(); player && player->VEquipCheckerScript) {
    player->VEquipCheckerScript->Fire_Spine();
  }
}

void VEquip_LA::UpdateMe() {
  // The deer's jump has no state of its own to carry a hook, so its take-off is watched for here.
  const auto animal = DeerAnimal();
  if (!animal) return;
  const bool grounded = animal->IsGrounded();
  // The exchange stands first so that it stores the new value in every state. Grounded last frame
  // and not now is a take-off; off the ground in both frames is the middle of a jump and does
  // nothing.
  if (std::exchange(deerWasGrounded, grounded) && !grounded && VandrelManager::StateEquals(VSTATE::Normal)) {
    OnJump_Deer();
  }
}

void DeerJumpBehaviour::OnStateEnter(Animator&) const {
  // Looked up once and then kept. The jets are found whether worn or not, as their own methods
  // ignore a jump while they are hidden.
  if (!la) {
    const auto player = VandrelManager::Instance();
    if (!player || !player->VEquipCheckerScript) return;
    const auto found = player->VEquipCheckerScript->VEquipments.find(VEquipType::LA);
    if (found == player->VEquipCheckerScript->VEquipments.end() || !found->second.Equipment) return;
    la = found->second.Equipment->object.Get<VEquip_LA>();
    if (!la) return;
  }
  if (isHuman) {
    la->OnJump_Human();
  } else {
    la->OnJump_Deer();
  }
}

// The flight unit.

void VEquip_FlightUnit::FindBodies() {
  if (const auto animal = DeerAnimal()) deerRigidbody = animal->object.Get<RigidBody>();
  const auto player = VandrelManager::Instance();
  if (player && player->VHumanScript) {
    humanRigidbody = player->VHumanScript->Rigidbody();
    engine = player->VHumanScript->object.GetInChildren<Kestova>(Inactive::Include);
  }
}

void VEquip_FlightUnit::JetStop() {
  if (jet) jet->Stop();
  if (sfx_end_boost) sfx_end_boost->Play();
  if (sfx_in_boost) sfx_in_boost->Stop();
}

void VEquip_FlightUnit::UpdateMe() {
  if (!deerRigidbody) FindBodies();
  const bool jetOn = jet && jet->IsPlaying();
  // Comes before the state checks, so letting go stops a running jet in any state.
  if (InputUtility::GetButtonUp("Jump") && jetOn) return JetStop();

  const VSTATE state = VandrelManager::CurrentSTATEValue();
  const auto animal = DeerAnimal();
  if (state == VSTATE::Normal) {
    // A missing animal counts as being on the ground, as a missing `engine` does for the human
    // below.
    if (!animal || !animal->IsInAir()) {
      if (jetOn) JetStop();
      return;
    }
  } else if (state == VSTATE::Human) {
    if (!engine || engine->isGrounded) {
      if (jetOn) JetStop();
      return;
    }
  } else {
    return;
  }
  if (!InputUtility::GetButton("Jump")) return;
  // The looping sound tells whether the boost is already running, so a held button does not
  // restart sound and jet every frame.
  if (sfx_in_boost && !sfx_in_boost->IsPlaying()) {
    sfx_in_boost->Play();
    if (jet) jet->Play();
  }

  const float dt = Time::Delta();
  if (state == VSTATE::Normal) {
    // A velocity change ignores mass, and the frame time makes the lift independent of the frame
    // rate. With `force_Deer` at 1, a frame of 0.02 adds 0.6, and fifty of them add 30 in a
    // second.
    if (deerRigidbody) deerRigidbody->AddForce(Vec3(0, force_Deer * dt * kLiftScale, 0), ForceMode::VelocityChange);
    return;
  }
  if (!humanRigidbody) return;
  humanRigidbody->AddForce(Vec3(0, force_Human * dt * kLiftScale, 0), ForceMode::VelocityChange);
  const Object& view = Camera::Main()->object;
  const Vec2 stick = VandrelManager::MoveInput();
  // The view's forward is not flattened, so looking up or down while steering also pushes up or
  // down.
  humanRigidbody->AddForce((view.Forward() * stick.y + view.Right() * stick.x) * kSteerForce * dt, ForceMode::Force);
  if (!engine) return;
  const auto input = engine->object.Get<tpPlayerInput>();
  if (!input) return;
  Vec3 move = input->RelativeInput();
  if (Length(move) > 1) move = Normalized(move);
  const Vec3 local = engine->object.InverseTransformDirection(move);
  // The angle in radians between the body's forward and the input: 0 straight ahead, about 1.57 to
  // the right, negative to the left. The turn therefore slows as the body comes into line, and no
  // input gives 0 and no turn.
  m_TurnAmount = std::atan2(local.x, local.z);
  engine->object.Rotate(AngleAxis(m_StationaryTurnSpeed * m_TurnAmount * dt, kUp), Space::Self);
}

// The jukebox.

void VEquip_Juke::OnEquip() {
  VEquipment::OnEquip();
  BGMManager::PlayJuke();
}

void VEquip_Juke::OnUnequip() {
  VEquipment::OnUnequip();
  BGMManager::StopJuke();
}

void VEquip_Juke::UpdateMe() {
  const bool human = VandrelManager::StateEquals(VSTATE::Human);
  // Moves the jukebox only when the form changes. Without a `juke` it returns before storing the
  // form, so the move is still due once there is one.
  if (human == isPosiHuman || !juke) return;
  isPosiHuman = human;
  const Ref<Object>& anchor = human ? jPosi_Human : jPosi_Normal;
  if (anchor) juke->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
}

// The power items.

void VEquip_MaxPower::OnEquip() {
  VEquipment::OnEquip();
  if (const auto player = VandrelManager::Instance()) player->IsMaxPower = true;
}

void VEquip_MaxPower::OnUnequip() {
  VEquipment::OnUnequip();
  // Waking unworn comes through here too and clears the flag.
  if (const auto player = VandrelManager::Instance()) player->IsMaxPower = false;
}

void VEquip_NoDamage::OnEquip() {
  VEquipment::OnEquip();
  if (const auto player = VandrelManager::Instance()) player->IsNoDamage = true;
}

void VEquip_NoDamage::OnUnequip() {
  VEquipment::OnUnequip();
  if (const auto player = VandrelManager::Instance()) player->IsNoDamage = false;
}

}  // namespace vandrel
