#include "sketch/entities/lines.h"

namespace {

constexpr LONG kFewestSides = 3;
constexpr LONG kMostSides = 120;

}  // namespace

HRESULT CKxSketchLines::AddByTwoPoints(IDispatch* start, IDispatch* end, SketchLine** result) {
  return AddLine(&Operations::AddLine, start, end, result);
}

HRESULT CKxSketchLines::AddByTwoPointsSecondKind(IDispatch* start, IDispatch* end,
                                                 SketchLine** result) {
  return AddLine(&Operations::AddConstructionLine, start, end, result);
}

HRESULT CKxSketchLines::AddAsTwoPointRectangle(IDispatch* corner, IDispatch* oppositeCorner,
                                               SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddTwoPointRectangle, corner, oppositeCorner, result);
}

HRESULT CKxSketchLines::AddAsThreePointRectangle(IDispatch* first, IDispatch* second,
                                                 IDispatch* third,
                                                 SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddThreePointRectangle, first, second, third, result);
}

HRESULT CKxSketchLines::AddAsTwoPointCenteredRectangle(IDispatch* center, IDispatch* corner,
                                                       SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddTwoPointCenteredRectangle, center, corner, result);
}

HRESULT CKxSketchLines::AddAsThreePointCenteredRectangle(IDispatch* center, IDispatch* second,
                                                         IDispatch* third,
                                                         SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddThreePointCenteredRectangle, center, second, third, result);
}

HRESULT CKxSketchLines::AddAsPolygon(LONG sides, IDispatch* center, IDispatch* vertex,
                                     VARIANT_BOOL throughCorner,
                                     SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(sides >= kFewestSides && sides <= kMostSides, E_INVALIDARG);
  KxSketchAddition add;
  KX_TRY(BeginAddition({center, vertex}, add));

  const KxPolygonInput polygon{sides, add.points[0].position, add.points[1].position,
                               throughCorner != VARIANT_FALSE};
  RDxNodes lines;
  KX_TRY(add.service->Entities().AddPolygon(*add.sketch, polygon, lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}

HRESULT CKxSketchLines::AddLine(LineOperation operation, IDispatch* start, IDispatch* end,
                                SketchLine** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({start, end}, add));

  RDxLine2* line = nullptr;
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1], line));
  return WrapItem(line, result);
}

HRESULT CKxSketchLines::AddRectangle(TwoPointOperation operation, IDispatch* first,
                                     IDispatch* second, SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({first, second}, add));

  RDxNodes lines;
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1], lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}

HRESULT CKxSketchLines::AddRectangle(ThreePointOperation operation, IDispatch* first,
                                     IDispatch* second, IDispatch* third,
                                     SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({first, second, third}, add));

  RDxNodes lines;
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1],
                                              add.points[2], lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}
