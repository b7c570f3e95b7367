/*
 * Ties a face to a body in a constraint node and finds that node again from either end. Both
 * lookups search the list from MBxGetASides, which leaves out deleted nodes and those with an end
 * missing.
 */
#include "sheetmodel/aside.h"

#include "dsgmodel/body.h"
#include "modelquery/entity.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(MBxASideConstraint);

MBxASideConstraint::MBxASideConstraint(RDxFace& face, RDxBody& body)
    : face_(this, &face), body_(this, &body) {}

bool MBxASideConstraint::IsHealthy() const {
  const RDxFace* face = GetFace();
  const RDxBody* body = GetBody();
  if (!face || !body) {
    return false;
  }
  // One entity of the face on the body is enough; a face without entities, or with all of them on
  // other bodies, is unhealthy.
  for (const MIxENTITY& entity : face->GetEntities()) {
    if (entity.Body() == body) {
      return true;
    }
  }
  return false;
}

LONG MBxASideConstraint::GetTypeCode() const {
  return 0x9007600;
}

std::vector<MBxASideConstraint*> MBxGetASides(const RDxFragment& fragment) {
  std::vector<MBxASideConstraint*> sides;
  for (MBxASideConstraint* side : fragment.GetNodes().Items<MBxASideConstraint>()) {
    // Health is not tested here, so a listed side may still fail IsHealthy.
    if (!side->IsDeleted() && side->GetFace() && side->GetBody()) {
      sides.push_back(side);
    }
  }
  return sides;
}

MBxASideConstraint* MBxGetASideOfBody(const RDxFragment& fragment, const RDxBody& body) {
  for (MBxASideConstraint* side : MBxGetASides(fragment)) {
    if (side->GetBody() == &body) {
      return side;
    }
  }
  return nullptr;
}

MBxASideConstraint* MBxGetASideOfFace(const RDxFace& face) {
  const RDxFragment* fragment = face.GetFragment();
  if (!fragment || face.IsDeleted()) {
    return nullptr;
  }
  for (MBxASideConstraint* side : MBxGetASides(*fragment)) {
    if (side->GetFace() == &face) {
      return side;
    }
  }
  return nullptr;
}
