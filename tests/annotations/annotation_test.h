#pragma once

#include "idl/annotations/general_notes.h"
#include "support/host_test.h"
#include "support/solids.h"
#include "support/transients.h"

// A part with a 4 cm block and a user parameter Depth of 5 mm, and no annotation.
class AnnotationTest : public PartTest {
 protected:
  Late Document() const { return Late(part_.Script()); }
  Late Annotations() const { return Document()(L"ModelAnnotations"); }
  Late GeneralNotes() const { return Annotations()(L"GeneralNotes"); }

  // An entity of the part as a geometry intent, a plane definition on a face, and a point.
  Late Intent(const MIxENTITY& entity) const {
    return Document()(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part_, entity)));
  }
  Late PlaneOn(const MIxFACE& face) const {
    return Annotations()(L"CreateAnnotationPlaneDefinition",
                         Late(ObjectOf<IDispatch>(part_, face)));
  }
  static Late At(double x, double y, double z) {
    return Late(Transient<Point>(ZmGePoint3d(x, y, z)));
  }

  // A screen note in a corner, made from a definition with the text.
  Late AddScreenNote(const wchar_t* text, LONG position = kUpperRightScreenPosition) const {
    const Late definition = GeneralNotes()(L"CreateDefinition", text, true, position);
    return GeneralNotes()(L"Add", definition);
  }

  const Late block_ = Document()(L"AddBlock", 4.0, 4.0, 4.0);
  const Late depth_ =
      Document()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"5 mm", L"mm");
};
