#pragma once

#include "annomodel/annotations.h"
#include "annosvc/annotation_service.h"

// The helper that follows a face, an edge or a vertex through its id; null for another entity.
RDxNode* KxFollowEntity(RDxFragment& fragment, const MIxENTITY& entity);

// What an anchor depends on: the work or sketch geometry itself, or the id of the entity that a
// helper follows, then the point constraint on that helper that says where on it the anchor sits
// (on a face, at the anchor's own point on its surface). Empty for an entity that nothing follows.
RDxNodes KxAnchorDependencies(RDxFragment& fragment, const KxAnchorRecord& anchor);

// The same, refused when what the anchor names is gone or of another document than the
// fragment's, said of the argument that the record names.
HRESULT KxMakeAnchorDependencies(RDxFragment& fragment, const KxAnchorRecord& anchor,
                                 RDxNodes& dependencies);

// The annotation lets go of its anchors, which go with the ids, helpers and point constraints
// that only they use. Within the caller's transaction.
HRESULT KxDeleteAnchors(DUx3DAnnotation& annotation);
