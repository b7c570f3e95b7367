#pragma once

#include <vector>

#include "dsgmodel/topology.h"
#include "paramcore/node.h"

class RDxBody;
class RDxFragment;

// The A-side of a body: the side that counts as its face side, given by one of its faces, which
// it follows while the body changes.
class KX_HOST_API MBxASideConstraint : public RDxNode {
  RSE_OBJECT(MBxASideConstraint, RDxNode);

  MBxASideConstraint() = default;
  MBxASideConstraint(RDxFace& face, RDxBody& body);

  // Null once it is gone.
  RDxFace* GetFace() const { return face_.Get(); }
  RDxBody* GetBody() const { return body_.Get(); }
  // Whether its face still matches a face of its body.
  bool IsHealthy() const;
  LONG GetTypeCode() const override;

 private:
  RDxLink<RDxFace> face_{this};
  RDxLink<RDxBody> body_{this};
};

// The A-sides of the part of the fragment, in order of creation.
KX_HOST_API std::vector<MBxASideConstraint*> MBxGetASides(const RDxFragment& fragment);
// The A-side of the body, or null.
KX_HOST_API MBxASideConstraint* MBxGetASideOfBody(const RDxFragment& fragment, const RDxBody& body);
// The A-side whose face this is, or null.
KX_HOST_API MBxASideConstraint* MBxGetASideOfFace(const RDxFace& face);
