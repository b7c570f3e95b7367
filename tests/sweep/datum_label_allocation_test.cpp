#include <string>

#include "annomodel/gdt.h"
#include "idl/annotations/gdt/datums.h"
#include "paramcore/fragment.h"
#include "support/host_test.h"
#include "support/late.h"
#include "sweep/failing_allocator.h"

namespace {

// Datums made, and their labels read, with each allocation failing in turn: the index of the
// labels, which follows each change, answers after each attempt as a walk of the datums does.
class DatumLabelAllocationTest : public PartTest {
 protected:
  void SetUp() override {
    if (!FailingAllocator::IsPresent())
      GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  }

  Late Datums() const { return Late(part_.Script())(L"ModelAnnotations")(L"Datums"); }
  Late At(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late Definition() const {
    const Late document(part_.Script());
    const Late bottom = block_(L"Faces")(L"Item", LONG{1});
    return Datums()(L"CreateDatumIdentifierDefinition",
                    document(L"CreateGeometryIntent", bottom, At(2, 1.5, 0)),
                    document(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition", bottom),
                    At(2, -1, 0));
  }

  void ExpectAsWalked() const {
    const RDxFragment& fragment = part_.Fragment();
    std::wstring free;
    for (wchar_t letter = L'A'; free.empty(); ++letter) {
      const std::wstring label(1, letter);
      bool taken = false;
      for (const DUx3daDatumCollector* datum : DUx3daDatumsOf(fragment))
        taken = taken || datum->GetLabel() == label;
      if (DUx3daIsDatumLabel(label) && !taken)
        free = label;
      EXPECT_EQ(DUx3daFindDatum(fragment, label) != nullptr, taken) << label;
    }
    EXPECT_EQ(DUx3daNextDatumLabel(fragment), free);
  }

  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 3.0, 2.0);
};

// A new datum's label is read first with each allocation failing in turn, after which its index
// follows the new datum; then the datum is made again with allocations failing across the call.
TEST_F(DatumLabelAllocationTest, TheLabelsAnswerAsTheDatumsAfterEachFailedAttempt) {
  ASSERT_OK(Datums()(L"AddFromDefinition", Definition()).Result());
  const CComPtr<ModelDatums> datums = Datums().As<ModelDatums>();
  // The definition is made beforehand, so that none of the test's own allocations fails.
  CComPtr<ModelDatumIdentifierDefinition> definition;
  const auto define = [&] { definition = Definition().As<ModelDatumIdentifierDefinition>(); };
  const auto add = [&] {
    CComPtr<ModelDatum> datum;
    return datums->AddFromDefinition(definition, &datum);
  };
  define();
  ASSERT_OK(add());
  for (size_t failing = 1;; ++failing) {
    SCOPED_TRACE(failing);
    CComBSTR label;
    const FailingAllocator::Count counted =
        FailingAllocator::Run(failing, [&] { datums->GetNextDatumLabel(&label); });
    ExpectAsWalked();
    if (!counted.failed)
      break;
  }

  // Every so many allocations of the call, for it makes many.
  define();
  const size_t allocations = FailingAllocator::Run(0, [&] { add(); }).allocations;
  ASSERT_OK(part_.Database().Undo());
  constexpr size_t kAttempts = 100;
  for (size_t failing = 1; failing <= allocations; failing += allocations / kAttempts + 1) {
    SCOPED_TRACE(failing);
    define();
    const FailingAllocator::Count counted = FailingAllocator::Run(failing, [&] { add(); });
    ExpectAsWalked();
    if (!counted.failed)
      break;
    ASSERT_EQ(Datums()(L"Count").Integer(), 2);
  }
  if (Datums()(L"Count").Integer() == 2) {
    define();
    ASSERT_OK(add());
  }
  EXPECT_EQ(Datums()(L"Count").Integer(), 3);
  EXPECT_EQ(Datums()(L"GetNextDatumLabel").Text(), L"D");
}

}  // namespace
