#pragma once

#include "content/actors/rig/body.h"
#include "player/human/avatar/character_custom_controller.h"

namespace vandrel {

class MouseLaserController;

enum class AvatarKind {
  /// As the player saved it.
  You,
  RandomMan,
  RandomWoman,
};

/// About 1.8 m tall, with the mouth `kAvatarMouth` from the bone "Head".
Skeleton AvatarSkeleton();
inline constexpr Vec3 kAvatarMouth{0, -0.085f, 0.125f};

/// Makes `owner` a customisable person. The body has no `skin`: the holder on `owner` shows the parts.
Body Avatar(Object& owner, AvatarKind kind);
/// Draws a person, from `holder` and its children, on the bones of any biped.
CharacterCustomController& AddAvatarSkin(Object& holder, const Refs<Object>& bones, AvatarKind kind);

/// Ten of the player's avatars in a row, each a child of `crowd` with a child "Laser" at its mouth. That is active
/// while it fires, and reaches `reach` along its forward axis; `arm` is called with it, to make it hurt.
MouseLaserController& AddLaserCrowd(Object& crowd, float reach, const std::function<void(Object& laser)>& arm = {});

}  // namespace vandrel
