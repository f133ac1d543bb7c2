/*
 * Tests the platform layer: type registration in the object store, the layouts that descriptions
 * record, block counting by the database allocator, allocation through storage strategies, and
 * list indexing. The registry test compares against a snapshot taken before it runs and
 * deregisters what it adds, so types that are already registered do not disturb it. The strategy
 * test reinstalls the heap strategy before it ends, because kvProgram is one process-wide object.
 */
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/DatabaseAllocator.h"
#include "kivra/DatabaseHandle.h"
#include "kivra/ListOf.h"
#include "kivra/kvProgram.h"
#include "kivra/objectstore.h"
#include "kivra/stxStrategyInterface.h"

namespace {

using Ostrel::Kivra::Core::DatabaseAllocator;
using Ostrel::Kivra::Core::DatabaseHandle;

struct Sample {
  double a;
};
struct Virtual {
  virtual ~Virtual() = default;
};

TEST(ObjectStore, RegistersOnceAndIgnoresUnknownTypes) {
  os_pse::os_basic_typespec first = os_pse::make_typespec<Sample>("test::Sample");
  os_pse::os_basic_typespec twin = os_pse::make_typespec<Sample>("test::Sample");
  const auto before = os_pse::objectstore::registered_types();

  first.initialize();
  first.initialize();
  twin.initialize();  // same name: the first registration wins
  auto names = os_pse::objectstore::registered_types();
  ASSERT_EQ(names.size(), before.size() + 1);
  EXPECT_EQ(names.back(), "test::Sample");
  EXPECT_TRUE(os_pse::objectstore::is_registered(&first));
  // twin has the same name as first but another address, so the lookup by address reports it
  // unregistered.
  EXPECT_FALSE(os_pse::objectstore::is_registered(&twin));

  // Neither the rejected twin nor null matches an entry, so the count stays at one more than
  // before.
  os_pse::objectstore::deregister_type(&twin);
  os_pse::objectstore::deregister_type(nullptr);
  EXPECT_EQ(os_pse::objectstore::registered_types().size(), before.size() + 1);
  os_pse::objectstore::deregister_type(&first);
  EXPECT_EQ(os_pse::objectstore::registered_types(), before);
}

TEST(ObjectStore, DescriptionsCarryLayout) {
  const os_pse::os_basic_typespec plain = os_pse::make_typespec<Sample>("Sample");
  const os_pse::os_basic_typespec poly = os_pse::make_typespec<Virtual>("Virtual");
  EXPECT_FALSE(plain.has_vtbl());
  EXPECT_EQ(plain.vtbl(), nullptr);
  EXPECT_EQ(plain.size(), sizeof(Sample));
  EXPECT_EQ(plain.alignment(), alignof(Sample));
  EXPECT_TRUE(poly.has_vtbl());
  EXPECT_NE(poly.vtbl(), nullptr);
}

TEST(DatabaseAllocator, ContainersReturnEveryBlock) {
  const long before = DatabaseHandle::liveBlocks();
  {
    std::vector<double, DatabaseAllocator<double>> v;
    for (int i = 0; i < 100; ++i) v.push_back(i);
    std::list<int, DatabaseAllocator<int>> l(5, 7);
    // The expected 6 is counted as the vector's current buffer plus the list's five nodes; earlier
    // vector buffers have already been returned while it grew.
    EXPECT_EQ(DatabaseHandle::liveBlocks(), before + 6);
    EXPECT_EQ(v[99], 99.0);
  }
  EXPECT_EQ(DatabaseHandle::liveBlocks(), before);
}

TEST(DatabaseAllocator, TooLongRaisesTheLengthError) {
  DatabaseAllocator<double> alloc;
  try {
    (void)alloc.allocate(alloc.max_size() + 1);
    FAIL() << "no length error";
  } catch (const std::length_error& e) {
    EXPECT_STREQ(e.what(), "vector<T> too long");
  }
}

class NullStrategy : public stxStrategyInterface {
 public:
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

TEST(Strategy, NullStorageConstructsNothing) {
  NullStrategy none;
  // The placement operator new is noexcept, so a null block makes the expression yield null
  // without running Sample's constructor.
  Sample* s = new (&none, typeid(Sample)) Sample{1.0};
  EXPECT_EQ(s, nullptr);

  kvProgram::program().setStrategy(&none);
  EXPECT_EQ(kvProgram::program().strategy(), &none);
  kvProgram::program().setStrategy(nullptr);
  stxStrategyInterface* heap = kvProgram::program().strategy();
  ASSERT_NE(heap, nullptr);
  Sample* h = new (heap, typeid(Sample)) Sample{2.0};
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->a, 2.0);
  // Plain delete works here because the heap strategy's block comes from the global operator new.
  delete h;
}

TEST(ListOf, CyclicIndexingWraps) {
  ListOfIntegers l(true);
  for (int i = 0; i < 5; ++i) l.append(i * 10);
  struct Case {
    int index, value;
  };
  // With 5 elements, indices wrap modulo 5: 5 gives 0, -1 and -6 give index 4 (value 40), and 12
  // gives index 2 (value 20).
  for (const Case c : {Case{0, 0}, Case{5, 0}, Case{-1, 40}, Case{-6, 40}, Case{12, 20}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(l[c.index], c.value);
  }
  // When the list is not cyclic, both -1 and the length 5 fall outside [0, 4] and throw.
  l.setCyclic(false);
  for (int bad : {-1, 5}) {
    try {
      (void)l[bad];
      FAIL() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
  }
  ListOfDoubles empty(true);
  // An empty list has nothing to wrap onto, so even a cyclic one throws.
  EXPECT_THROW((void)empty[0], std::out_of_range);
}

}  // namespace
