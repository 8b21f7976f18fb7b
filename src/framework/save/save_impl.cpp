/*
 * Forwards every storage call to the shared `SaveFile()` and holds no state of its own, so code
 * that uses that file directly sees the same keys and values.
 */
#include "framework/save/save_impl.h"

#include "engine/storage/store.h"

namespace vandrel {

void SaveImplPC::Save(std::string_view key, const Data& value) { SaveFile().Save(key, value); }
Data SaveImplPC::Load(std::string_view key, const Data& defaultValue) const {
  return SaveFile().Load(key, defaultValue);
}
bool SaveImplPC::KeyExists(std::string_view key) const { return SaveFile().KeyExists(key); }
void SaveImplPC::DeleteKey(std::string_view key) { SaveFile().DeleteKey(key); }
void SaveImplPC::DeleteFile() { SaveFile().DeleteFile(); }

}  // namespace vandrel
