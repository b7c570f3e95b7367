#pragma once

#include <string>

#include "sketch/conics/arc.h"
#include "sketch/entities/collection.h"

// The circular arcs of a sketch.
class CKxSketchArcs final : public KxEntityCollection<SketchArcs, CKxSketchArc, kSketchArcsObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT AddByCenterStartEndPoint(IDispatch* center, IDispatch* start, IDispatch* end,
                                   VARIANT_BOOL counterClockwise, SketchArc** result) override;
  HRESULT AddByCenterStartSweepAngle(IDispatch* center, double radius, double startAngle,
                                     double sweepAngle, SketchArc** result) override;
  HRESULT AddByThreePoints(IDispatch* first, IDispatch* second, IDispatch* third,
                           SketchArc** result) override;
  HRESULT AddByFillet(IDispatch* first, IDispatch* second, VARIANT radius, IDispatch* pointOnFirst,
                      IDispatch* pointOnSecond, SketchArc** result) override;

 private:
  // The points are the centre, the start and the end.
  HRESULT AddAroundCenter(const KxSketchAddition& add, bool counterClockwise, SketchArc** result);

  // A text stays as it is; a number is written in the document's unit.
  HRESULT LengthVariantToText(const VARIANT& value, std::wstring& text);
};
