/*
 * Gives each Referable a slot in one table and a generation that sets it apart from the slot's
 * earlier and later tenants.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace vandrel {
namespace {

// The table outlives every application, so a reference left over from an earlier one stays null.
struct HandleTable {
  std::vector<detail::HandleSlot> slots{1};
  std::vector<uint32_t> vacant;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

void detail::ThrowNullRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw std::logic_error("used a null Ref<" + name + ">");
}

Referable::Referable() {
  HandleTable& table = Table();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing the vector may move its storage, and Handle::Target reads through this pointer.
    detail::handleSlots = table.slots.data();
  }
  handle.slot = table.vacant.back();
  table.vacant.pop_back();
  handle.generation = table.slots[handle.slot].generation;
  table.slots[handle.slot].target = this;
}

Referable::~Referable() {
  // A handle {5, 0} stops matching once slot 5 holds generation 1, even after a new object takes
  // the slot.
  Table().slots[handle.slot] = {nullptr, handle.generation + 1};
  Table().vacant.push_back(handle.slot);
}

std::string Referable::Describe() const { return TypeName(typeid(*this)); }

}  // namespace vandrel
