#include "annotations/annotation_test.h"
#include "support/refusals.h"

namespace {

// A screen note in memory and one made from it, given what they cannot take.
class AnnotationRefusalTest : public AnnotationTest {
 protected:
  Late Nothing() const { return Late(static_cast<IDispatch*>(nullptr)); }

  const Late definition_ =
      GeneralNotes()(L"CreateDefinition", L"Deburr", true, LONG{kUpperRightScreenPosition});
  const Late note_ = GeneralNotes()(L"Add", definition_);
};

TEST_F(AnnotationRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  ASSERT_OK(note_.Result());
  const Late live = note_(L"Definition");
  const Late plane =
      Annotations()(L"CreateAnnotationPlaneDefinition", Document()(L"WorkPlanes")(L"Item", 3));
  ASSERT_OK(plane.Result());
  ExpectRefusals({
      {"a note of no definition", [&] { return GeneralNotes()(L"Add", Nothing()); }, E_INVALIDARG,
       L"ModelGeneralNotes.Add failed: definition is not given"},
      {"a plane of nothing", [&] { return definition_.Assign(L"AnnotationPlane", Nothing()); },
       E_INVALIDARG, L"AnnotationPlane is not given"},
      {"a justification of no code",
       [&] { return live(L"Text").Assign(L"HorizontalJustification", LONG{0}); }, E_INVALIDARG,
       L"HorizontalJustification is an unknown code"},
      {"a spacing type of no code",
       [&] { return definition_(L"Text").Assign(L"LineSpacingType", LONG{0}); }, E_INVALIDARG,
       L"LineSpacingType is an unknown code"},
      {"a factor of none", [&] { return definition_(L"Text").Assign(L"TextFactor1", 0.0); },
       E_INVALIDARG, L"TextFactor1 is out of its range (above 0)"},
      {"a plane on a body",
       [&] { return Annotations()(L"CreateAnnotationPlaneDefinition", block_); }, E_INVALIDARG,
       L"ModelAnnotations.CreateAnnotationPlaneDefinition failed: planarEntity is of the wrong "
       L"kind (a planar face or a work plane)"},
      {"a plane turned past a half turn", [&] { return plane.Assign(L"HorizontalRotation", 4.0); },
       E_INVALIDARG, L"HorizontalRotation is out of its range (above -pi, up to pi)"},
      {"a note renamed to nothing", [&] { return note_.Assign(L"Name", L""); }, E_INVALIDARG,
       L"Name is empty"},
  });
}

}  // namespace
