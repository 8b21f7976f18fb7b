#pragma once

#include <string_view>

#include "engine/storage/data.h"

namespace vandrel {

/// Where the save facade keeps its values. This base keeps nothing. Values of every shape travel as `Data`.
class SaveImplBase {
 public:
  virtual ~SaveImplBase() = default;

  virtual void Initialize() {}
  virtual void OnDestroy() {}
  virtual void Save(std::string_view key, const Data& value) {}
  virtual Data Load(std::string_view key, const Data& defaultValue) const { return defaultValue; }
  virtual bool KeyExists(std::string_view key) const { return false; }
  virtual void DeleteKey(std::string_view key) {}
  virtual void DeleteFile() {}
};

/// The working back-end, over `SaveFile()`.
class SaveImplPC : public SaveImplBase {
 public:
  void Save(std::string_view key, const Data& value) override;
  Data Load(std::string_view key, const Data& defaultValue) const override;
  bool KeyExists(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteFile() override;
};

// The consoles have no storage in this build.
class SaveImplPS4 : public SaveImplBase {};
class SaveImplSwitch : public SaveImplBase {};
class SaveImplXGame : public SaveImplBase {};

}  // namespace vandrel
