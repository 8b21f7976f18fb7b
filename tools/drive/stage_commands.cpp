/*
 * Changes what is on stage: creates objects from templates, writes values to the save file and
 * switches scenes, and lists the names that can be used. An unknown scene is refused while the
 * arguments are read, whereas a failed save or load is only found, and thrown, when the action
 * runs.
 */
#include "drive/command.h"
#include "engine/core/enum.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/storage/disk.h"
#include "engine/storage/store.h"
#include "framework/save/saving_off_notice.h"
#include "framework/scene_changer.h"

namespace vandrel {
namespace {

// The limit that load gives WaitUntil before it reports failure.
constexpr double kLongestLoad = 10;

const Command kSpawn("spawn", [](Arguments& arguments) -> Command::Action {
  const Template recipe = Template::At(arguments.Word());
  const Vec3 place = arguments.Point();
  return [recipe, place](Driver&) -> Data { return Data::Map{{"path", recipe.Instantiate({place}).Path()}}; };
});

const Command kSave("save", [](Arguments& arguments) -> Command::Action {
  const std::string key = arguments.Word();
  // The value is the whole rest of the line, so it may contain spaces.
  const Data value = Data::Parse(arguments.Rest());
  return [key, value](Driver&) -> Data {
    Store& saved = SaveFile();
    saved.Save(key, value);
    const Disk& disk = Host::Current().GetDisk();
    // Save's own call reports nothing here, so the command checks afterwards whether the value
    // reached the disk. The three causes are told apart so that the error says what to look into.
    if (disk.DataFolderInUse()) {
      throw std::runtime_error(fmt::format("not saved: another copy of the game is using {}", disk.DataFolderPath()));
    }
    if (saved.IsUnreadable()) throw std::runtime_error(fmt::format("not saved: {} could not be read", saved.Path()));
    if (saved.IsBehind()) throw std::runtime_error(fmt::format("not saved: {} could not be written", saved.Path()));
    return {};
  };
});

const StateField kSaving("saving", [] { return Data(std::string(EnumName(SavingOffNotice::State()))); });

const Command kLoad("load", [](Arguments& arguments) -> Command::Action {
  const std::string name = arguments.Word();
  if (!Scenes::Exists(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  return [name](Driver& driver) -> Data {
    const Ref<Scene> old = Scenes::Active();
    SceneChanger::Load(name);
    // Loading counts as done once the old scene is gone and its Ref turns false. Comparing names
    // would not do, because the scene being loaded may have the same name as the old one.
    if (!driver.WaitUntil([&] { return !old; }, kLongestLoad)) throw std::runtime_error("the scene did not load");
    return {};
  };
});

const Command kList("list", [](Arguments&) -> Command::Action {
  return [](Driver&) -> Data {
    return Data::Map{{"scenes", ToData(Scenes::Names())}, {"templates", ToData(Template::Paths())}};
  };
});

}  // namespace
}  // namespace vandrel
