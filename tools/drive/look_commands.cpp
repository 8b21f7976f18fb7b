/*
 * Commands that look at the running game: its state, its objects, its picture and the place it is
 * seen from. As in the other command files, an outer function reads the arguments and returns an
 * Action, which does the work once it is handed the driver. The state command gathers whatever is
 * in the StateField table, so fields defined beside other commands show up in its answer too. Only
 * shot runs a frame; the rest answer from the game as it stands.
 */
#include "drive/command.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/storage/codec.h"
#include "engine/storage/png.h"
#include "engine/ui/text.h"

namespace vandrel {
namespace {

// A field holds a function, not a value, so the state command reads it afresh each time.
const StateField kScene("scene", [] { return Scenes::Active().Name(); });
const StateField kTimeScale("timeScale", Time::Scale);
const StateField kObjects("objects", ObjectCount);
const StateField kFaults("faults", FaultCount);

const Command kState("state", [](Arguments&) -> Command::Action {
  return [](Driver&) {
    Data state;
    for (const auto& [name, read] : StateField::Table::All()) state.Set(name, read());
    return state;
  };
});

// Searches depth first and adds a parent before its children. A destroyed object is passed over
// together with everything below it.
void Collect(Object& object, const std::string& text, Data::List& found) {
  if (object.IsDestroyed()) return;
  std::vector<std::string> types;
  for (const Ref<Component>& component : object.GetAll<Component>()) types.push_back(TypeName(typeid(*component)));
  // The match is exact, on the object's name or a component's type name. An object that matches
  // both ways is still listed once.
  if (object.Name() == text || std::ranges::count(types, text) > 0) {
    found.push_back(Data::Map{{"path", object.Path()},
                              {"active", object.IsActive()},
                              {"position", ToData(object.Position())},
                              {"components", ToData(types)}});
    // Must come before the loop over the children, while back() is still this object's entry.
    if (const Ref<Text> label = object.Get<Text>()) found.back().Set("text", label->text);
  }
  // Children are searched whether or not their parent matched.
  for (const Ref<Object>& child : object.Children()) Collect(*child, text, found);
}

const Command kFind("find", [](Arguments& arguments) -> Command::Action {
  return [text = arguments.Word()](Driver&) -> Data {
    Data::List found;
    for (const Ref<Scene>& scene : Scenes::All()) {
      for (const Ref<Object>& root : scene->Roots()) Collect(*root, text, found);
    }
    // No match gives an empty list, not an error.
    return Data::Map{{"found", found}};
  };
});

const Command kShot("shot", [](Arguments& arguments) -> Command::Action {
  return [file = arguments.Word()](Driver& driver) -> Data {
    // The request has to precede the frame, and the pixels and the statistics are read after it,
    // so that they belong to the picture just drawn.
    driver.host.DrawNextFrame();
    driver.RunFrame();
    Disk().Write(file, EncodePng(driver.host.ReadPixels(), driver.host.size.width, driver.host.size.height));
    return Data::Map{{"draws", Rendering::Stats().draws}, {"triangles", Rendering::Stats().triangles}};
  };
});

const Command kView("view", [](Arguments& arguments) -> Command::Action {
  std::optional<std::pair<Vec3, Vec3>> points;
  if (!arguments.NextIsNumber()) {
    if (arguments.Word() != "off") throw std::invalid_argument("expected two points or \"off\"");
  } else {
    // Read in a statement of its own, because two calls inside one argument list could run in
    // either order and swap the points.
    const Vec3 position = arguments.Point();
    points.emplace(position, arguments.Point());
  }
  return [points](Driver&) -> Data {
    constexpr const char* kName = "Free View";
    // The name is how a later view command finds the earlier camera. It is removed first in either
    // case, so at most one is left, and "off" has nothing more to do.
    if (const Ref<Object> old = FindNamed(kName)) old->Destroy();
    Rendering::SetSpectator(nullptr);
    if (!points) return {};
    const auto& [position, target] = *points;
    Camera& camera = Scenes::Persistent().Create(kName, position, LookRotation(target - position)).Add<Camera>();
    camera.SetEnabled(false);
    // Copied once, so later changes to the main camera's mask are not followed.
    if (const Ref<Camera> main = Camera::Main()) camera.cullingMask = main->cullingMask;
    Rendering::SetSpectator(camera);
    return {};
  };
});

}  // namespace
}  // namespace vandrel
