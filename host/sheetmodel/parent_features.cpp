/*
 * Registers the feature kinds, and lets a parent feature set a slot and collect the feature that
 * fills it in one step.
 */
#include "sheetmodel/parent_features.h"

RSE_DEFINE_OBJECT(MBxParentFeature);
RSE_DEFINE_OBJECT(MBxBaseFlangeFeature);
RSE_DEFINE_OBJECT(MBxFaceFeature);
RSE_DEFINE_OBJECT(MBxFlangeFeature);
RSE_DEFINE_OBJECT(MBxContourFlangeFeature);
RSE_DEFINE_OBJECT(MBxLoftedFlangeFeature);
RSE_DEFINE_OBJECT(MBxURBaseFeature);
RSE_DEFINE_OBJECT(MBxUnBendFeature);
RSE_DEFINE_OBJECT(MBxRefoldFeature);

void MBxParentFeature::Fill(Slot& slot, RDxFeature& feature) {
  slot.Set(&feature);
  Collect(feature);
}
