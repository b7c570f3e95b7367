#pragma once

#include "annotations/annotation_test.h"

// The fixture of the part's leader notes: a plane on the block's top face, and leaders that
// end on it at (1, 1, 4).
class LeaderNotesTest : public AnnotationTest {
 protected:
  Late LeaderNotes() const { return Annotations()(L"LeaderNotes"); }
  // A block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Top() const { return block_(L"Faces")(L"Item", LONG{2}); }
  Late Plane() const { return Annotations()(L"CreateAnnotationPlaneDefinition", Top()); }
  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late TopIntent() const { return Document()(L"CreateGeometryIntent", Top(), Point(1, 1, 4)); }

  // The points, then the intent, as a leader takes them.
  Late Leader(std::initializer_list<Late> items) const {
    const Late list = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(list(L"Add", item).Result());
    }
    return list;
  }

  Late Definition(const wchar_t* text = L"Depth <Value Name=\"Depth\"/>") const {
    return LeaderNotes()(L"CreateDefinition", Leader({Point(1, 1, 6), TopIntent()}), text, Plane());
  }

  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
};
