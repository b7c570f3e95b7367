#pragma once

#include <vector>

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUx3daDatumFeature;
class RDxNode;
struct KxDatumReferenceFrameRecord;
struct KxToleranceFeatureRecord;
struct ModelDatumReferenceFrameDefinition;
struct ModelToleranceFeature;
struct ModelToleranceFeatureDefinition;

// What tolerance features and the frames of their datums ask of each other and of the document.
namespace Kx3daUtil {

// The datum feature of a client's tolerance feature: S_OK with null for null; E_FAIL for an
// object that is no tolerance feature of this library, one whose feature is gone, or one whose
// feature has no datum feature.
HRESULT GetDatumFeatureOfToleranceFeature(ModelToleranceFeature* feature,
                                          DUx3daDatumFeature*& datumFeature);
// The same test, as an HRESULT only.
HRESULT CheckToleranceFeatureHasDatum(ModelToleranceFeature* feature);

// What a definition of either kind says a frame is made of, read through its members: the
// datums' features (E_FAIL for one without), the modifiers as the host's codes and the
// coordinate system (E_FAIL for none). A member's error is returned; nothing is changed.
HRESULT ReadDatumReferenceFrameDefinition(ModelDatumReferenceFrameDefinition* definition,
                                          KxDatumReferenceFrameRecord& record);

// The same for a tolerance feature: its kind, unconverted, its faces (E_INVALIDARG for an item
// that is no face, E_FAIL for one that stands for nothing), then its annotations, datum and
// child features (E_FAIL for one that stands for nothing).
HRESULT ReadToleranceFeatureDefinition(ModelToleranceFeatureDefinition* definition,
                                       KxToleranceFeatureRecord& record);

// Deletes the objects, and what goes with them, as one transaction; E_FAIL for a document that
// cannot delete.
HRESULT DeleteObjectList(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& objects);

}  // namespace Kx3daUtil
