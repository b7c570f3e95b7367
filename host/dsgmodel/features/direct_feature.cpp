/*
 * Defines the direct edit feature and its child attribute as objects, and gives the feature its
 * type code.
 */
#include "dsgmodel/features/direct_feature.h"

#include "idl/features/direct/direct_edit.h"

RSE_DEFINE_OBJECT(RDxDirectFeature);
RSE_DEFINE_OBJECT(RDxDirectFeatureChildAttr);

LONG RDxDirectFeature::GetTypeCode() const {
  return kDirectEditFeatureObject;
}
