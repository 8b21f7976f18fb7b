/*
 * Runs the cube puzzle: shuffles the cells, turns a half on a key press, times the game and keeps
 * the best time of each mode. A turn updates the cells' flags at once, hangs the cells under a
 * rotator and tweens it; the tween's completion callback then carries on, to the check for a solve
 * or to the next shuffle step. `isRotating`, `isShuffling`, `hasStarted` and `isCompleted` gate
 * the player's turns. The solve check first puts the cells back under the cube, because their
 * poses are compared in its space.
 */
#include "world/minigames/cube_manager.h"

#include "combat/effects/effect_components.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "packages/tween/tweens.h"
#include "world/minigames/cube_cell.h"
#include "world/minigames/rotaion_to_shader.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr char kZeroTime[] = "00:00:000";
/// How far from its start a cell may be, in degrees, and still count as back.
constexpr float kSolvedAngle = 0.1f;
/// The watching cows' glow once the cube is solved. Added to the whole of a cow, full white would leave a silhouette.
constexpr Color kCowGlow{0.42f, 0.36f, 0.2f, 1};

int StoredRecord(CubeMode mode) {
  const auto saves = SaveDataManager::Instance();
  return saves ? saves->Load(CubeManager::RecordKey(mode), 0) : 0;
}

}  // namespace

const char* CubeManager::RecordKey(CubeMode mode) {
  return mode == CubeMode::Deer ? SaveKeyUtility::RecordEasy : SaveKeyUtility::RecordImpossible;
}

