#include "drive/command.h"
#include "engine/core/scene.h"
#include "engine/storage/store.h"

namespace vandrel {
namespace {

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
  Scenes::Load(arguments.Word());  // TODO: through `SceneChanger`.
  driver.RunFrame();
  return {};
});

const Command kList("list", [](Driver&, Arguments&) -> Data {
  return Data::Map{{"scenes", ToData(Scenes::Names())}, {"templates", ToData(Template::Paths())}};
});

}  // namespace
}  // namespace vandrel
