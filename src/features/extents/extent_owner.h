#pragma once

#include "features/base/feature_owner.h"

class IKxExtentOperations;

// The forms in which a feature keeps its extent, by its template. One row of the table in
// extent_owner.cpp per template that has an extent.
enum class KxExtentTemplate { kNone, kExtrusion, kRevolution, kHole, kCut };

// The feature that an extent belongs to, with what an extent asks of it besides.
class KxExtentOwner : public KxFeatureOwner {
 public:
  using KxFeatureOwner::KxFeatureOwner;
  explicit KxExtentOwner(const KxFeatureOwner& owner) : KxFeatureOwner(owner) {}

  HRESULT GetFeature(RDxFeature*& feature, KxExtentTemplate& form) const;
  using KxFeatureOwner::BeginEdit;
  // The first line of an edit through the extent operations.
  HRESULT BeginEdit(RDxFeature*& feature, IKxExtentOperations*& operations) const;

  // What the feature's own member for it answers.
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const { return Part().GetExtentType(kind); }
  HRESULT QueryParent(PartFeature** result) const { return QueryFeature(result); }
};

KxExtentTemplate KxGetExtentTemplate(const RDxFeature& feature);

// The answer of a member for a feature that keeps no extent, or none that the member reads.
HRESULT KxAwaitExtentTemplate(KxExtentTemplate form);
