/*
 * Makes the bodies of the shared cube fixture: it grounds A so that a relation moves B, and wraps
 * faces and positions for the tests.
 */
#include "assembly/constraint_fixture.h"

#include "apikit/transient_values.h"
#include "idl/parameters/units.h"

ConstraintFixture::ConstraintFixture() {
  EXPECT_OK(Late(assembly_.Script())(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit));
  EXPECT_OK(a_->put_Grounded(VARIANT_TRUE));
}

CComPtr<IDispatch> ConstraintFixture::FaceOf(ComponentOccurrence* occurrence,
                                             std::size_t face) const {
  // The same cube face gives a different entity through each occurrence, which lets a constraint
  // tell A from B.
  return ProxyOf<IDispatch>(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(cube_)[face]), occurrence);
}

ZmGePoint3d ConstraintFixture::OriginOf(ComponentOccurrence* occurrence) {
  const CComPtr<Matrix> transform = Get(occurrence, &ComponentOccurrence::get_Transformation);
  return As<IKxValue<ZmGeMatrix3d>>(transform)->GetValue().origin();
}

CComPtr<MateConstraint> ConstraintFixture::AddMate(double offset) const {
  // Offset 2.5 puts B's left face at 2 + 2.5 = 4.5.
  return Get(constraints_, &AssemblyConstraints::AddMate, FaceOf(a_, kRight), FaceOf(b_, kLeft),
             CComVariant(offset), LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity},
             CComVariant(), CComVariant());
}
