#pragma once

#include "content/actors/rig/biped.h"
#include "content/scenes/city/sites.h"

namespace vandrel {

/// A figure on a cut-scene's stage, facing along it unless turned by `yaw`. Beside walking it knows the states "Leap",
/// "Startle" and "Bellow"; on two legs also "Doze", "Salute", "Aim" and "Offer", and on four "Rear" and "Graze". Each
/// holds until another is played, and "Move" is the one to go back to.
Body AddActor(Object& stage, const BipedLook& look, Vec3 position, float yaw = 0, float scale = 1);
Body AddActor(Object& stage, const QuadrupedLook& look, Vec3 position, float yaw = 0, float scale = 1);
/// A child of `parent` that shows what `build` models.
Object& AddStageProp(Object& parent, std::string name, Vec3 position, const std::function<void(Model&)>& build);

/// Puts the stage at `site`. While it is in use, the vehicles and figures within `radius` of it are not drawn: the
/// pause has frozen them wherever they were.
void SetStage(Object& stage, const Site& site, float radius);

}  // namespace vandrel
