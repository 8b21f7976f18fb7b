#pragma once

/// Every key of the saved game. A key's type never changes.
namespace vandrel::SaveKeyUtility {

/// What is saved under `VersionKey` at every start.
inline constexpr int Version = 1;

// Start-up and settings.
inline constexpr char VersionKey[] = "VersionKey";
inline constexpr char SettingsKey[] = "SettingsKey";
inline constexpr char FirstLocalize[] = "FirstLocalize";
inline constexpr char ReviewRequested[] = "ReviewRequested";
inline constexpr char TutorialDone[] = "TutorialDone";
inline constexpr char MenuOpened[] = "MenuOpened";

// The target of a scene change. This one key lives in `Preferences()`.
inline constexpr char LoadScene[] = "LoadScene";

// Story flags.
inline constexpr char ReachedLV_B[] = "ReachedLV_B";
inline constexpr char ReachedLV_B_Future[] = "ReachedLV_B_Future";
inline constexpr char ReachedLV_A[] = "ReachedLV_A";
inline constexpr char ReachedLV_A_Future[] = "ReachedLV_A_Future";
inline constexpr char Robo[] = "Robo";
inline constexpr char TimeTravelOpened[] = "TimeTravelOpened";
inline constexpr char TimeTraveled[] = "TimeTraveled";
inline constexpr char ReachedSpace[] = "ReachedSpace";
inline constexpr char BigBoss_IsPlayerAttacked[] = "BigBoss_IsPlayerAttacked";

// These last for one run: see `ResetWhenQuit`.
inline constexpr char CurrentZoneType[] = "CurrentZoneType";
inline constexpr char SpaceLoseCount[] = "SpaceLoseCount";
inline constexpr char FutureDeerLoseCount[] = "FutureDeerLoseCount";
inline constexpr char GunTimelinePlayed[] = "GunTimelinePlayed";

// The avatar.
inline constexpr char CharacterCustom[] = "CharacterCustom";
inline constexpr char CharacterCustom_IsFemale[] = "CharacterCustom_IsFemale";
inline constexpr char DoneCharaEdit[] = "DoneCharaEdit";
inline constexpr char CharaEditAfter[] = "CharaEditAfter";

// The enemy editor's counts, and the cube puzzle's best times in milliseconds.
inline constexpr char EnemyCountDictionary[] = "EnemyCountDictionary";
inline constexpr char RecordEasy[] = "RecordEasy";
inline constexpr char RecordImpossible[] = "RecordImpossible";

// Achievements.
inline constexpr char CountSheep[] = "CountSheep";
inline constexpr char CountBeef[] = "CountBeef";
inline constexpr char CountDeerfy[] = "CountDeerfy";
inline constexpr char CountGun[] = "CountGun";
inline constexpr char AchievementFlag[] = "AchievementFlag";

// Equipment, keys and treasure, which go to `SaveFile()` directly.
inline constexpr char UnlockedItemIndex[] = "UnlockedItemIndex";
inline constexpr char EquipedItemIndex[] = "EquipedItemIndex";
inline constexpr char KeyCount[] = "KeyCount";
inline constexpr char KeyFlight[] = "KeyFlight";
inline constexpr char KeyBoots[] = "KeyBoots";
inline constexpr char KeyLA[] = "KeyLA";
inline constexpr char KeyFish[] = "KeyFish";
inline constexpr char TreasureProCount[] = "TreasureProCount";

/// Whether disaster level B has been reached in the current era. Only the normal and the future era keep this.
bool IsReachedLV_B();
void SetIsReachedLV_B(bool reached);

/// Puts back what lasts for one run only, and keeps the equipment of a living player.
void ResetWhenQuit();
/// Empties both equipment lists.
void ResetEquip();

}  // namespace vandrel::SaveKeyUtility
