#pragma once

#include "features/base/part_feature_base.h"

class CCalvoraPvtFactory;
class IKxFeatureCreator;
class IKxFeatureService;
class KxObject;

// The feature that a child object belongs to: one of a part or one of an assembly, seen directly
// or through an occurrence. Extents, definitions, placements and thread information ask it for
// what they need of the feature, so that they serve either owner alike. Of an assembly's feature
// they read the primitive, whose states every participant shares.
class KxFeatureOwner {
 public:
  explicit KxFeatureOwner(CKxPartFeatureBase& part) : object_(&part), part_(&part) {}

  bool IsPartFeature() const { return !part_->IsAssemblyFeature(); }
  // The owner itself, to which a child counts its reference.
  KxObject& Object() const { return *object_; }
  CKxPartFeatureBase& Part() const { return *part_; }

  CCalvoraPvtFactory& Factory() const { return *object_->Factory(); }
  // The occurrence through which the feature is seen; null for none.
  IKxComponentOccurrence* Occurrence() const { return part_->Occurrence(); }

  // Null once the feature is gone.
  RDxFeature* FeatureToRead() const { return part_->GetInternalFeature(); }
  // The first lines of a member: E_FAIL once the feature is gone.
  HRESULT GetFeatureToRead(RDxFeature*& feature) const;
  HRESULT GetFeatureToEdit(RDxFeature*& feature) const;
  HRESULT GetFactory(CCalvoraPvtFactory*& factory) const;
  HRESULT GetFeatureService(IKxFeatureService*& service) const;
  // The first line of an edit through the feature creator of the owner's part.
  HRESULT BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const;
  // The first line of an edit through the feature service.
  HRESULT BeginEdit(RDxFeature*& feature, IKxFeatureService*& service) const;

  // The owner as a client sees it.
  HRESULT QueryFeature(REFIID iid, void** result) const;
  template <class Interface>
  HRESULT QueryFeature(Interface** result) const {
    return QueryFeature(IidOf<Interface>(), reinterpret_cast<void**>(result));
  }

 private:
  KxObject* object_;
  CKxPartFeatureBase* part_;
};
