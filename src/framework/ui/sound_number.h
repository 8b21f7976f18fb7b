#pragma once

/// The numbers of the shared sound effects: places in `SFXList` of assets/data/effects.json.
namespace vandrel::SoundNumber {

inline constexpr int Click = 0;
inline constexpr int Death = 1;
inline constexpr int Roll = 2;
/// A jump, a new skin, a new friend.
inline constexpr int Boing = 3;
/// A throw, or a blow through the air.
inline constexpr int Swing = 4;
inline constexpr int Cancel = 5;
inline constexpr int Greet = 6;
inline constexpr int BreadReady = 7;
/// Losing a skin, an item or a friend.
inline constexpr int TakeOff = 8;
inline constexpr int Equip = 9;
inline constexpr int Grab = 10;
inline constexpr int Respawn = 11;
inline constexpr int KatanaDraw = 12;
/// What goes with a shake of the screen.
inline constexpr int HeavyImpact = 13;
/// A fist or a missile sets off.
inline constexpr int Launch = 14;
inline constexpr int SpineRetract = 15;
inline constexpr int Stomp = 16;
inline constexpr int SwitchSink = 17;
inline constexpr int SwitchOn = 18;
inline constexpr int ArmBreak = 19;
inline constexpr int CarSpin = 20;
inline constexpr int SaberIgnite = 21;
inline constexpr int SaberSwing = 22;
inline constexpr int HatchOpen = 23;
inline constexpr int Warp = 24;
inline constexpr int LockOn = 25;
inline constexpr int Fanfare = 26;
inline constexpr int Squeak = 27;
inline constexpr int Summon = 28;
inline constexpr int WeakAttack = 29;
inline constexpr int Defend = 30;
inline constexpr int Charge = 31;
inline constexpr int StrongAttack = 32;
inline constexpr int Hit = 33;
inline constexpr int Counter = 34;
inline constexpr int KatanaSwing = 35;
inline constexpr int MouthOpen = 36;
inline constexpr int Laser = 37;
inline constexpr int Grow = 38;
inline constexpr int BearRoar = 39;
inline constexpr int BearStomp = 40;
inline constexpr int Key = 41;
/// A chest opens, or keys unlock a zone.
inline constexpr int Treasure = 42;

}  // namespace vandrel::SoundNumber
