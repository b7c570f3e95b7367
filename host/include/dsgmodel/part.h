#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "basekit/guid.h"
#include "dsgmodel/component.h"
#include "objstore/object_list.h"
#include "platform/export.h"

class MIxENTITY;
class MIxShape;
class RDxBody;

// The model of a part document.
class KX_HOST_API RDxPart : public RDxComponent {
  RSE_OBJECT(RDxPart, RDxComponent);

  // In order of creation: those that sink surfaces, and all the others.
  std::vector<RDxFeature*> GetAllSimSurfSinkerFeatures() const { return GetFeatures(true); }
  std::vector<RDxFeature*> GetAllFeatures() const { return GetFeatures(false); }
  // Those made from one template, in order of creation, found without a copy of the others.
  std::vector<RDxFeature*> GetFeaturesOfTemplate(const UTxGUID& guid) const;
  // Whether the feature is among them, found without a copy of the list. A feature joins the list
  // when it is made and leaves it when it is deleted, so only a change of its own moves the answer.
  bool Lists(const RDxFeature& feature) const;

  // Those that are present, in order of creation.
  std::vector<RDxBody*> GetSolidBodies() const;
  // Every body it keeps, solid or not, present or not, in order of creation.
  const RSeObjectList<RDxBody>& GetStoredBodies() const { return bodies_; }
  // Whether there is one at all, found without asking about the others.
  bool HasSolidBody() const;

  // The first solid, present or not; null when there is none.
  RDxBody* GetStoredSolidBody() const;
  // The body of this part on which the entity lies, or null.
  RDxBody* GetBody(const MIxENTITY& entity) const;

  // Adds a solid that no feature builds, as one transaction. E_INVALIDARG without a shape.
  HRESULT AddSolid(const std::optional<MIxShape>& shape, RDxBody*& body);

 private:
  friend class RDxBody;
  friend class RDxFeature;

  std::vector<RDxFeature*> GetFeatures(bool sinkers) const;

  // A template's features as last found among the first `read` of the list, while its
  // `Reshapes` count stays `reshapes`. A feature's template is fixed when it is made.
  struct TemplateListing {
    std::size_t read = 0;
    std::uint64_t reshapes = 0;
    std::vector<RDxFeature*> features;
  };
  TemplateListing& ListingOf(const UTxGUID& guid) const;

  RSeObjectList<RDxBody> bodies_{this};
  RSeObjectList<RDxFeature> features_{this};
  // Not in the store: it is read again from the list whenever the list reshapes.
  mutable std::vector<std::pair<UTxGUID, TemplateListing>> listings_;
};
