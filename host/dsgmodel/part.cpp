#include "dsgmodel/part.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxPart);

std::vector<RDxFeature*> RDxPart::GetAllFeatures() const {
  std::vector<RDxFeature*> features = GetFragment()->GetNodes().Items<RDxFeature>();
  std::erase_if(features, [](const RDxFeature* feature) { return feature->IsSimSurfSinker(); });
  return features;
}

std::vector<RDxFeature*> RDxPart::GetAllSimSurfSinkerFeatures() const {
  std::vector<RDxFeature*> features = GetFragment()->GetNodes().Items<RDxFeature>();
  std::erase_if(features, [](const RDxFeature* feature) { return !feature->IsSimSurfSinker(); });
  return features;
}

std::vector<RDxBody*> RDxPart::GetSolidBodies() const {
  std::vector<RDxBody*> bodies = bodies_.Items();
  std::erase_if(bodies, [](const RDxBody* body) { return !body->IsSolid() || !body->IsPresent(); });
  return bodies;
}

RDxBody* RDxPart::GetBody(const MIxENTITY& entity) const {
  return entity && bodies_.Contains(entity.Body()) ? entity.Body() : nullptr;
}

HRESULT RDxPart::AddSolid(const std::optional<MIxShape>& shape, RDxBody*& body) {
  KX_REQUIRE(shape, E_INVALIDARG);
  return Transact(L"Add Solid", [&] { body = GetFragment()->Create<RDxBody>(shape); });
}
