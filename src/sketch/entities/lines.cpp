/*
 * Adds lines, rectangles and polygons to a sketch from points that the client passes as objects.
 * The methods for lines and rectangles pick a member of the entity operations, pair each argument
 * with its parameter name and pass both to a private helper. The helper clears the result, has
 * BeginAddition supply the points, sketch and service, runs the operation and wraps what it made.
 * AddAsPolygon follows the same steps in its own body, because it also takes a side count and a
 * flag.
 */
#include "sketch/entities/lines.h"

#include "apikit/argument_refusal.h"

namespace {

constexpr LONG kFewestSides = 3;
constexpr LONG kMostSides = 120;

}  // namespace

HRESULT CKxSketchLines::AddByTwoPoints(IDispatch* start, IDispatch* end, SketchLine** result) {
  return AddLine(&Operations::AddLine, {start, L"start"}, {end, L"end"}, result);
}

HRESULT CKxSketchLines::AddByTwoPointsSecondKind(IDispatch* start, IDispatch* end,
                                                 SketchLine** result) {
  // Differs from AddByTwoPoints only in the operation, so both go through the same argument
  // handling.
  return AddLine(&Operations::AddConstructionLine, {start, L"start"}, {end, L"end"}, result);
}

HRESULT CKxSketchLines::AddAsTwoPointRectangle(IDispatch* corner, IDispatch* oppositeCorner,
                                               SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddTwoPointRectangle, {corner, L"corner"},
                      {oppositeCorner, L"oppositeCorner"}, result);
}

HRESULT CKxSketchLines::AddAsThreePointRectangle(IDispatch* first, IDispatch* second,
                                                 IDispatch* third,
                                                 SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddThreePointRectangle, {first, L"first"}, {second, L"second"},
                      {third, L"third"}, result);
}

HRESULT CKxSketchLines::AddAsTwoPointCenteredRectangle(IDispatch* center, IDispatch* corner,
                                                       SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddTwoPointCenteredRectangle, {center, L"center"},
                      {corner, L"corner"}, result);
}

HRESULT CKxSketchLines::AddAsThreePointCenteredRectangle(IDispatch* center, IDispatch* second,
                                                         IDispatch* third,
                                                         SketchEntitiesEnumerator** result) {
  return AddRectangle(&Operations::AddThreePointCenteredRectangle, {center, L"center"},
                      {second, L"second"}, {third, L"third"}, result);
}

HRESULT CKxSketchLines::AddAsPolygon(LONG sides, IDispatch* center, IDispatch* vertex,
                                     VARIANT_BOOL throughCorner,
                                     SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  // Both limits are allowed: 3 and 120 pass, while 2 and 121 are refused before the addition
  // begins. The text repeats the two constants, so it has to change with them.
  KX_REQUIRE(sides >= kFewestSides && sides <= kMostSides,
             KxRefuseArgument(E_INVALIDARG, L"sides", KxArgumentFault::kOutOfRange, L"3 to 120"));
  KxSketchAddition add;
  KX_TRY(BeginAddition({{center, L"center"}, {vertex, L"vertex"}}, add));

  // The points stand in the order in which they were listed above, so points[0] is the center and
  // points[1] the vertex. Swapping the list would swap their roles without a compile error.
  const KxPolygonInput polygon{sides, add.points[0].position, add.points[1].position,
                               throughCorner != VARIANT_FALSE};
  RDxNodes lines;
  KX_TRY(add.service->Entities().AddPolygon(*add.sketch, polygon, lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}

HRESULT CKxSketchLines::AddLine(LineOperation operation, KxSketchArgument start,
                                KxSketchArgument end, SketchLine** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({start, end}, add));

  RDxLine2* line = nullptr;
  // The parentheses around the member pointer are needed, since a call binds more tightly than the
  // .* operator.
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1], line));
  return WrapItem(line, result);
}

HRESULT CKxSketchLines::AddRectangle(TwoPointOperation operation, KxSketchArgument first,
                                     KxSketchArgument second, SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({first, second}, add));

  // The operation fills a list of nodes, so the client gets one enumerator over them instead of a
  // single wrapped line.
  RDxNodes lines;
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1], lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}

HRESULT CKxSketchLines::AddRectangle(ThreePointOperation operation, KxSketchArgument first,
                                     KxSketchArgument second, KxSketchArgument third,
                                     SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(BeginAddition({first, second, third}, add));

  RDxNodes lines;
  // The three points go on in the order of the public parameters; for the centered rectangle the
  // first is therefore the center.
  KX_TRY((add.service->Entities().*operation)(*add.sketch, add.points[0], add.points[1],
                                              add.points[2], lines));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(lines, result);
}
