#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "packages/tween/ease.h"
#include "world/minigames/cube_mode.h"

namespace vandrel {

class Animator;
class CubeCell;
class PitchRandomizer;
class RotaionToShader;
class SkinnedMeshRenderer;
class Text;
class TweenPlayer;

/// The cube of eight cells that shows an animal cut into eighths. Three halves turn, one on each axis; after a shuffle
/// the clock runs until every cell is back as it began. The best time of each mode is saved.
class CubeManager : public Component {
 public:
  Ref<PitchRandomizer> se;
  Refs<CubeCell> Cells;
  Refs<RotaionToShader> RotaionToShaders;
  /// Each turns its half about its own local z axis, through the cube's centre.
  std::array<Ref<Object>, 3> Rotators;
  /// Shown only round the deer.
  Refs<Object> Antlers;
  float duration = 0.5f;
  float shuffleDuration = 1;
  float maxShuffleDuration = 0.01f;
  Ease ease = Ease::OutBack;
  Ease shuffleEase = Ease::InOutQuad;
  int shuffleCount = 30;
  bool isRotating = false;
  bool isShuffling = false;
  bool isCompleted = false;
  Ref<Text> timer;
  Ref<Text> recordEasy;
  Ref<Text> recordImpossible;
  float startedTime = 0;
  bool hasStarted = false;
  Ref<Object> TextShuffling;
  Ref<Object> TextStart;
  Ref<Object> TextRestart;
  Ref<Object> RotateButtons;
  Ref<Object> CompletedParticle;
  Ref<Object> NewRecordText;
  /// The celebration, restarted on each solve.
  Ref<TweenPlayer> completedAnim;
  Refs<SkinnedMeshRenderer> CowSkins;
  Refs<Animator> CowAnimators;
  AudioClipPtr BGM_Normal;
  AudioClipPtr BGM_Completed;
  CubeMode cubeMode = CubeMode::Deer;
  std::string lastRecord;

  /// Half turns in `Deer` mode.
  bool rotate180() const { return cubeMode == CubeMode::Deer; }

  // Turns of the half of axis `index`, refused before the first shuffle, during a turn or shuffle, and once solved.
  void Rotate(int index) { RotateWithCheck(index, rotate180(), duration, ease); }
  void Rotate180(int index) { RotateWithCheck(index, true, duration, ease); }
  void Rotate90(int index) { RotateWithCheck(index, false, duration, ease); }
  void RotateWithCheck(int index, bool is180, float d, Ease e);

  /// Clears the solved state and shuffles with the mode's turns.
  void Shuffle();
  void Shuffle180() { ShuffleStart(shuffleCount, true, shuffleDuration); }
  void Shuffle90() { ShuffleStart(shuffleCount, false, shuffleDuration); }
  void ShuffleStart(int count, bool is180, float d);

  /// A new animal comes as a fresh cube: a shuffle of quarter turns may leave one that half turns cannot solve.
  void ChangeMode(int index);
  void ChangeMode();
  void SetupMode();
  void SetupRecords();

  /// Whether every cell is back as it began. It first puts every cell back under the cube and ends the turn.
  bool IsCompleted();
  void Completed();
  void Completed(bool active);

  /// "00:00:000" below an hour, else "01:02:03".
  static std::string FormatTime(long long milliseconds);
  static const char* RecordKey(CubeMode mode);

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetMode(CubeMode mode);
  /// Every cell back as it began, and the cube waiting for its first shuffle.
  void Restart();
  void TurnHalf(int index, bool is180, float d, Ease e, std::function<void()> done);
  void ShuffleStep(int n, bool is180, float d);
  void BackToCube();
  void CheckRecord();
  void ShowTexts(bool shuffling);
};

}  // namespace vandrel
