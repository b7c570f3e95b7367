#pragma once

#include <vector>

#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"
#include "platform/com.h"

// Readers of an edge collection and of those inside it. They append what the result does not hold
// yet. A collection that holds itself gives E_INVALIDARG.

// E_FAIL for an item that is no edge.
HRESULT KxCollectEdgeEntities(IUnknown* collection, std::vector<MIxEDGE>& edges);

// Also tells whether all the items are seen through the same occurrences.
HRESULT KxCollectEdgePathedObjects(IUnknown* collection, std::vector<FBxPathedObject>& edges,
                                   bool& allOnOnePath);

// From one form of an edge list to the other, appending. E_FAIL for an object that is no edge.
void KxMakeEdgePathedObjects(const std::vector<MIxEDGE>& edges, const FBxPath& path,
                             std::vector<FBxPathedObject>& objects);
HRESULT KxGetMIxEdges(const std::vector<FBxPathedObject>& objects, std::vector<MIxEDGE>& edges);
