/*
 * Reports on the player, and moves or turns the player directly instead of through input. The
 * commands reach the game through Player(), which throws in a scene without a player, while the
 * player field answers null there so that the state command still works. Which body is moved
 * depends on the current state: the human's in Human, the head controller's in every other. Both
 * commands run a frame and snap the camera, but in opposite orders.
 */
#include "drive/command.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/codec.h"
#include "player/camera/v_free_look_camera.h"
#include "player/equipment/v_equip_checker.h"
#include "player/head_controller.h"
#include "player/human/third_person_ability.h"
#include "player/human/v_human.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

VandrelManager& Player() {
  if (!VandrelManager::Instance()) throw std::invalid_argument("this scene has no player");
  return *VandrelManager::Instance();
}

// Looked up on each call instead of kept, so it belongs to the player of the moment.
VFreeLookCamera& CameraRig() { return *Player().object.GetInChildren<VFreeLookCamera>(); }

/// The body that the player is driving.
Object& DrivenBody() {
  // Asked anew on each call, because the state can change between two of them.
  return VandrelManager::StateEquals(VSTATE::Human) ? Player().VHumanScript->object
                                                    : Player().HeadControllerScript->object;
}

/// The middle of its collider, or else its origin.
Vec3 MiddleOf(const Object& object) {
  const auto collider = object.GetInChildren<Collider>();
  return collider ? collider->GetBounds().Center() : object.Position();
}

/// What the human form is doing, while the player is in it.
Data Ability() {
  const auto ability = Player().VHumanScript->object.Get<Kestova>()->ActiveAbility();
  // The human's object is asked in any state, so an ability it still holds is left out unless the
  // state is Human.
  if (!ability || !VandrelManager::StateEquals(VSTATE::Human)) return nullptr;
  // Through a reference to a polymorphic class, typeid names the actual ability and not the base
  // class.
  const ThirdPersonAbility& active = *ability;
  return TypeName(typeid(active));
}

const StateField kPlayer("player", []() -> Data {
  if (!VandrelManager::Instance()) return nullptr;
  return Data::Map{{"state", ToData(VandrelManager::CurrentSTATEValue())},
                   {"skin", ToData(VandrelManager::CurrentSkin())},
                   {"hp", Player().VStatusScript->DeerHP},
                   {"position", ToData(VandrelManager::VPosition())},
                   {"stuck", Player().HeadControllerScript->IsStuck()},
                   {"ability", Ability()},
                   {"equipment", ToData(Player().VEquipCheckerScript->CurrentEquipTypes)}};
});

const Command kWarp("warp", [](Arguments& arguments) -> Command::Action {
  // Anything that is not a numeral is taken as an object's name, and its position is read now, not
  // when the action runs.
  const Vec3 place = arguments.NextIsNumeral() ? arguments.Point() : ObjectNamed(arguments.Word()).Position();
  // Keeps infinities and NaN out of the body's position.
  if (!IsFinite(place)) throw std::invalid_argument("that place is not on any map");
  Player();  // which throws in a scene without one
  return [place](Driver& driver) -> Data {
    // The scene's own start sets the player at its spawn point, so a warp before the first frame waits for it.
    if (Time::FrameCount() == 0) driver.RunFrame();
    // Done before the body is chosen, since leaving the ragdoll may change the state that
    // DrivenBody() goes by.
    if (VandrelManager::StateEquals(VSTATE::Ragdoll)) Player().HeadControllerScript->DisactivateRagDoll();
    DrivenBody().SetPosition(place);
    // Otherwise the body would carry its old speed, such as that of a fall, into the new place.
    if (const auto body = DrivenBody().Get<RigidBody>()) body->SetVelocity(kZero);
    // The frame lets the game take in the new position before the camera is snapped. The pivot's
    // own forward is used, so a warp asks for no new direction.
    driver.RunFrame();
    CameraRig().Snap(CameraRig().Pivot()->Forward());
    return {};
  };
});

const Command kFace("face", [](Arguments& arguments) -> Command::Action {
  // Measured from the camera's target to the middle of the object, both as they are when the
  // command is read.
  const Vec3 direction = MiddleOf(ObjectNamed(arguments.Word())) - CameraRig().Target()->Position();
  return [direction](Driver& driver) -> Data {
    // The body gets the flattened direction, so it does not tilt towards something high or low;
    // the camera gets the full one.
    DrivenBody().LookAlong(Flat(direction));
    CameraRig().Snap(direction);
    driver.RunFrame();
    return {};
  };
});

}  // namespace
}  // namespace vandrel
