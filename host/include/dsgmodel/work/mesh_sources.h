#pragma once

#include "dsgmodel/mesh.h"
#include "dsgmodel/work/definition.h"

// Definitions that follow what was picked on a mesh body, by closed forms of its facets.

// The plane of the picked facets, which must lie in one.
class KX_HOST_API RDxMeshFacetPlane : public RDxDefinedBy<RDxPlaneConstraint, RDxMeshBody> {
  RSE_OBJECT(RDxMeshFacetPlane, RDxPlaneConstraint);

  RDxMeshFacetPlane(RDxMeshBody* body, RDxMeshSelection selection)
      : RDxDefinedBy(body), selection_(std::move(selection)) {}

 private:
  Solution Solve() const override { return Input<0>()->FacetPlane(selection_.triangles); }

  const RDxMeshSelection selection_;
};

// The line of the facet edge nearest the pick.
class KX_HOST_API RDxMeshFacetEdgeLine : public RDxDefinedBy<RDxLineConstraint, RDxMeshBody> {
  RSE_OBJECT(RDxMeshFacetEdgeLine, RDxLineConstraint);

  RDxMeshFacetEdgeLine(RDxMeshBody* body, RDxMeshSelection selection)
      : RDxDefinedBy(body), selection_(std::move(selection)) {}

 private:
  Solution Solve() const override;

  const RDxMeshSelection selection_;
};

// The facet corner nearest the pick.
class KX_HOST_API RDxMeshFacetCorner : public RDxDefinedBy<RDxPointConstraint, RDxMeshBody> {
  RSE_OBJECT(RDxMeshFacetCorner, RDxPointConstraint);

  RDxMeshFacetCorner(RDxMeshBody* body, RDxMeshSelection selection)
      : RDxDefinedBy(body), selection_(std::move(selection)) {}

 private:
  Solution Solve() const override {
    return Input<0>()->NearestFacetCorner(selection_.triangles, selection_.point);
  }

  const RDxMeshSelection selection_;
};
