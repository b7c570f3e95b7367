#pragma once

#include "dsgmodel/geometry3.h"

// Whether nothing but the end-of-features marker stands before the feature.
bool KxHasNoInputs(const RDxGeometry3& feature);

// How a plane, an axis or a point of a part is placed. E_FAIL for a way that has no code.
HRESULT KxGetDefinitionType(const RDxGeometry3& feature, LONG& type);

// What the definition object of a work feature describes.
struct KxDefinitionChoice {
  LONG type = 0;
  // The definition node or the constraint group, if there is one.
  RDxNode* source = nullptr;
};

// The first dependency of a known kind decides, or else the constraint group. E_INVALIDARG when
// there is neither; E_FAIL for a group that has no code.
HRESULT KxChooseDefinition(const RDxGeometry3& feature, KxDefinitionChoice& choice);
