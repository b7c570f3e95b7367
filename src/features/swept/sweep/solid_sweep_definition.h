#pragma once

#include <string_view>
#include <vector>

#include "core/automation.h"
#include "dsgmodel/body.h"
#include "features/swept/path/path_loops.h"
#include "features/swept/sweep/sweep_definition.h"
#include "idl/features/swept/sweep.h"

class CCalvoraPvtFactory;
class KxSweepOwner;
class CKxSweepFeatures;
struct KxSolidSweepInputs;

// The part's body that a client's object stands for. E_INVALIDARG for an object that stands for
// no body of the part; `unreadable` for one that cannot be followed back to the model. Each
// refusal names `argument`.
HRESULT KxReadSweptBody(CCalvoraPvtFactory* factory, IUnknown* object, HRESULT unreadable,
                        RDxBody*& body, std::wstring_view argument = L"SweptBody");

// What a solid sweep is made of, kept by the client until it is added.
class CKxTransientSolidSweepDefinition final : public KxAutomation<KxObject, SolidSweepDefinition> {
 public:
  CKxTransientSolidSweepDefinition(CKxSweepFeatures& owner, RDxBody& body, KxPathLoop path,
                                   LONG operation, bool flag);

  LONG TypeCode() const override { return kSolidSweepDefinitionObject; }

  KX_MEMBERS(SolidSweepDefinition);

  // What a solid sweep is to be made or remade of. E_FAIL once its body or path is gone;
  // E_INVALIDARG for a direction missing from the orientation that keeps one.
  HRESULT GetInputs(KxSolidSweepInputs& inputs) const;
  // The values that a feature's definition hands on to its copy.
  void SetCopiedValues(const KxTransientAngle& twist, IDispatch* axis, IDispatch* direction);

 private:
  HRESULT SetAngle(const VARIANT& value);

  RSeRef<RDxBody> body_;
  KxPathLoop path_;
  LONG operation_;
  LONG orientation_ = kNormalToPathSweepOrientation;
  std::vector<RSeRef<RDxBody>> bodies_;
  bool flag_;
  KxTransientAngle twist_;
  CComPtr<IDispatch> twistAxis_;
  CComPtr<IDispatch> direction_;
};

// The definition of a solid sweep of a part, read from and written to the feature.
class CKxSolidSweepDefinition final : public KxAutomation<KxObject, SolidSweepDefinition> {
 public:
  explicit CKxSolidSweepDefinition(KxSweepOwner& owner);

  LONG TypeCode() const override { return kSolidSweepDefinitionObject; }

  KX_MEMBERS(SolidSweepDefinition);

 private:
  KxSweepOwner& Owner() const;
  // E_FAIL unless the owner's sweep is there and is a solid sweep.
  HRESULT GetSweep(RDxFeature*& sweep) const;
  HRESULT GetEntity(RDxStateSlot<RDxNode> slot, IDispatch** result);
};
