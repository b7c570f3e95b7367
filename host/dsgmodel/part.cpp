#include "dsgmodel/part.h"

#include <cstring>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"

RSE_DEFINE_OBJECT(RDxPart);

std::vector<RDxBody*> RDxPart::GetSolidBodies() const {
  std::vector<RDxBody*> bodies = bodies_.Items();
  std::erase_if(bodies, [](const RDxBody* body) { return !body->IsSolid() || !body->IsPresent(); });
  return bodies;
}

bool RDxPart::HasSolidBody() const {
  for (const RDxBody* body : bodies_) {
    if (body->IsSolid() && body->IsPresent()) {
      return true;
    }
  }
  return false;
}

RDxBody* RDxPart::GetStoredSolidBody() const {
  for (RDxBody* body : bodies_) {
    if (body->IsSolid()) {
      return body;
    }
  }
  return nullptr;
}

RDxBody* RDxPart::GetBody(const MIxENTITY& entity) const {
  return entity && bodies_.Contains(entity.Body()) ? entity.Body() : nullptr;
}

HRESULT RDxPart::AddSolid(const std::optional<MIxShape>& shape, RDxBody*& body) {
  KX_REQUIRE(shape, E_INVALIDARG);
  return Transact(L"Add Solid", [&] { body = GetFragment()->Create<RDxBody>(shape); });
}

std::vector<RDxFeature*> RDxPart::GetFeaturesOfTemplate(const UTxGUID& guid) const {
  std::vector<RDxFeature*> features;
  for (RDxFeature* feature : features_) {
    // Compared in place, as `==` would compare them: a kind's list asks it of every feature.
    if (std::memcmp(&feature->GetTemplateGUID().GetGUID(), &guid.GetGUID(), sizeof(GUID)) == 0) {
      features.push_back(feature);
    }
  }
  return features;
}

std::vector<RDxFeature*> RDxPart::GetFeatures(bool sinkers) const {
  std::vector<RDxFeature*> features = features_.Items();
  std::erase_if(features, [&](const RDxFeature* feature) {
    return feature->GetTemplate().sinksSurfaces != sinkers;
  });
  return features;
}
