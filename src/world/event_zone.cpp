/*
 * Marks a zone's object at start with the shared zone tag.
 */
#include "world/event_zone.h"

#include "framework/data/constant_scriptable.h"

namespace vandrel {

void EventZone::OnStart() { object.SetTag(ConstantScriptable::Tag_Zone); }

}  // namespace vandrel
