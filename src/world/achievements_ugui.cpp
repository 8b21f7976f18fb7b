/*
 * Shows a row as unlocked, locked or secret, and separately appends a line for an unlock to a text
 * file.
 */
#include "world/achievements_ugui.h"

#include <ctime>

#include "engine/host/host.h"
#include "engine/storage/disk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vandrel {
namespace {

std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  // `localtime_r` fills this local buffer instead of one shared by the whole process.
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

void AchievementsUGUI::Activate(bool active, bool isSecret) {
  toggle->SetActive(active);
  title->color = active ? colorOn : colorOff;
  // An unlocked achievement is never covered, even a secret one.
  secret->SetActive(!active && isSecret);
}

void AchievementsUGUI::Save2csv(const std::string& achievementId) {
  const std::string folder = Host::Current().Info().dataDirectory;
  const std::string name = AchievementName ? AchievementName->text : "";
  const std::string line = fmt::format("{},{},True,{}\n", achievementId, name, LocalDateTime());
  try {
    Disk& writer = Host::Current().GetDisk();
    // The folder must exist before the append. `kLogFile` starts with its own slash, so the two
    // are simply joined.
    writer.MakeFolders(folder);
    writer.Append(folder + kLogFile, line);
  } catch (const DiskError& error) {
    LogWarning("The achievement {} is not in the log: {}", achievementId, error.what());
  }
}

}  // namespace vandrel
