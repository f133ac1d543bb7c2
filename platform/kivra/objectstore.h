// Copyright 2026 The ziVuruv Authors.
//
// objectstore.h
// -----------------------------------------------------------------------------
//
// A minimal in-process object store: the part of a persistent object database
// that a library of persistent classes talks to. A library describes each of
// its persistent classes with one `os_basic_typespec` and registers it when it
// is loaded; it deregisters it when it is unloaded.
//
// Registry rules:
//   * `initialize()` registers a description once. Registering the same
//     description again does nothing. A different description whose name is
//     already registered is ignored: the first registration of a name wins.
//   * `deregister_type()` removes a registered description. An unknown or null
//     description is ignored.
//   * `registered_types()` lists the registered names in registration order.
//
// The store is not locked: register and deregister from one thread at a time
// (the loader does so).

#ifndef KIVRA_OBJECTSTORE_H_
#define KIVRA_OBJECTSTORE_H_

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "kivra/platformExport.h"

namespace os_pse {

// The common base of every type description.
class KIVRA_PLATFORM_API os_typespec {
 public:
  explicit constexpr os_typespec(const char* name) : name_(name) {}
  os_typespec(const os_typespec&) = delete;
  os_typespec& operator=(const os_typespec&) = delete;

  // The type name recorded in the store.
  const char* get_name() const { return name_; }

 protected:
  ~os_typespec() = default;

 private:
  const char* name_;
};

// The description of one persistent class: its name, whether it has a table
// of virtual operations (and an identification of that table), its size and
// its alignment.
class KIVRA_PLATFORM_API os_basic_typespec : public os_typespec {
 public:
  // `vtbl` identifies the table of virtual operations of a polymorphic class
  // (the class's run-time type record); it is null for a plain class.
  constexpr os_basic_typespec(const char* name, bool has_vtbl, const void* vtbl,
                    std::size_t size, std::size_t alignment)
      : os_typespec(name),
        has_vtbl_(has_vtbl),
        vtbl_(has_vtbl ? vtbl : nullptr),
        size_(size),
        alignment_(alignment) {}

  // Makes the type known to the store.
  void initialize();

  bool has_vtbl() const { return has_vtbl_; }
  const void* vtbl() const { return vtbl_; }
  std::size_t size() const { return size_; }
  std::size_t alignment() const { return alignment_; }

 private:
  bool has_vtbl_;
  const void* vtbl_;
  std::size_t size_;
  std::size_t alignment_;
};

// Holds the one description of the persistent class `T`. The library that
// owns `T` defines `the_instance` for it.
template <class T>
struct KIVRA_PLATFORM_API os_ts {
  static os_basic_typespec the_instance;
};

// Builds the description of `T` from the compiler's knowledge of it.
template <class T>
constexpr os_basic_typespec make_typespec(const char* name) {
  return os_basic_typespec(name, std::is_polymorphic_v<T>,
                           std::is_polymorphic_v<T> ? &typeid(T) : nullptr,
                           sizeof(T), alignof(T));
}

class KIVRA_PLATFORM_API objectstore {
 public:
  // Removes a registered type; unknown and null types are ignored.
  static void deregister_type(const os_typespec* type);

  // Releases a block from the store or the heap.
  static void free_memory(void* p);

  // The registered type names, in registration order.
  static std::vector<std::string> registered_types();

  // Whether `type` is registered.
  static bool is_registered(const os_typespec* type);
};

}  // namespace os_pse

#endif  // KIVRA_OBJECTSTORE_H_
