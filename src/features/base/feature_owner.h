#pragma once

#include "features/base/part_feature_base.h"

class CCalvoraPvtFactory;
class IKxFeatureCreator;
class IKxFeatureService;
class KxObject;

// The feature that a child object belongs to: one of a part, seen directly or through an
// occurrence, or one of an assembly. Extents, definitions, placements and thread information ask
// it for what they need of the feature, so that they serve either owner alike. The library does
// not build the features of assemblies yet, so what such an owner would give answers that.
class KxFeatureOwner {
 public:
  explicit KxFeatureOwner(CKxPartFeatureBase& part) : object_(&part), part_(&part) {}
  // An owner that is a feature of an assembly.
  static KxFeatureOwner OfAssemblyFeature(KxObject& feature) { return KxFeatureOwner(feature); }

  bool IsPartFeature() const { return part_ != nullptr; }
  // The owner itself, to which a child counts its reference.
  KxObject& Object() const { return *object_; }
  // Only for an owner that is a part's feature.
  CKxPartFeatureBase& Part() const { return *part_; }

  CCalvoraPvtFactory& Factory() const { return *object_->Factory(); }
  // The occurrence through which a part's feature is seen; null otherwise.
  IKxComponentOccurrence* Occurrence() const { return part_ ? part_->Occurrence() : nullptr; }

  // Null once the feature is gone, and for an assembly's feature.
  RDxFeature* FeatureToRead() const { return part_ ? part_->GetInternalFeature() : nullptr; }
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
  explicit KxFeatureOwner(KxObject& assemblyFeature) : object_(&assemblyFeature) {}

  KxObject* object_;
  CKxPartFeatureBase* part_ = nullptr;
};
