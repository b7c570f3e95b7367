/*
 * Exercises helpers that stand behind annotations: writing lengths as texts, finding the
 * definition of a note's plane and deleting nodes. The notes come from the leader note fixture,
 * and the private factory that the helpers need is taken from a document, the part's in the first
 * test and a drawing's in the last.
 */
#include "annotations/core/lookups.h"
#include "annotations/core/text/value_strings.h"
#include "annotations/leader_test.h"
#include "core/factory/private_factory.h"
#include "idl/annotations/planes.h"
#include "platform/atl/com_safe_array.h"

namespace {

class AnnotationValuesTest : public LeaderNotesTest {
 protected:
  // The cast is not checked at run time, so it relies on the part's factory being of this class.
  // The raw pointer returned holds no reference of its own.
  CCalvoraPvtFactory* Factory() const {
    return static_cast<CCalvoraPvtFactory*>(part_.Factory().p);
  }
  static CComSafeArray<double> Lengths(std::vector<double> values) {
    CComSafeArray<double> array;
    // A fatal assertion returns without a value, so it cannot be used in a function that has a
    // result; hence EXPECT and not ASSERT.
    EXPECT_OK(array.Assign(values));
    return array;
  }
};

// Lengths in centimetres become texts in the document's unit, at most as many as asked for.
TEST_F(AnnotationValuesTest, LengthsAreWrittenInTheDocumentsUnit) {
  std::vector<std::wstring> strings;
  CComSafeArray<double> five = Lengths({1, 2.5, 3, 4, 5});
  ASSERT_OK(Kx3daUtil::FormatValuesAsStrings(strings, five, 3, Factory()));
  EXPECT_EQ(strings,
            (std::vector<std::wstring>{L"10.00000000 mm", L"25.00000000 mm", L"30.00000000 mm"}));

  // Emptied first, so that the size below is that of this call alone. Fewer values than the limit
  // are no error: two values with a limit of three give two texts.
  strings.clear();
  CComSafeArray<double> two = Lengths({1, 2});
  ASSERT_OK(Kx3daUtil::FormatValuesAsStrings(strings, two, 3, Factory()));
  EXPECT_EQ(strings.size(), 2u);

  EXPECT_HR(Kx3daUtil::FormatValuesAsStrings(strings, nullptr, 3, Factory()), E_INVALIDARG);
  EXPECT_HR(Kx3daUtil::FormatValuesAsStrings(strings, two, 0, Factory()), E_INVALIDARG);
  EXPECT_HR(Kx3daUtil::FormatValuesAsStrings(strings, two, 1, nullptr), E_INVALIDARG);
  // The elements must be doubles: an array of LONG fails with E_FAIL, not E_INVALIDARG. After all
  // these refusals the two earlier texts are still in place.
  CComSafeArray<LONG> whole;
  const std::vector<LONG> one = {1};
  ASSERT_OK(whole.Assign(one));
  EXPECT_HR(Kx3daUtil::FormatValuesAsStrings(strings, whole, 1, Factory()), E_FAIL);
  EXPECT_EQ(strings.size(), 2u);
}

// A leader note gives the definition of its plane; a note on the screen leaves the one given.
TEST_F(AnnotationValuesTest, TheDefinitionOfAnAnnotationsPlane) {
  const Late note = LeaderNotes()(L"Add", Definition());
  CComPtr<AnnotationPlaneDefinition> plane;
  ASSERT_OK(Kx3daUtil::GetAnnotationPlaneDefinitionOf(As<ModelAnnotation>(note.Object()), plane));
  ASSERT_TRUE(plane);
  EXPECT_EQ(Late(plane.p)(L"Type").Integer(), 0x5023100);
  EXPECT_TRUE(IsSameObject(Late(plane.p)(L"AnnotationPlane").Object(),
                           note(L"Definition")(L"AnnotationPlane").Object()));

  // Kept for comparison. The call for the screen note succeeds without touching the pointer, so
  // success alone does not tell a caller that a plane was found.
  const CComPtr<AnnotationPlaneDefinition> given = plane;
  const Late screen = AddScreenNote(L"Finish all over");
  ASSERT_OK(Kx3daUtil::GetAnnotationPlaneDefinitionOf(As<ModelAnnotation>(screen.Object()), plane));
  EXPECT_EQ(plane, given);
  EXPECT_HR(Kx3daUtil::GetAnnotationPlaneDefinitionOf(nullptr, plane), E_FAIL);
}

// A document that has no service to delete its nodes with deletes nothing, and says so.
TEST_F(AnnotationValuesTest, DeletingWithoutAServiceFails) {
  const TestDocument drawing = NewDrawing();
  auto* factory = static_cast<CCalvoraPvtFactory*>(drawing.Factory().p);
  // The list is empty, yet the call fails: the service is required even when there is nothing to
  // delete.
  EXPECT_HR(Kx3daUtil::DeleteObjects(*factory, {}), E_FAIL);
}

}  // namespace
