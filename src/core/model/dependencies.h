#pragma once

#include <functional>
#include <vector>

#include "objstore/ref.h"
#include "paramcore/node_set.h"

class RDxDerivedGeometryCopier;
class RDxReal;

// Walks of the dependency graph. They add to what their result holds; a null node is E_INVALIDARG.

// The nearest nodes that clients can see, on either side.
HRESULT KxCollectDependents(const RDxNode* node, RDxNodeSet& dependents);

// The dependents of a sketch for clients: what makes up the sketch depends on it in the graph, so
// it is walked through rather than listed.
HRESULT KxCollectSketchDependents(const RDxNode* sketch,
                                  const std::function<bool(const RDxNode&)>& isMember,
                                  std::vector<RSeFatTransactedRef>& dependents);
HRESULT KxGetWorkFeatureDependencies(const RDxNode* node, RDxNodeSet& dependencies);

// The parameters that a feature, or the features that it has collected, brought as their own.
// Dependencies that are in `visited` are passed over.
HRESULT KxCollectFeatureParameters(const RDxNode* feature, std::vector<RDxReal*>& parameters,
                                   RDxNodeSet& visited);

// What defines, in the document where it was first made, the work feature that `copy` is a copy
// of; for one without a definition, that work feature itself.
HRESULT KxGetCopiedSourceGeometry(const RDxDerivedGeometryCopier& copier, const RDxNode& copy,
                                  RDxNode*& source);

// The derived part or assembly that brought the one entity on which a qBind stands.
HRESULT KxGetqBindDependencies(const RDxNode* qBind, RDxNode*& component, bool& isPart);