std::string CubeManager::FormatTime(long long milliseconds) {
  // 3,723,004 ms gives 1, 2 and 3, shown as "01:02:03" without the milliseconds; 62,345 ms has no
  // full hour and gives "01:02:345".
  const long long hours = milliseconds / 3'600'000 % 24, minutes = milliseconds / 60'000 % 60,
                  seconds = milliseconds / 1000 % 60;
  if (hours == 0) return fmt::format("{:02}:{:02}:{:03}", minutes, seconds, milliseconds % 1000);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void CubeManager::OnStart() {
  Restart();
  SetupRecords();
}

void CubeManager::Restart() {
  // A shuffle goes on only through its tweens' completion callbacks, so killing them first keeps
  // the next step from turning the fresh cube.
  for (const Ref<Object>& rotator : Rotators) Tweens::KillAll(*rotator);
  for (const Ref<CubeCell>& cell : Cells) {
    cell->object.SetParent(object);
    cell->Restart();
  }
  isRotating = isShuffling = hasStarted = false;
  TextStart->SetActive(true);
  TextRestart->SetActive(false);
  TextShuffling->SetActive(false);
  RotateButtons->SetActive(false);
  completedAnim->object.SetActive(false);
  Completed(false);
  SetupMode();
}

void CubeManager::OnFrame() {
  if (MenuManagerWithoutUIManager::IsOpen()) return;
  if (InputUtility::GetKeyDown(Key::Left) || InputUtility::GetKeyDown(Key::A)) {
    Rotate(0);
  } else if (InputUtility::GetKeyDown(Key::Up) || InputUtility::GetKeyDown(Key::W)) {
    Rotate(1);
  } else if (InputUtility::GetKeyDown(Key::Right) || InputUtility::GetKeyDown(Key::D)) {
    Rotate(2);
  }
  if (isCompleted) {
    timer->text = lastRecord;
  } else if (!hasStarted || isShuffling) {
    timer->text = kZeroTime;
  } else {
    timer->text = FormatTime(static_cast<long long>((Time::Now() - startedTime) * 1000));
  }
}

void CubeManager::RotateWithCheck(int index, bool is180, float d, Ease e) {
  if (isRotating || isShuffling || !hasStarted || isCompleted) {
    Log("回転中または開始前または完成後");
    return;
  }
  se->Play();
  TurnHalf(index, is180, d, e, [this] {
    if (IsCompleted()) Completed();
  });
}

// Turns the half whose cells have flag `index` set; the turn itself leaves that flag as it is.
// Between shuffle steps the cells stay under the rotator that last turned them. Their flags have
// not changed since, so they are still in its half when it turns again, and no step needs to put
// them back under the cube.
void CubeManager::TurnHalf(int index, bool is180, float d, Ease e, std::function<void()> done) {
  isRotating = true;
  Object& rotator = *Rotators.at(index);
  for (const Ref<CubeCell>& cell : Cells) {
    if (!cell->XYZ[index]) continue;
    cell->Turn(index, is180);
    cell->object.SetParent(rotator);
  }
  const Vec3 from = rotator.LocalEulerAngles();
  Tweens::LocalRotate(rotator, from + Vec3(0, 0, is180 ? 180 : 90), d, Turn::Beyond360)
      .SetEase(e)
      .OnComplete(std::move(done));
}

void CubeManager::BackToCube() {
  for (const Ref<CubeCell>& cell : Cells) {
    cell->object.SetParent(object);
    cell->Settle();
  }
  isRotating = false;
}

// Comparing rotations is enough, because `Settle` derives the position from the same turn. Settled
// cells stand 0, 90, 120 or 180 degrees from their start, so the small tolerance takes up only
// rounding.
bool CubeManager::IsCompleted() {
  BackToCube();
  return std::ranges::all_of(Cells, [](const Ref<CubeCell>& cell) { return cell->AngleFromStart() <= kSolvedAngle; });
}

void CubeManager::Shuffle() {
  Completed(false);
  ShuffleStart(shuffleCount, rotate180(), shuffleDuration);
}

void CubeManager::ShuffleStart(int, bool is180, float) {
  if (isRotating || isShuffling) {
    Log("回転中");
    return;
  }
  isShuffling = true;
  ShuffleStep(shuffleCount, is180, shuffleDuration);
  startedTime = 0;
  TextStart->SetActive(false);
  TextRestart->SetActive(true);
  ShowTexts(true);
  completedAnim->object.SetActive(false);
}

// Counts down before turning, so a `shuffleCount` of 30 makes 29 turns. Each turn's callback makes
// the next call, and `isRotating` stays set until the last one runs `IsCompleted`.
void CubeManager::ShuffleStep(int n, bool is180, float d) {
  const int remaining = n - 1;
  if (remaining > 0) {
    se->Play();
    // Each turn takes nine tenths of the time before it: a start value of 1 gives 0.9, 0.81 and so
    // on, down to the floor of `maxShuffleDuration`.
    d = std::max(maxShuffleDuration, 0.9f * d);
    TurnHalf(Random().Int(0, 3), is180, d, shuffleEase,
             [this, remaining, is180, d] { ShuffleStep(remaining, is180, d); });
    return;
  }
  // A shuffle can happen to end on the solved cube; it then runs again at the speed it has
  // reached, before the clock starts.
  if (IsCompleted()) {
    Log("完成してたのでもう一回");
    ShuffleStep(shuffleCount, is180, d);
    return;
  }
  Log("シャッフル終了");
  hasStarted = true;
  isShuffling = false;
  startedTime = Time::Now();
  ShowTexts(false);
}

void CubeManager::ShowTexts(bool shuffling) {
  TextShuffling->SetActive(shuffling);
  RotateButtons->SetActive(!shuffling);
}

void CubeManager::Completed() {
  Log("完成！！");
  Completed(true);
  RotateButtons->SetActive(false);
  CheckRecord();
  completedAnim->object.SetActive(true);
  completedAnim->Restart();
  SteamAchievements::Unlock(ACHVType::Genius);
}

void CubeManager::Completed(bool active) {
  isCompleted = active;
  CompletedParticle->SetActive(active);
  for (const Ref<SkinnedMeshRenderer>& cow : CowSkins) {
    Material& material = cow->OwnMaterial();
    material.EnableKeyword("_EMISSION");
    material.Set("_EmissionColor", active ? kCowGlow : Color(0, 0, 0, 1));
  }
  for (const Ref<Animator>& animator : CowAnimators) animator->SetBool("Completed", active);
  BGMManager::PlayBGM(active ? BGM_Completed : BGM_Normal, 0);
}

void CubeManager::CheckRecord() {
  const auto ms = static_cast<int>((Time::Now() - startedTime) * 1000);
  const int stored = StoredRecord(cubeMode);
  // 0 stands for no time yet, so a first solve counts. With 62,000 ms stored, 61,999 is a record
  // and an equal time is not.
  const bool isNewRecord = stored <= 0 || ms < stored;
  if (isNewRecord) {
    if (const auto saves = SaveDataManager::Instance()) saves->Save(RecordKey(cubeMode), ms);
  }
  Log("new record ; {}  {}", isNewRecord ? "True" : "False", ms);
  NewRecordText->SetActive(isNewRecord);
  SetupRecords();
  lastRecord = FormatTime(ms);
}

void CubeManager::ChangeMode(int index) { SetMode(index == 0 ? CubeMode::Deer : CubeMode::Dog); }

void CubeManager::ChangeMode() {
  Log("ChangeMode");
  SetMode(cubeMode == CubeMode::Deer ? CubeMode::Dog : CubeMode::Deer);
}

void CubeManager::SetMode(CubeMode mode) {
  // `std::exchange` hands back the old mode, so choosing the same animal again leaves the cube and
  // its clock as they are.
  if (std::exchange(cubeMode, mode) != mode) Restart();
  SetupMode();
}

void CubeManager::SetupMode() {
  const bool isDeer = cubeMode == CubeMode::Deer;
  for (const Ref<Object>& antler : Antlers) antler->SetActive(isDeer);
  for (const Ref<RotaionToShader>& cell : RotaionToShaders) cell->SetupSkin(isDeer);
}

void CubeManager::SetupRecords() {
  const auto show = [](const Ref<Text>& text, CubeMode mode) {
    const int stored = StoredRecord(mode);
    text->text = stored > 0 ? FormatTime(stored) : kZeroTime;
  };
  show(recordEasy, CubeMode::Deer);
  show(recordImpossible, CubeMode::Dog);
}

}  // namespace vandrel
