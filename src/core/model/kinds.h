#pragma once

#include <cstring>

#include "basekit/guid.h"
#include "platform/com.h"

class RDxBrowserCollector;
class RDxFeature;
class RDxGeometry3;
class RDxNode;
class RDxScalar;
class RSeIDed;
class RSeMetaType;

// What kind of thing a model object is. A test of a null object is false.

bool KxIsLeaderNodeRef(const RSeIDed* object);
bool KxIsConeTorusOrVectorMeta(const RSeMetaType& meta);

// Exactly one of the kinds of annotation that have an automation class, not a kind derived from it.
bool KxIsSupported3DAnnotation(const RSeIDed* object);

// Any scalar but those that a feature or a dimension brings as its own.
bool KxIsInternalUserOrLinkedParameter(const RDxScalar& scalar);

// Geometry that is given, not defined: of the origin, of a coordinate system or of an underlay.
bool KxIsBaseOrDwgGeometry(const RDxGeometry3& geometry);

// S_OK for a feature that collections list; S_FALSE for one that starts a body from a given shape;
// E_FAIL for one that is a part of another.
HRESULT KxClassifyBaseFeature(const RDxNode* node);
// The same, of a feature (or null) whose browser parent is read already.
HRESULT KxClassifyFeatureUnder(const RDxBrowserCollector* parent, const RDxFeature* feature);

// As `==`, but compared in place: a kind's list asks it of every feature of the part.
inline bool KxIsSameGuid(const UTxGUID& first, const UTxGUID& second) {
  return std::memcmp(&first.GetGUID(), &second.GetGUID(), sizeof(GUID)) == 0;
}

// Whether derived parts are offered the node. E_FAIL in a document that exports nothing.
HRESULT KxTestWithExportService(const RDxNode* node, bool& exported);
