/*
 * Draws the object's height towards VandrelManager::VPosition() like a damped spring: the gap
 * feeds a velocity that m_attenuation scales.
 */
#include "world/sea/dolphin_position.h"

#include "engine/core/time.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void DolphinPosition::UpdateMe() {
  Vec3 position = object.Position();
  m_velocity = (m_velocity + (VandrelManager::VPosition().y - position.y) * m_speed) * m_attenuation;
  position.y += m_velocity * Time::Delta();
  object.SetPosition(position);
}

}  // namespace vandrel
