#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/component.h"
#include "objstore/object_list.h"
#include "platform/export.h"

class MIxENTITY;
class MIxShape;
class RDxBody;
class RDxFeature;

// The model of a part document.
class KX_HOST_API RDxPart : public RDxComponent {
  RSE_OBJECT(RDxPart, RDxComponent);

  // Both in order of creation; no feature is in both.
  std::vector<RDxFeature*> GetAllFeatures() const;
  std::vector<RDxFeature*> GetAllSimSurfSinkerFeatures() const;

  // Those that are present, in order of creation.
  std::vector<RDxBody*> GetSolidBodies() const;

  // The body of this part on which the entity lies, or null.
  RDxBody* GetBody(const MIxENTITY& entity) const;

  // Adds a solid that no feature builds, as one transaction. E_INVALIDARG without a shape.
  HRESULT AddSolid(const std::optional<MIxShape>& shape, RDxBody*& body);

 private:
  friend class RDxBody;

  RSeObjectList<RDxBody> bodies_{this};
};
