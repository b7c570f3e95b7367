/*
 * Gives feature dimensions their type code and collects those attached to an object.
 */
#include "annomodel/feature_dimension.h"

#include "idl/features/codes.h"

RSE_DEFINE_OBJECT(UCxFeatureDimensionStateAttr);

LONG UCxFeatureDimensionStateAttr::GetTypeCode() const {
  return kFeatureDimensionObject;
}

UCxFeatureDimensions UCxFeatureDimensionsOf(const RDxObject& feature) {
  UCxFeatureDimensions dimensions;
  // The search resumes at the attribute after the last match; resuming at the match itself would
  // find it again.
  for (auto* dimension = KxFindAttribute<UCxFeatureDimensionStateAttr>(&feature); dimension;
       dimension = KxFindAttributeFrom<UCxFeatureDimensionStateAttr>(dimension->next())) {
    dimensions.push_back(dimension);
  }
  return dimensions;
}
