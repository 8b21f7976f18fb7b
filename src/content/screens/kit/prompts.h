#pragma once

// Prompts name the key, the gamepad button or the touch button, whichever kind was used last.

#include "content/screens/kit/kit.h"
#include "engine/input/input.h"

namespace vandrel {

/// Something the player can press or push.
enum class PromptAction { Move, Look, Jump, Attack, Neck, Human, Mount, Roll, Menu, Cancel, Left, Up, Right, Down };

/// The key cap or button for `action`, as wide as it needs. `anchor` and `offset` place it as in `Place::At`.
Object& AddControlGlyph(Object& parent, PromptAction action, float height = 40, Vec2 anchor = Anchor::Center,
                        Vec2 offset = {});
/// The same, but always for one kind of input.
Object& AddControlGlyphFor(InputKind kind, Object& parent, PromptAction action, float height = 40);

struct PromptEntry {
  PromptAction action;
  Words words;
};

/// A dark pill, as wide as it needs, with a glyph and a text for each entry.
Object& AddPrompt(Object& parent, std::string name, const std::vector<PromptEntry>& entries,
                  Vec2 anchor = Anchor::Center, Vec2 offset = {});

}  // namespace vandrel
