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
  TemplateListing& listing = ListingOf(guid);
  // Features only ever joined the end of the list while its count stays, and none of those read
  // changed its template since, so only those that joined since are read.
  if (listing.reshapes != features_.Reshapes()) {
    listing = {0, features_.Reshapes(), {}};
  }
  // Those that joined are gathered apart and then kept at once: a listing that ran out of memory
  // halfway would read those found before once more the next time.
  std::vector<RDxFeature*> joined;
  for (auto feature = RSeObjectList<RDxFeature>::Iterator(&features_, listing.read);
       feature != features_.end(); ++feature) {
    // Compared in place, as `==` would compare them: a kind's list asks it of every feature.
    if (std::memcmp(&(*feature)->GetTemplateGUID().GetGUID(), &guid.GetGUID(), sizeof(GUID)) == 0) {
      joined.push_back(*feature);
    }
  }
  listing.features.insert(listing.features.end(), joined.begin(), joined.end());
  listing.read = features_.size();
  return listing.features;
}

bool RDxPart::Lists(const RDxFeature& feature) const {
  return features_.Contains(&feature);
}

RDxPart::TemplateListing& RDxPart::ListingOf(const UTxGUID& guid) const {
  for (auto& [listed, listing] : listings_) {
    if (listed == guid) {
      return listing;
    }
  }
  return listings_.emplace_back(guid, TemplateListing{}).second;
}

std::vector<RDxFeature*> RDxPart::GetFeatures(bool sinkers) const {
  std::vector<RDxFeature*> features = features_.Items();
  std::erase_if(features, [&](const RDxFeature* feature) {
    return feature->GetTemplate().sinksSurfaces != sinkers;
  });
  return features;
}
