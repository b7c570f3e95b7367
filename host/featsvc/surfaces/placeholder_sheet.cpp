/*
 * Takes a body's shape, marks it as a placeholder and makes a body that is not solid from it in
 * the given fragment.
 */
#include "featsvc/surfaces/placeholder_sheet.h"

#include <optional>

#include "dsgmodel/feature.h"

MIxShape KxPlaceholderShapeOf(const RDxBody& from) {
  const MIxShape* shape = from.GetShape();
  MIxShape sheet = shape ? *shape : MIxShape();
  sheet.MarkPlaceholder();
  return sheet;
}

RDxBody* KxMakePlaceholderSheet(RDxFragment& fragment, const RDxBody& from) {
  return fragment.Create<RDxBody>(KxPlaceholderShapeOf(from), /*solid=*/false);
}
