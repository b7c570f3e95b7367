/*
 * Tells how a base feature affects a body's shape, and passes an edit mode on to it.
 */
#include "dsgmodel/features/patterns/base/base_feature.h"

RSE_DEFINE_OBJECT(RDxAssociativeFeatureAttr);
RSE_DEFINE_OBJECT(RDxBaseFeature);

RDxShapeAfter RDxBaseFeature::GetShapeAfter(const RDxBody&, const MIxShape&) const {
  // Without edited faces the shape stays as it was; with some, the result is not worked out here.
  const RDxFaceSet* edited = GetState(kEditedFaces);
  return edited && !edited->GetFaces().empty() ? RDxShapeAfter::Unknown()
                                               : RDxShapeAfter::Unchanged();
}

void RDxBaseFeatUtil::SetRMMMode(const RDxFeature& feature, bool first, bool second) {
  if (const auto* base = KxMetaCast<RDxBaseFeature>(&feature)) {
    base->SetEditMode({first, second});
  }
}
