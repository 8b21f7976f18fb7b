/*
 * Plays a looping root-motion clip on a child body and checks that the travel ends up on the
 * parent model, leaving the child at its local origin.
 */
#include "engine/animation/animator.h"
#include "player/human/avatar/character_customization.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

class AvatarParts : public EngineTest {};

TEST_F(AvatarParts, AWalkingBodyCarriesTheWholeModelAlong) {
  Object& model = Object::Create("Model");
  model.SetEulerAngles({0, 90, 0});
  model.Add<CharacterCustomization>();
  Object& body = model.AddChild("Body");
  AnimationClip walk{.length = 0.5f, .loop = true};
  // Each loop advances one kForward, so two 0.5 s loops in the one-second run give 2, and the
  // model's 90 degree yaw turns that onto +X.
  walk.rootPosition = {{0, kZero}, {0.5f, kForward}};
  AnimatorController moves;
  moves.State("Walk", Share(walk));
  body.Add<Animator>(std::make_shared<AnimatorController>(moves));
  body.Add<AvatarRootFollower>();
  RunSeconds(1);
  EXPECT_TRUE(Near(model.Position(), {2, 0, 0}, 0.05f)) << "two metres the way it faces";
  EXPECT_TRUE(Near(body.LocalPosition(), kZero)) << "the body stays inside its model";
}

}  // namespace
}  // namespace vandrel
