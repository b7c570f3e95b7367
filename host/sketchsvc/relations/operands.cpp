/*
 * Turns the entities a caller picked into the operands of a new constraint or dimension, in the
 * order given. An entity without geometry that can be named directly gets a helper object in the
 * sketch's fragment.
 */
#include "operands.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/block.h"

HRESULT KxUseOperands(RDxPlanarSketch& sketch, const std::vector<RDxIGeometry2>& entities,
                      RDxConstraint2::Operands& operands) {
  for (const RDxIGeometry2& entity : entities) {
    KX_REQUIRE(entity.GetPlanarSketch() == &sketch, E_INVALIDARG);
    const RDxSketchOccGeom& shown = entity.GetSketchOccGeom();
    RDxGeometry2* operand = shown.FindGeomOrInstGeom();
    if (!operand) {
      operand = sketch.GetFragment()->CreateHelper<RDxRigidSetInstanceGeom2>(sketch, shown);
    }
    // Compares the resolved operands and not the entities, so two entities that lead to the same
    // object also count as a repeat.
    KX_REQUIRE(std::ranges::count(operands, operand) == 0,
               KxFailBecause(E_INVALIDARG, L"the same entity is given twice"));
    operands.push_back(operand);
  }
  return S_OK;
}
