#pragma once

#include "engine/storage/codec.h"
#include "framework/save/save_impl.h"
#include "framework/save/save_key_utility.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Typed access to the saved game. A save is on disk when the call returns.
///
///     SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false)
class SaveDataManager : public SingletonBehaviour<SaveDataManager> {
 public:
  /// A persistent manager, for when there is no manager container.
  static void CreateSaveDataManager();

  std::unique_ptr<SaveImplBase> saveImpl = std::make_unique<SaveImplPC>();

  void Initialize();

  /// `T` is anything with a `Codec`: a number, an enumeration, a record, a list, a map.
  template <class T>
  void Save(std::string_view key, const T& value) {
    saveImpl->Save(key, ToData(value));
  }

  /// `defaultValue` when the key is missing and, with a warning, when what it holds is not a valid `T`. Of a record, a
  /// list or a map only the parts that are not valid are left out, each with a warning.
  template <class T>
  T Load(std::string_view key, T defaultValue) const {
    const Data stored = saveImpl->Load(key, nullptr);
    const auto ignored = [key](std::string_view reason) {
      LogWarning("Ignored the saved value \"{}\": {}", key, reason);
    };
    try {
      return stored.IsNull() ? defaultValue : SalvageFromData<T>(stored, ignored);
    } catch (const DataError& error) {
      ignored(error.what());
      return defaultValue;
    }
  }

  bool KeyExists(std::string_view key) const { return saveImpl->KeyExists(key); }
  void DeleteKey(std::string_view key) { saveImpl->DeleteKey(key); }
  /// Also removes the keys that were written to `SaveFile()` directly.
  void DeleteFile() { saveImpl->DeleteFile(); }

 private:
  void OnDestroy() override { saveImpl->OnDestroy(); }
  void OnApplicationQuit() override { saveImpl->OnDestroy(); }
};

}  // namespace vandrel
