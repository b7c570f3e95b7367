/*
 * Declares the collection through which a client adds lines, rectangles and polygons to a sketch.
 * The public methods differ mainly in the operation they choose; private helpers, typed by
 * pointers to members of the operations interface, do the shared work. Those pointer types are
 * taken from one named operation each, so an operation passed to a helper must match that
 * signature exactly.
 */
#pragma once

#include "sketch/entities/collection.h"
#include "sketch/entities/line.h"
#include "sketchsvc/entity_operations.h"

// The lines of a sketch. It also keeps the spline handles, which it does not list.
class CKxSketchLines final
    : public KxEntityCollection<SketchLines, CKxSketchLine, kSketchLinesObject> {
 public:
  using KxEntityCollection::KxEntityCollection;

  HRESULT AddByTwoPoints(IDispatch* start, IDispatch* end, SketchLine** result) override;
  HRESULT AddByTwoPointsSecondKind(IDispatch* start, IDispatch* end, SketchLine** result) override;
  HRESULT AddAsTwoPointRectangle(IDispatch* corner, IDispatch* oppositeCorner,
                                 SketchEntitiesEnumerator** result) override;
  HRESULT AddAsThreePointRectangle(IDispatch* first, IDispatch* second, IDispatch* third,
                                   SketchEntitiesEnumerator** result) override;
  HRESULT AddAsTwoPointCenteredRectangle(IDispatch* center, IDispatch* corner,
                                         SketchEntitiesEnumerator** result) override;
  HRESULT AddAsThreePointCenteredRectangle(IDispatch* center, IDispatch* second, IDispatch* third,
                                           SketchEntitiesEnumerator** result) override;
  // Takes 3 to 120 sides, and gives null as the result for a count outside that range.
  HRESULT AddAsPolygon(LONG sides, IDispatch* center, IDispatch* vertex, VARIANT_BOOL throughCorner,
                       SketchEntitiesEnumerator** result) override;

 private:
  using Operations = IKxSketchEntityOperations;
  using LineOperation = decltype(&Operations::AddLine);
  using TwoPointOperation = decltype(&Operations::AddTwoPointRectangle);
  using ThreePointOperation = decltype(&Operations::AddThreePointRectangle);

  HRESULT AddLine(LineOperation operation, KxSketchArgument start, KxSketchArgument end,
                  SketchLine** result);
  // The two overloads are told apart by the operation's type and the number of arguments, so an
  // operation for two points cannot be paired with three.
  HRESULT AddRectangle(TwoPointOperation operation, KxSketchArgument first, KxSketchArgument second,
                       SketchEntitiesEnumerator** result);
  HRESULT AddRectangle(ThreePointOperation operation, KxSketchArgument first,
                       KxSketchArgument second, KxSketchArgument third,
                       SketchEntitiesEnumerator** result);
};
