/*
 * Works out whether progress is being stored and shows or hides the notice to match. The state is
 * polled at the start and late in each frame, but the objects are touched only when it changes.
 */
#include "framework/save/saving_off_notice.h"

#include "engine/host/host.h"
#include "engine/storage/disk.h"
#include "engine/storage/store.h"
#include "framework/save/xprefs.h"
#include "packages/localization/localized_text.h"

namespace vandrel {

// The first match wins, from the widest cause to the narrowest: with one file unreadable and
// another behind, the answer is `Off`, not `Failed`.
SavingState SavingOffNotice::State() {
  if (Host::Current().GetDisk().DataFolderInUse()) return SavingState::InUse;
  if (SaveFile().IsUnreadable() || Preferences().IsUnreadable() || XPrefs::IsUnreadable()) return SavingState::Off;
  if (SaveFile().IsBehind() || Preferences().IsBehind() || XPrefs::IsBehind()) return SavingState::Failed;
  return SavingState::On;
}

const char* SavingOffNotice::Term(SavingState state) {
  switch (state) {
    case SavingState::Failed:
      return "saving.failed";
    case SavingState::Off:
      return "saving.off";
    case SavingState::InUse:
      return "saving.inUse";
    case SavingState::On:
      break;
  }
  return "";
}

void SavingOffNotice::Show() {
  const SavingState state = State();
  // `shown` starts empty and so equals no state; the first call therefore always goes on, and
  // hides the notice even when saving works.
  if (std::exchange(shown, state) == state) return;
  notice->SetActive(state != SavingState::On);
  if (state != SavingState::On) label->SetTerm(Term(state));
}

}  // namespace vandrel
