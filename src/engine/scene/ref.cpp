/*
 * Keeps the table that tells whether a handle's target still lives. Each `Referable` takes a slot
 * when built and vacates it when revoked, which raises the slot's generation and so outdates old
 * handles. During a clone, slots are reserved for the copies first, and handles copied meanwhile
 * are re-aimed at them.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/forever.h"
#include "engine/core/type_name.h"

namespace {

struct Slot {
  Referable* tenant = nullptr;
  std::uint32_t generation = 1;
  // Set only during a clone: the handle reserved for the tenant's copy.
  Handle copy;
};

struct Table {
  // Slot 0 stays vacant: it is what an empty handle names.
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<std::uint32_t> vacant;
  std::vector<std::uint32_t> beingCloned;

  Handle Take() {
    if (vacant.empty()) {
      vacant.push_back(static_cast<std::uint32_t>(slots.size()));
      slots.emplace_back();
    }
    const std::uint32_t slot = vacant.back();
    vacant.pop_back();
    return {slot, slots[slot].generation};
  }

  void Vacate(std::uint32_t slot) {
    slots[slot].tenant = nullptr;
    // After slot 5 goes from generation 1 to 2, an old handle {5, 1} resolves to null even with a
    // new tenant there.
    ++slots[slot].generation;
    vacant.push_back(slot);
  }
};

// Per thread, so that another thread may carry a Ref along in an action meant for the main one.
thread_local bool cloning = false;

}  // namespace

Referable* Handle::Resolve() const {
  const Slot& place = Forever<Table>().slots[slot];
  return place.generation == generation ? place.tenant : nullptr;
}

Handle Handle::Reaimed() const {
  // `cloning` is tested first, so a thread that is not cloning never touches the table here.
  if (!cloning || !Resolve()) return *this;
  const Handle copy = Forever<Table>().slots[slot].copy;
  return copy.slot != 0 ? copy : *this;
}

Referable::Referable() : handle(Forever<Table>().Take()) {
  Forever<Table>().slots[handle.slot].tenant = this;
}

Referable::Referable(const Referable& source) : handle(source.handle.Reaimed()) {
  auto& table = Forever<Table>();
  // Nothing was reserved for this source, so the copy takes a slot of its own.
  if (handle == source.handle) handle = table.Take();
  table.slots[handle.slot].tenant = this;
}

Referable::~Referable() { Revoke(); }

void Referable::Revoke() {
  // Keeps the destructor from vacating a slot that was already given up and may have a new tenant.
  if (!IsDestroyed()) Forever<Table>().Vacate(handle.slot);
}

CloneScope::CloneScope() { cloning = true; }

CloneScope::~CloneScope() {
  cloning = false;
  auto& table = Forever<Table>();
  for (const std::uint32_t source : table.beingCloned) {
    const Handle copy = table.slots[source].copy;
    table.slots[source].copy = {};
    const Slot& reserved = table.slots[copy.slot];
    // True when cloning stopped before this copy was built. A copy built and destroyed since has
    // already raised the generation.
    const bool neverFilled = !reserved.tenant && reserved.generation == copy.generation;
    if (neverFilled) table.Vacate(copy.slot);
  }
  table.beingCloned.clear();
}

void CloneScope::Expect(const Referable& source) {
  auto& table = Forever<Table>();
  const Handle copy = table.Take();
  table.slots[source.GetHandle().slot].copy = copy;
  table.beingCloned.push_back(source.GetHandle().slot);
}

void ThrowEmptyRef(const std::type_info& type) {
  throw std::logic_error("the " + TypeName(type) + " referred to is unset or destroyed");
}
