#pragma once

namespace vandrel {

/// A command of the command battle. Each is beaten by one other: a weak attack by a defence, a strong attack by a
/// weak one, and a defence by a strong attack.
enum class BossCommandType {
  AttackWeek = 0,
  AttackStrong = 1,
  Defend = 2,
};

/// The command that beats `command`.
constexpr BossCommandType CorrectReaction(BossCommandType command) {
  switch (command) {
    case BossCommandType::AttackWeek:
      return BossCommandType::Defend;
    case BossCommandType::AttackStrong:
      return BossCommandType::AttackWeek;
    case BossCommandType::Defend:
      return BossCommandType::AttackStrong;
  }
  return BossCommandType::Defend;
}

}  // namespace vandrel
