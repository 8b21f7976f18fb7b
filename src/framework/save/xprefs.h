#pragma once

#include "framework/singleton.h"

namespace vandrel {

/// The publisher's key-value store. Each type has its own pool, and keys ignore case. Setters change memory only: the
/// file is written by `Save`, on quitting and on going to the background. Any operation loads the store first.
class XPrefs {
 public:
  static constexpr char SaveFileName[] = "xplayerprefs.sav";

  static void Init();

  /// False, with an error logged, for a value that the file cannot hold.
  static bool TrySetInt(std::string_view key, int value);
  static bool TrySetFloat(std::string_view key, float value);
  static bool TrySetBool(std::string_view key, bool value);
  static bool TrySetString(std::string_view key, std::string value);
  static bool TrySetVector2(std::string_view key, Vec2 value);
  static bool TrySetVector3(std::string_view key, Vec3 value);

  static void SetInt(std::string_view key, int value) { TrySetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { TrySetFloat(key, value); }
  static void SetBool(std::string_view key, bool value) { TrySetBool(key, value); }
  static void SetString(std::string_view key, std::string value) { TrySetString(key, std::move(value)); }
  static void SetVector2(std::string_view key, Vec2 value) { TrySetVector2(key, value); }
  static void SetVector3(std::string_view key, Vec3 value) { TrySetVector3(key, value); }

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string fallback = "");
  static Vec2 GetVector2(std::string_view key, Vec2 fallback = {});
  static Vec3 GetVector3(std::string_view key, Vec3 fallback = {});

  /// In any pool.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  /// Also saves.
  static void DeleteAll();
  static void Save();
  /// The file could not be read, nor its copy, so `Save` writes nothing in this run.
  static bool IsUnreadable();
  /// The last save of the file could not be written.
  static bool IsBehind();

  /// On Android the activity's files directory, else the data directory.
  static std::string GetSaveDirectory();
  static std::string GetSavePath() { return GetSaveDirectory() + "/" + SaveFileName; }
};

/// Saves `XPrefs` when the application quits or goes to the background.
class XPrefsAppListener : public SingletonComponent<XPrefsAppListener> {
 public:
  void Init() { XPrefs::Init(); }
  void HookListener() {}
  void NormalSave() { XPrefs::Save(); }

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { NormalSave(); }

  bool isPause = false;
  bool isFocus = false;
};

}  // namespace vandrel
