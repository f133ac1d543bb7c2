// Copyright 2026 The ziVuruv Authors.

#include "kivra/objectstore.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace os_pse {
namespace {

// Built on first use, so registering during static initialisation finds it ready; insertion order
// is the order registered_types() reports.
std::vector<const os_typespec*>& registry() {
  static std::vector<const os_typespec*> types;
  return types;
}

}  // namespace

void os_basic_typespec::initialize() {
  auto& types = registry();
  // Matches by address or by name, so a second description with a name already registered, such as
  // a twin "test::Sample", is silently dropped.
  const bool known = std::any_of(types.begin(), types.end(), [this](const os_typespec* t) {
    return t == this || std::strcmp(t->get_name(), get_name()) == 0;
  });
  if (!known) types.push_back(this);
}

void objectstore::deregister_type(const os_typespec* type) {
  auto& types = registry();
  // Removal is by address only: a null or unregistered pointer matches nothing and leaves the list
  // unchanged.
  types.erase(std::remove(types.begin(), types.end(), type), types.end());
}

void objectstore::free_memory(void* p) { ::operator delete(p); }

std::vector<std::string> objectstore::registered_types() {
  std::vector<std::string> names;
  for (const os_typespec* t : registry()) names.emplace_back(t->get_name());
  return names;
}

bool objectstore::is_registered(const os_typespec* type) {
  const auto& types = registry();
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace os_pse
