#pragma once

#include "apikit/gone.h"
#include "core/automation.h"
#include "core/object_support.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "workfeatures/base/work_feature_base.h"
#include "workfeatures/definitions/kind.h"

// How a work feature is placed. Once the feature has let it go, it tells only its type.
class CKxWorkFeatureDefBase : public XObjectSupport {
 public:
  // `source` is the definition node or the constraint group that has the inputs, if there are any.
  CKxWorkFeatureDefBase(CKxWorkFeatureBase& owner, const KxDefinitionKind& kind, RDxNode* source);

  LONG TypeCode() const override { return kind_.objectType; }
  HRESULT GetObject(KxObjectHandle* result) override;
  const GUID* GetTypeGuid() override { return &PrimaryType(); }

  const KxDefinitionKind& Kind() const { return kind_; }
  bool Describes(const KxDefinitionKind& kind, const RDxNode* source) const;
  void Detach() { attached_ = false; }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  bool IsAttached() const { return attached_; }
  HRESULT GetOwner(REFIID iid, void** result) const;

  // These two give E_FAIL once detached, and while the node is gone.
  HRESULT GetSource(RDxNode*& source) const;

  template <class Node>
  HRESULT GetFeature(Node*& feature) const {
    KX_REQUIRE(attached_, KxFailGone());
    return OwnerAs<CKxWorkFeatureBase>().GetFeature(feature);
  }

 private:
  const KxDefinitionKind& kind_;
  const RSeRef<RDxNode> source_;
  bool attached_ = true;
};

// A definition with its interface, which picks the `Parent` that it declares.
template <class Base, class Interface>
class CKxWorkFeatureDef : public KxAutomation<Base, Interface> {
 public:
  using KxAutomation<Base, Interface>::KxAutomation;

  HRESULT get_Parent(WorkPlane** parent) { return this->GetOwner(KX_IID_AND_OUT(parent)); }
  HRESULT get_Parent(WorkAxis** parent) { return this->GetOwner(KX_IID_AND_OUT(parent)); }
  HRESULT get_Parent(WorkPoint** parent) { return this->GetOwner(KX_IID_AND_OUT(parent)); }
};
