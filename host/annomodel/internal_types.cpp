/*
 * Gives an annotation its internal type number: a thread note is told by its class, the others by
 * looking up their type code in a fixed table.
 */
#include "annomodel/internal_types.h"

#include <algorithm>

#include "annomodel/annotations.h"
#include "idl/annotations/codes.h"

namespace {

struct TypeRow {
  LONG objectType;
  LONG internal;
};

constexpr TypeRow kTypes[] = {
    {kLinearModelDimensionObject, 1},     {kAngularModelDimensionObject, 2},
    {kDiameterModelDimensionObject, 3},   {kRadiusModelDimensionObject, 4},
    {kModelFeatureControlFrameObject, 5}, {kModelSurfaceTextureSymbolObject, 6},
    {kModelDatumIdentifierObject, 8},     {kModelLeaderNoteObject, 9},
    {kModelHoleThreadNoteObject, 10},     {kModelDatumTargetObject, 17},
};

}  // namespace

LONG DUx3daInternalTypeOf(const DUx3DAnnotation& annotation) {
  // Tested before the table, so a thread note gets 15 whatever type code it reports.
  if (KxMetaCast<DUx3daThreadNote>(&annotation)) {
    return 15;
  }
  const LONG type = annotation.GetTypeCode();
  const auto* row = std::ranges::find(kTypes, type, &TypeRow::objectType);
  // A code that has no row gives 0, a number that no row uses.
  return row == std::end(kTypes) ? 0 : row->internal;
}
