#include "framework/save/xprefs_save_model.h"

#include "engine/host/host.h"
#include "engine/storage/disk.h"
#include "engine/storage/store.h"
#include "framework/framework_utils.h"

namespace vandrel {
namespace {

constexpr std::string_view kTags =
    "SAVE"
    "DATA";
constexpr size_t kChecksumOffset = 8;
constexpr size_t kLengthOffset = 12;
constexpr size_t kHeaderSize = 16;

std::string BackupKey(const std::string& name) { return name + "_bkdata"; }

std::optional<std::string_view> SoundPayload(std::string_view image) {
  if (image.size() < kHeaderSize || !image.starts_with(kTags)) return std::nullopt;
  // Read as unsigned, a negative length is just another one that is too long.
  const size_t length = ReadLittleEndian(image.substr(kLengthOffset));
  if (length > image.size() - kHeaderSize) return std::nullopt;
  const std::string_view payload = image.substr(kHeaderSize, length);
  if (Crc32(payload) != ReadLittleEndian(image.substr(kChecksumOffset))) return std::nullopt;
  return payload;
}

}  // namespace

void XPrefsSaveModel::LoadFromData(const std::string& directory, const std::string& name) {
  isChanged = true;
  const std::string path = directory + "/" + name;
  Disk& disk = Host::Current().GetDisk();
  disk.RemoveUnfinished(path);
  bool damaged = true;
  try {
    const std::optional<std::string> image = disk.ReadPatiently(path);
    if (!image || TakeOver(*image)) return;
    LogError("{} is damaged", path);
  } catch (const UnusableFile& error) {
    LogError("{}", error.what());
  } catch (const DiskError& error) {
    LogError("{}", error.what());
    damaged = false;
  } catch (const DataError& error) {
    LogError("{} holds no store: {}", path, error.what());
  }
  isLoaded = true;
  const bool restored = LoadFromBackup(name);
  if (restored || damaged) {
    try {
      // A file that could not be read may well be sound, and its new name must not say otherwise.
      const std::string aside = disk.SetAside(path, damaged ? ".damaged" : ".unread");
      LogWarning("{} is kept as {}{}", path, aside, restored ? ", and its copy is used" : "");
      return;
    } catch (const DiskError& error) {
      LogError("{}", error.what());
      if (restored) return;
    }
  }
  unreadable = true;
  LogError("{} stays as it is, and nothing is saved over it or its copy until the game starts again", path);
}

bool XPrefsSaveModel::LoadFromBackup(const std::string& name) try {
  // With no copy this reads "%7B%7D", which is too short to be a file: the store stays empty.
  return TakeOver(FromBase64(Preferences().Load(BackupKey(name), std::string("JTdCJTdE"))).value_or(""));
} catch (const DataError&) {
  // There is nothing else to fall back on: the store stays empty.
  return false;
}

bool XPrefsSaveModel::TakeOver(std::string_view image) {
  const std::optional<std::string_view> payload = SoundPayload(image);
  if (!payload) return false;
  std::optional<XPrefsPools> read = FrameworkUtils::JsonDeserialize<XPrefsPools>(*payload);
  Require(read.has_value(), "the key-value file's payload is empty");
  pools = std::move(*read);
  return true;
}

void XPrefsSaveModel::Save(const std::string& directory, const std::string& name,
                           const std::function<void()>& completion) {
  // A second copy of the game keeps its pools to itself; the notice says so.
  if (!isChanged || inFSWrite || unreadable || Host::Current().GetDisk().DataFolderInUse()) return;
  inFSWrite = true;
  isChanged = false;
  try {
    Write(directory, name);
    behind = false;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    isChanged = true;
    behind = true;
  }
  inFSWrite = false;
  if (!isChanged) completion();
}

void XPrefsSaveModel::Write(const std::string& directory, const std::string& name) {
  Data content = ToData(pools);
  content.Set("IsLoaded", IsLoaded());
  const std::string payload = content.ToJson();
  const uint32_t crc = Crc32(payload);
  if (crc == lastCrc) return;

  std::string chunkdata(kTags);
  AppendLittleEndian(chunkdata, crc);
  AppendLittleEndian(chunkdata, payload.size());
  chunkdata += payload;

  lastCrc.reset();  // If this fails half way, the copy and the file differ, whatever is saved next.
  Disk& disk = Host::Current().GetDisk();
  disk.MakeFolders(directory);
  Preferences().Save(BackupKey(name), ToBase64(chunkdata));
  // Were the file rewritten all the same, a write that broke off half way would leave nothing to restore it from.
  if (!Preferences().IsSaved()) {
    throw DiskError(fmt::format("{}/{} is left as it was, since its copy could not be stored", directory, name));
  }
  disk.Replace(directory + "/" + name, chunkdata);
  lastCrc = crc;
}

}  // namespace vandrel
