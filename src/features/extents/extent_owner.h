#pragma once

#include "features/base/part_feature_base.h"

class IKxExtentOperations;

// The forms in which a feature keeps its extent, by its template. One row of the table in
// extent_owner.cpp per template that has an extent.
enum class KxExtentTemplate { kNone, kExtrusion, kRevolution, kHole, kCut };

// The feature that an extent, a definition or a dimension belongs to. Each asks it for what it
// needs of the feature, so that they serve any kind of feature alike.
class KxFeatureOwner {
 public:
  explicit KxFeatureOwner(CKxPartFeatureBase& part) : part_(part) {}

  CKxPartFeatureBase& Part() const { return part_; }
  CCalvoraPvtFactory& Factory() const { return *part_.Factory(); }
  IKxComponentOccurrence* Occurrence() const { return part_.Occurrence(); }

  // Null once the feature is gone.
  RDxFeature* FeatureToRead() const { return part_.GetInternalFeature(); }
  HRESULT GetFeature(RDxFeature*& feature, KxExtentTemplate& form) const;
  // The first line of an edit through the extent operations.
  HRESULT BeginEdit(RDxFeature*& feature, IKxExtentOperations*& operations) const;

  // What the feature's own member for it answers.
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const { return part_.GetExtentType(kind); }
  HRESULT QueryParent(PartFeature** result) const;

 private:
  CKxPartFeatureBase& part_;
};

KxExtentTemplate KxGetExtentTemplate(const RDxFeature& feature);

// The answer of a member for a form that the library does not build yet, or E_FAIL for a feature
// that keeps no extent.
HRESULT KxAwaitExtentTemplate(KxExtentTemplate form);
