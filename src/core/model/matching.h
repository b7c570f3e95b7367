#pragma once

#include <span>

#include "apikit/early_return.h"
#include "modelquery/entity.h"
#include "objstore/object.h"
#include "paramcore/node.h"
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

// The automation object of the face, edge or vertex that `id` names, found again on its body by
// the stored name, as `context` sees it; E_FAIL when the name matches nothing.
HRESULT KxGetEntityObjectByName(const RDxBrepId* id, const CCalvoraPvtFactory& factory,
                                IUnknown* context, IDispatch** result);

// The same for the first of the node's own ids of these kinds whose name still matches: S_FALSE
// for a node that depends on nothing, E_FAIL when no such id matches.
template <class... Ids>
HRESULT KxGetDependencyObjectByName(const RDxNode* node, const CCalvoraPvtFactory& factory,
                                    IUnknown* context, IDispatch** result);

// On the first of the bodies that has it. The type code is that of a face, an edge or a vertex.
HRESULT KxMatchEntityByName(std::span<RDxBody* const> bodies, const NMxName& name, LONG typeCode,
                            MIxENTITY& entity);

// The face that a helper surface follows. S_FALSE for a node that depends on nothing.
HRESULT KxMatchFaceSurfaceByName(const RDxNode* surface, MIxFACE& face);

// A straight edge or a vertex that the node stands on, however indirectly; else S_FALSE.
HRESULT KxMatchEdgeOrVertexByName(const RDxNode* node, MIxENTITY& entity);

// The feature inside `outer` that made a face which is tagged as `outer`'s, or null.
RDxFeature* KxGetFeatureOfEntityTag(const MIxFACE& face, const RDxNode& outer);

HRESULT KxGetFirstMatchingObject(const RDxNode& node, bool (*isKind)(const RSeIDed*),
                                 const CCalvoraPvtFactory& factory, IUnknown* context,
                                 IDispatch** result);

template <class... Ids>
HRESULT KxGetDependencyObjectByName(const RDxNode* node, const CCalvoraPvtFactory& factory,
                                    IUnknown* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node, E_INVALIDARG);
  return KxGetFirstMatchingObject(*node, &KxIsA<Ids...>, factory, context, result);
}
