#pragma once

#include <span>

#include "modelquery/entity.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class FBxPathedObject;
class RDxBrepId;
class RDxFeature;
class RDxNode;
class RDxVertexPointId;

// Finding again, by its stored name, the face, edge or vertex that something was built on. Of
// several matches the first counts. A context may be null.

// Each gives E_FAIL when the name matches nothing.
HRESULT KxGetVertexObjectByName(const RDxVertexPointId* id, const CCalvoraPvtFactory& factory,
                                IUnknown* context, IDispatch** result);
HRESULT KxGetEdgePathedObjectByName(const RDxBrepId* id, IUnknown* context, FBxPathedObject& edge);
HRESULT KxGetFacePathedObjectByName(const RDxBrepId* id, IUnknown* context, FBxPathedObject& face);

// On the first of the bodies that has it. The type code is that of a face, an edge or a vertex.
HRESULT KxMatchEntityByName(std::span<RDxBody* const> bodies, const NMxName& name, LONG typeCode,
                            MIxENTITY& entity);

// The face that a helper surface follows. S_FALSE for a node that depends on nothing.
HRESULT KxMatchFaceSurfaceByName(const RDxNode* surface, MIxFACE& face);

// A straight edge or a vertex that the node stands on, however indirectly; else S_FALSE.
HRESULT KxMatchEdgeOrVertexByName(const RDxNode* node, MIxENTITY& entity);

// The feature inside `outer` that made a face which is tagged as `outer`'s, or null.
RDxFeature* KxGetFeatureOfEntityTag(const MIxFACE& face, const RDxNode& outer);
