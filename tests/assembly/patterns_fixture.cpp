/*
 * Builds what the pattern tests share: a new collection with the bolt for each call, a circular
 * pattern about Z, and the place to which an occurrence carries a point.
 */
#include "assembly/patterns_fixture.h"

#include "idl/parameters/units.h"

PatternFixture::PatternFixture() {
  EXPECT_OK(Document()(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit));
}

Late PatternFixture::Components() const {
  const Late list = Late(host_)(L"NewCollection");
  EXPECT_OK(list(L"Add", Late(bolt_)).Result());
  return list;
}

// With the default point, the origin, this is the transform's translation alone; another point
// shows its rotation or reflection too.
ZmGePoint3d PatternFixture::PlaceOf(const Late& element, const ZmGePoint3d& point) {
  const Late occurrence = element(L"Occurrences")(L"Item", 1);
  return Get(occurrence.As<IKxComponentOccurrence>(), &IKxComponentOccurrence::GetTransform) *
         point;
}

Late PatternFixture::AddCircular(LONG count, const wchar_t* angle) const {
  return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, angle, count);
}
