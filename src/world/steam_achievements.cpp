/*
 * Keeps achievement flags and counters in memory, mirrors them to the save, and drives the popups
 * and the panel that show them. Game code enters through the statics, which pass to _Unlock either
 * directly or once a counter reaches its threshold. An unlock writes the log, sets the flag,
 * checks whether the whole set is done, saves, and shows a popup. Counters are written when the
 * component is disabled or the application pauses, while flags are also written at each unlock.
 */
#include "world/steam_achievements.h"

#include "engine/host/screen.h"
#include "engine/ui/image.h"
#include "framework/save/save_data_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/title/title_manager.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"
#include "world/achievements_ugui.h"
#include "world/space_manager.h"

namespace vandrel {
namespace {

// The two ends of the range that _Unlock accepts, and that must be full before I_am_Vandrel is
// granted.
constexpr int kFirstDeed = static_cast<int>(ACHVType::Self_sacrifice);
constexpr int kLast = static_cast<int>(ACHVType::_100_BEEF);

/// Adds one to a counter and unlocks `type` once `reached` says so.
void Count(int SteamAchievements::*counter, ACHVType type, bool (*reached)(int)) {
  const Ref<SteamAchievements> manager = SteamAchievements::Instance();
  if (!manager) return;
  // The counter goes on rising past its threshold; _Unlock ignores the repeats because the flag is
  // already set.
  const int count = ++(manager.Get()->*counter);
  if (reached(count)) manager->_Unlock(type);
}

}  // namespace

SteamAchievements::SteamAchievements() : Secrets(AchievementMaxNum, false) {
  for (const ACHVType hidden : {ACHVType::Self_sacrifice, ACHVType::_13th_Deer, ACHVType::The_Trudeer_Show,
                                ACHVType::Like_a_Truck, ACHVType::Town_Musicians_of_Bremen, ACHVType::Big_Time_Monkey,
                                ACHVType::Kept_You_Waiting, ACHVType::Rhinosaber, ACHVType::_100_BEEF}) {
    Secrets[static_cast<int>(hidden)] = true;
  }
}

void SteamAchievements::OnStart() {
  ReloadData();
  popup->object.SetActive(false);
  popupAll->object.SetActive(false);
}

void SteamAchievements::ReloadData() {
  const SaveDataManager& saves = *SaveDataManager::Instance();
  // With nothing saved the list is empty, and the resize below fills it with locked entries, so
  // indexing by type stays in range.
  AchievementFlag = saves.Load(SaveKeyUtility::AchievementFlag, std::vector<bool>{});
  // A list of another length comes from another version of the game: keep what it says about ours.
  AchievementFlag.resize(AchievementMaxNum, false);
  countSheep = saves.Load(SaveKeyUtility::CountSheep, 0);
  countBeef = saves.Load(SaveKeyUtility::CountBeef, 0);
  countDeerfy = saves.Load(SaveKeyUtility::CountDeerfy, 0);
  countGun = saves.Load(SaveKeyUtility::CountGun, 0);
}

void SteamAchievements::OnFrame() {
  // Zero or less means that no popup is timed, so the closing below runs once, on the frame where
  // the timer crosses zero.
  if (popCurrentTime <= 0) return;
  popCurrentTime -= Time::UnscaledDelta();
  if (popCurrentTime > 0) return;
  // Both popups share one timer, so showing a second one restarts the wait for the first and they
  // close together.
  for (const Ref<UIAnimationPopup>& shown : {popup, popupAll}) {
    if (shown->IsActive()) shown->Disactivate();
  }
}

void SteamAchievements::OnDisable() { SaveAll(); }

// A phone may end a game in the background without a word, so the counters are kept then too.
void SteamAchievements::OnApplicationPause(bool paused) {
  if (paused) SaveAll();
}

void SteamAchievements::SaveAll() const {
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  // Disabling can happen while the scene is torn down, when the save manager may already be gone.
  if (!saves) return;
  saves->Save(SaveKeyUtility::AchievementFlag, AchievementFlag);
  saves->Save(SaveKeyUtility::CountSheep, countSheep);
  saves->Save(SaveKeyUtility::CountBeef, countBeef);
  saves->Save(SaveKeyUtility::CountDeerfy, countDeerfy);
  saves->Save(SaveKeyUtility::CountGun, countGun);
}

void SteamAchievements::Unlock(ACHVType type) {
  if (const auto manager = Instance()) manager->_Unlock(type);
}

void SteamAchievements::_Unlock(ACHVType type) {
  const int index = static_cast<int>(type);
  // Rejects Other, I_am_Vandrel and repeats, so the log, the save and the popup happen once for
  // each deed.
  if (index < kFirstDeed || index > kLast || AchievementFlag[index]) return;
  AchievementsUGUIs.at(index)->Save2csv(fmt::format("SteamACHV_{}", index));
  // Set before the check for the whole set, or the last deed would still count as missing.
  AchievementFlag[index] = true;
  AllAchievementFinishedCheck();
  // Saved after that check, so I_am_Vandrel goes into the same write when this deed completes the
  // set.
  SaveDataManager::Instance()->Save(SaveKeyUtility::AchievementFlag, AchievementFlag);
  popupImage->sprite = Sprites.at(index);
  ShowPopup(*popup);
}

void SteamAchievements::AllAchievementFinishedCheck() {
  // Without this, a set that is already complete would show its popup again.
  if (AchievementFlag[static_cast<int>(ACHVType::I_am_Vandrel)]) return;
  for (int index = kFirstDeed; index <= kLast; ++index) {
    if (!AchievementFlag[index]) return;
  }
  AchievementFlag[static_cast<int>(ACHVType::I_am_Vandrel)] = true;
  ShowPopup(*popupAll);
}

void SteamAchievements::ShowPopup(UIAnimationPopup& shown) {
  popCurrentTime = popWaitTime;
  shown.Activate();
}

void SteamAchievements::CountSheep() {
  Count(&SteamAchievements::countSheep, ACHVType::Counting_Sheep, [](int count) { return count >= 100; });
}
void SteamAchievements::CountBeef() {
  Count(&SteamAchievements::countBeef, ACHVType::_100_BEEF, [](int count) { return count > 3; });
}
void SteamAchievements::CountDeerfy() {
  // More than 9 means that the tenth call unlocks it.
  Count(&SteamAchievements::countDeerfy, ACHVType::Dead_or_Deer, [](int count) { return count > 9; });
}
void SteamAchievements::CountGun() {
  Count(&SteamAchievements::countGun, ACHVType::Deer_hunting, [](int count) { return count >= 30; });
}

bool SteamAchievements::IsOpen() {
  const auto manager = Instance();
  return manager && manager->AchievementsParent->IsOpen();
}

void SteamAchievements::DeleteData() {
  if (const auto manager = Instance()) manager->_DeleteData();
}

void SteamAchievements::_DeleteData() {
  // Memory has to be cleared as well as the save, because the next SaveAll writes whatever is held
  // here.
  countSheep = countBeef = countDeerfy = countGun = 0;
  AchievementFlag.assign(AchievementMaxNum, false);
}

void SteamAchievements::DoAchievements(bool open) {
  if (const auto battle = SpaceManager::Instance()) {
    // The battle's own menu hook pauses its timeline, and resumes it unless a scene is loading.
    battle->DoMenu(open);
  }
  // The other menus close before the panel's state changes, in whichever scene type has them; each
  // manager is optional.
  if (const auto hud = UIManager::Instance()) hud->MenuParent->Close();
  if (const auto menu = MenuManagerWithoutUIManager::Instance()) menu->MenuParent->Close();

  if (const auto title = TitleManager::Instance()) {
    title->panel_Title->SetActive(!open);
    if (open) Screen::FreeCursor();
  }
  if (open) TimeScaleManager::ToZero();
  AchievementsParent->SetActive(open);
  // Time restarts only after the panel has been hidden, as it stopped before the panel was shown.
  if (!open) TimeScaleManager::ToOne();
  SetupAchievements();
}

void SteamAchievements::SetupAchievements() {
  for (int index = static_cast<int>(ACHVType::I_am_Vandrel); index <= kLast; ++index) {
    // Starts at I_am_Vandrel, so the award for the whole set has a row too. Each row gets its
    // unlocked state and whether it is a secret.
    AchievementsUGUIs.at(index)->Activate(AchievementFlag[index], Secrets[index]);
  }
}

void AchievementsCall::DoAchievements(bool open) {
  // Checked before the routine starts, because the routine uses the manager without a check of its
  // own.
  if (SteamAchievements::Instance()) Run(DoAchievementsNextFrame(open));
}

Routine AchievementsCall::DoAchievementsNextFrame(bool open) {
  co_await NextFrame();
  SteamAchievements::Instance()->DoAchievements(open);
}

}  // namespace vandrel
