#include "framework/save/saving_off_notice.h"

#include "engine/storage/store.h"
#include "framework/save/xprefs.h"

namespace vandrel {

bool SavingOffNotice::SavingIsOff() {
  return SaveFile().IsUnreadable() || Preferences().IsUnreadable() || XPrefs::IsUnreadable();
}

void SavingOffNotice::OnStart() { notice->SetActive(SavingIsOff()); }

}  // namespace vandrel
