#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/collections.h"
#include "idl/features/surfaces/unwrap.h"
#include "platform/atl/com_ptr.h"

class CKxUnwrapFeature;
struct KxUnwrapRecord;

// The inputs of an unwrap held in memory, for a new unwrap or to be taken by one. The setters
// keep what they are given; the feature that takes the inputs judges them.
class CKxTransientUnwrapDefinition final : public KxAutomation<XObjectSupport, UnwrapDefinition> {
 public:
  CKxTransientUnwrapDefinition(KxObject& owner, IDispatch* faces);

  LONG TypeCode() const override { return kUnwrapDefinitionObject; }

  KX_MEMBERS(UnwrapDefinition);

  // All that it holds, as the host takes it: E_INVALIDARG without faces, E_FAIL for an item that
  // stands for nothing of a model.
  HRESULT ReadRecord(KxUnwrapRecord& record) const;

 private:
  bool firstOption_ = false;
  bool secondOption_ = false;
  LONG orientation_ = kUnwrapOrientation2;
  CComPtr<IDispatch> faces_;
  CComPtr<IDispatch> firstEdges_;
  CComPtr<IDispatch> secondEdges_;
  CComPtr<IDispatch> seamEdges_;
  CComPtr<IDispatch> vertex_;
};

// The inputs of an unwrap, read from it at each call. A setter takes every input anew, the one
// changed among them, so that the host is asked once, after all was read.
class CKxUnwrapDefinition final : public KxAutomation<XObjectSupport, UnwrapDefinition> {
 public:
  explicit CKxUnwrapDefinition(CKxUnwrapFeature& feature);

  LONG TypeCode() const override { return kUnwrapDefinitionObject; }

  KX_MEMBERS(UnwrapDefinition);

 private:
  CKxUnwrapFeature& Feature() const;
  // A new definition in memory with every input of the feature; the faces given, when given.
  HRESULT CopyToTransient(IDispatch* faces, bool facesGiven,
                          CComPtr<CKxTransientUnwrapDefinition>& copy);
  // Every input of the feature, one of them changed by `change`, goes to the feature.
  template <class Change>
  HRESULT Edit(Change&& change, IDispatch* faces = nullptr, bool facesGiven = false);
};
