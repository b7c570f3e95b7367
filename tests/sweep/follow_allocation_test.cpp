#include "idl/common.h"
#include "support/host_test.h"
#include "sweep/failing_allocator.h"
#include "sweep/store_digest.h"

namespace {

// A part that derives a source's work point, which the source has moved: the source's undo and
// redo have the part follow them, in a step of its own, with each allocation failing in turn.
class FollowAllocationTest : public HostTest {
 protected:
  FollowAllocationTest() {
    EXPECT_OK(component_.Result());
    EXPECT_OK(point_(L"SetFixed", At(4, 5, 6)).Result());
  }

  Late At(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late Copy() const { return component_(L"DerivedFolder9Objects")(L"Item", LONG{1}); }

  // Each allocation of the step fails in turn: the call fails with E_OUTOFMEMORY and leaves both
  // documents as they were, until the step goes through.
  void ExpectEachFailureTakenBack(HRESULT (HostDocument::*step)(),
                                  HRESULT (HostDocument::*back)()) const {
    const std::vector<RSeDatabase*> databases{&source_.Database(), &part_.Database()};
    for (size_t failing = 1;; ++failing) {
      const std::uint64_t before = DigestOf(databases);
      HRESULT result = E_FAIL;
      const FailingAllocator::Count count =
          FailingAllocator::Run(failing, [&] { result = (source_.Script()->*step)(); });
      if (SUCCEEDED(result)) {
        EXPECT_TRUE(!count.failed || count.failedQuietly) << "allocation " << failing;
        if (!count.failed)
          return;
        ASSERT_OK((source_.Script()->*back)());
        continue;
      }
      EXPECT_HR(result, E_OUTOFMEMORY) << "allocation " << failing;
      ASSERT_EQ(DigestOf(databases), before) << "allocation " << failing;
      ASSERT_EQ(component_(L"HealthStatus").Integer(), kUpToDateHealth) << "allocation " << failing;
    }
  }

  const TestDocument source_ = NewPart();
  const TestDocument part_ = NewPart();
  const Late point_ = Late(source_.Script())(L"WorkPoints")(L"AddFixed", At(1, 2, 3));
  const Late component_ = [this] {
    EXPECT_OK(source_->put_FullFileName(CComBSTR(L"source")));
    const Late components = Late(part_.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
    return components(L"Add", components(L"CreateDefinition", L"source"));
  }();
};

TEST_F(FollowAllocationTest, AnUndoOrRedoThatItsDerivedPartCannotFollowIsTakenBack) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  ExpectEachFailureTakenBack(&HostDocument::Undo, &HostDocument::Redo);
  EXPECT_THAT(Copy()(L"Point").Object(), IsPoint(1, 2, 3));
  ExpectEachFailureTakenBack(&HostDocument::Redo, &HostDocument::Undo);
  EXPECT_THAT(Copy()(L"Point").Object(), IsPoint(4, 5, 6));
}

}  // namespace
