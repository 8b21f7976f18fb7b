/*
 * Keeps one key-value store per process and loads it from disk on first use. Getters and setters
 * reach the pools through `PreCheckSaveData`, so no caller has to call `Init` first. Changes stay
 * in memory until `Save`, which the listener at the end also calls on application events.
 */
#include "framework/save/xprefs.h"

#include "engine/host/device_bridge.h"
#include "engine/host/host.h"
#include "framework/save/xprefs_save_model.h"

namespace vandrel {
namespace {

struct XPrefsState {
  bool isLoaded = false;
  XPrefsSaveModel saveModel;
};

// Every access to the model comes through here. `isLoaded` is set only after the load returns, so
// a load that throws is tried again at the next access.
XPrefsSaveModel& PreCheckSaveData() {
  XPrefsState& state = ProcessState<XPrefsState>();
  if (!state.isLoaded) {
    // Asks for the listener along with the first load, since its callbacks are what save the store
    // without an explicit `Save`.
    XPrefsAppListener::Instance();
    state.saveModel.LoadFromData(XPrefs::GetSaveDirectory(), XPrefs::SaveFileName);
    state.isLoaded = true;
  }
  return state.saveModel;
}

const XPrefsPools& Pools() { return PreCheckSaveData().Pools(); }
XPrefsPools& EditPools() { return PreCheckSaveData().EditPools(); }

// The constant true lets the setters chain this after the finite check with `&&`, so a refused
// value never reaches the pool.
template <class Entry>
bool TrySet(XPrefsPool<Entry>& pool, std::string_view key, Entry entry) {
  pool.Set(key, std::move(entry));
  return true;
}

/// JSON has no way to write the others, and one of them would make the whole file unreadable.
bool AreFinite(std::string_view key, Vec3 numbers) {
  if (!IsFinite(numbers)) LogError("[XPrefs]The value of \"{}\" is not a finite number", key);
  return IsFinite(numbers);
}

// Looks in one pool only: an integer stored under a key is not found by `GetFloat`, which then
// returns its fallback.
template <class T>
T Get(const XPrefsPool<UValue<T>>& pool, std::string_view key, T fallback) {
  const UValue<T>* entry = pool.Find(key);
  return entry ? entry->Value : fallback;
}

}  // namespace

void XPrefs::Init() { PreCheckSaveData(); }

// `Key` is left empty here, so the pool keeps the spelling it has: after setting "Coins" and then
// "coins", the entry's `Key` is still "Coins".
bool XPrefs::TrySetInt(std::string_view key, int value) { return TrySet(EditPools().intPool, key, {.Value = value}); }

bool XPrefs::TrySetFloat(std::string_view key, float value) {
  return AreFinite(key, Vec3(value)) && TrySet(EditPools().floatPool, key, {.Value = value});
}

bool XPrefs::TrySetBool(std::string_view key, bool value) {
  return TrySet(EditPools().boolPool, key, {.Value = value});
}

bool XPrefs::TrySetString(std::string_view key, std::string value) {
  return TrySet(EditPools().strPool, key, {.Value = std::move(value)});
}

bool XPrefs::TrySetVector2(std::string_view key, Vec2 value) {
  // The vector setters pass `Key` themselves, so the entry takes the newest spelling, while the
  // pool's own name for it keeps the first. The added 0 only fills the third number for the check.
  return AreFinite(key, Vec3(value, 0)) && TrySet(EditPools().vector2Pool, key, {std::string(key), value.x, value.y});
}

bool XPrefs::TrySetVector3(std::string_view key, Vec3 value) {
  return AreFinite(key, value) && TrySet(EditPools().vector3Pool, key, {std::string(key), value.x, value.y, value.z});
}

int XPrefs::GetInt(std::string_view key, int fallback) { return Get(Pools().intPool, key, fallback); }

float XPrefs::GetFloat(std::string_view key, float fallback) { return Get(Pools().floatPool, key, fallback); }

std::string XPrefs::GetString(std::string_view key, std::string fallback) {
  return Get(Pools().strPool, key, std::move(fallback));
}

Vec2 XPrefs::GetVector2(std::string_view key, Vec2 fallback) {
  const UVector2* entry = Pools().vector2Pool.Find(key);
  return entry ? Vec2{entry->ValueX, entry->ValueY} : fallback;
}

Vec3 XPrefs::GetVector3(std::string_view key, Vec3 fallback) {
  const UVector3* entry = Pools().vector3Pool.Find(key);
  return entry ? Vec3{entry->ValueX, entry->ValueY, entry->ValueZ} : fallback;
}

bool XPrefs::HasKey(std::string_view key) { return Pools().HasKey(key); }

// Removes the key from all six pools, whatever type it was set with.
void XPrefs::DeleteKey(std::string_view key) { EditPools().DeleteKey(key); }

void XPrefs::DeleteAll() {
  // Replaces the pools with empty ones in memory; the save that follows carries this to the file.
  EditPools() = {};
  Save();
}

void XPrefs::Save() {
  PreCheckSaveData().Save(GetSaveDirectory(), SaveFileName, [] { Log("[XPrefs]The data was saved"); });
}

bool XPrefs::IsUnreadable() { return PreCheckSaveData().IsUnreadable(); }
bool XPrefs::IsBehind() { return PreCheckSaveData().IsBehind(); }

// On Android the path is asked of the device at each call, in two steps: the files directory, then
// its canonical form.
std::string XPrefs::GetSaveDirectory() {
  const HostInfo& host = Host::Current().Info();
  if (host.platform != Platform::Android) return host.dataDirectory;
  DeviceBridge& device = DeviceBridge::Current();
  const Data directory = device.Call(DeviceService::Activity, "getFilesDir");
  return device.Call(DeviceService::File, "getCanonicalPath", {directory}).Text();
}

void XPrefsAppListener::OnStart() {
  object.KeepAcrossScenes();
  Init();
}

void XPrefsAppListener::OnApplicationPause(bool paused) {
  isPause = paused;
  Log("[XPrefsAppListener]isPause: {}", isPause);
}

void XPrefsAppListener::OnApplicationFocus(bool focused) {
  isFocus = focused;
  Log("[XPrefsAppListener]isFocus: {}", isFocus);
  // Losing focus saves only if the pause flag is already set; a loss of focus without a pause
  // writes nothing.
  if (!isFocus && isPause) NormalSave();
}

}  // namespace vandrel
