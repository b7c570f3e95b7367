#pragma once

#include "apikit/occurrence.h"
#include "idl/assembly/patterns.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/points.h"
#include "support/solids.h"

// A centimetre assembly with one placement of a block 1 by 1 by 2 cm, the bolt, at (4, 0, 0).
// At 1 g a cubic centimetre each placement weighs 2 g.
class PatternFixture : public HostTest {
 protected:
  PatternFixture();

  Late Document() const { return Late(assembly_.Script()); }
  Late Patterns() const { return Document()(L"OccurrencePatterns"); }
  Late ZAxis() const { return Document()(L"WorkAxes")(L"Item", L"Z Axis"); }
  Late XAxis() const { return Document()(L"WorkAxes")(L"Item", L"X Axis"); }
  Late YAxis() const { return Document()(L"WorkAxes")(L"Item", L"Y Axis"); }
  double Mass() const { return Document()(L"MassProperties")(L"Mass").Number(); }
  Late Components() const;

  // Where the first occurrence of the element takes a point of its part.
  static ZmGePoint3d PlaceOf(const Late& element, const ZmGePoint3d& point = {});

  Late AddCircular(LONG count, const wchar_t* angle) const;

  const TestDocument part_ = NewPart();
  RDxBody* const block_ = AddBlock(part_, 1, 1, 2);
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> bolt_ = assembly_.Place(part_, 4, 0, 0);
};
