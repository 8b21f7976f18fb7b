#include "drive/command.h"
#include "engine/core/scene.h"
#include "engine/storage/store.h"
#include "framework/scene_changer.h"

namespace vandrel {
namespace {

constexpr double kLongestLoad = 10;

const Command kSpawn("spawn", [](Driver&, Arguments& arguments) -> Data {
  const Template recipe = Template::At(arguments.Word());
  return Data::Map{{"path", recipe.Instantiate({arguments.Point()}).Path()}};
});

const Command kSave("save", [](Driver&, Arguments& arguments) -> Data {
  const std::string key = arguments.Word();
  SaveFile().Save(key, Data::Parse(arguments.Rest()));
  return {};
});

const Command kLoad("load", [](Driver& driver, Arguments& arguments) -> Data {
  const std::string name = arguments.Word();
  if (!Scenes::Exists(name)) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
  const Ref<Scene> old = Scenes::Active();
  SceneChanger::Load(name);
  if (!driver.WaitUntil([&] { return !old; }, kLongestLoad)) throw std::runtime_error("the scene did not load");
  return {};
});

const Command kList("list", [](Driver&, Arguments&) -> Data {
  return Data::Map{{"scenes", ToData(Scenes::Names())}, {"templates", ToData(Template::Paths())}};
});

}  // namespace
}  // namespace vandrel
