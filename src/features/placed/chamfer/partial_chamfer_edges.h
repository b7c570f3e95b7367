#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/arguments/edges.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "featsvc/placed/chamfer_operations.h"
#include "idl/features/placed/chamfer.h"
#include "modelquery/entity.h"

class KxChamferDefinitionBase;
class CKxPartialChamferEdges;
class CKxTransientPartialChamferEdges;

// The modeler edges of an Edge or an EdgeCollection, with the run that continues the first one
// smoothly when `extend` holds. E_FAIL for anything else.
HRESULT KxCollectChamferEdges(IUnknown* input, bool extend, std::vector<MIxEDGE>& edges);

// The edges of a client's edge collection as their objects show them, all seen through one
// occurrence when `onOnePath` holds. E_INVALIDARG, naming `argument`, for none, or for a
// collection of anything else.
HRESULT KxReadChamferEdgeObjects(IUnknown* edges, bool onOnePath, std::wstring_view argument,
                                 std::vector<FBxPathedObject>& objects);

// One of the three lengths of a stretch: an expression, or a value alone where the text is empty.
struct KxStopLength {
  std::wstring text;
  double value = 0;
};

// A stretch of a chamfer not yet made, held in memory. Once its collection is gone it has no
// owner, and what needs one fails.
class CKxTransientPartialChamferEdge final
    : public KxAutomation<XObjectSupport, PartialChamferEdge> {
 public:
  CKxTransientPartialChamferEdge(CKxTransientPartialChamferEdges& owner, IDispatch* edges);

  LONG TypeCode() const override { return kPartialChamferEdgeObject; }

  KX_MEMBERS(PartialChamferEdge);

  IDispatch* EdgeInput() const { return edges_; }
  const std::array<KxStopLength, 3>& Lengths() const { return lengths_; }
  // The collection lets go of its edges as it goes.
  void LeaveOwner() { owner_ = nullptr; }

  // Gives the length its value, and the length that the mode derives what remains of the chain.
  HRESULT Place(std::size_t index, const KxStopLength& length);
  HRESULT Derive(std::size_t index);

 private:
  HRESULT GetLength(std::size_t index, VARIANT* length);
  HRESULT SetLength(std::size_t index, VARIANT length);
  // The length of the whole chain, as the definition takes it.
  HRESULT GetChainLength(double& length) const;
  // What a member answers once Delete took the edge from its list.
  HRESULT FailRemoved() const;

  CKxTransientPartialChamferEdges* owner_;
  CComPtr<IDispatch> edges_;
  std::array<KxStopLength, 3> lengths_;
};

// The stretches of a chamfer not yet made, which a definition hands out to be given back to it.
class CKxTransientPartialChamferEdges final
    : public KxAutomation<XObjectSupport, PartialChamferEdges> {
 public:
  explicit CKxTransientPartialChamferEdges(KxChamferDefinitionBase& definition);
  ~CKxTransientPartialChamferEdges() override;

  LONG TypeCode() const override { return kPartialChamferEdgesObject; }

  KX_MEMBERS(PartialChamferEdges);

  KxChamferDefinitionBase& Definition() const;
  LONG Mode() const { return mode_; }
  const std::vector<CComPtr<CKxTransientPartialChamferEdge>>& Entries() const { return edges_; }
  void Remove(const CKxTransientPartialChamferEdge& edge);

 private:
  std::vector<CComPtr<CKxTransientPartialChamferEdge>> edges_;
  LONG mode_ = kDerivedLastLength;
};

// A length of a stretch in the document's length unit, as a client would type it.
HRESULT KxFormatLengthForDisplay(KxChamferDefinitionBase& definition, double length,
                                 std::wstring& text);

// The stretches of a collection yet to be given, as the host takes them: each with its chain,
// taken smoothly as the definition says, its three lengths, and the one of the chamfer's `edges`
// that its chain starts with. E_INVALIDARG for no edges.
HRESULT KxBuildEdgeStopStates(KxChamferDefinitionBase& definition,
                              const CKxTransientPartialChamferEdges& partial,
                              const std::vector<FBxPathedObject>& edges,
                              std::vector<KxEdgeStopStateInput>& states);

// A stretch of a chamfer that the model keeps. It finds its stretch again by the parameter of its
// first length.
class CKxPartialChamferEdge final : public KxAutomation<XObjectSupport, PartialChamferEdge> {
 public:
  CKxPartialChamferEdge(CKxPartialChamferEdges& owner, RDxReal* anchor);

  LONG TypeCode() const override { return kPartialChamferEdgeObject; }

  KX_MEMBERS(PartialChamferEdge);

 private:
  CKxPartialChamferEdges& Owner() const;
  HRESULT GetStopState(RDxEdgeStopState*& state) const;
  HRESULT GetLength(std::size_t index, VARIANT* length);
  HRESULT SetLength(std::size_t index, VARIANT length);

  RSeFatTransactedRef anchor_;
};

// The stretches of a chamfer that the model keeps, which its definition hands out.
class CKxPartialChamferEdges final : public KxAutomation<XObjectSupport, PartialChamferEdges> {
 public:
  explicit CKxPartialChamferEdges(KxChamferDefinitionBase& definition)
      : KxAutomation(&definition) {}

  LONG TypeCode() const override { return kPartialChamferEdgesObject; }

  KX_MEMBERS(PartialChamferEdges);

  KxChamferDefinitionBase& Definition() const;
  HRESULT ListStopStates(std::vector<RDxEdgeStopState*>& states) const;
  HRESULT ReadMode(LONG& mode) const;

 private:
  HRESULT GetEdgeObject(RDxEdgeStopState& state, CComPtr<CKxPartialChamferEdge>& edge);

  KxCache<RSeFatTransactedRef, CKxPartialChamferEdge> edges_;
};
