#pragma once

#include <vector>

#include "features/swept/loft/loft_children.h"
#include "idl/features/swept/loft.h"
#include "platform/atl/com_variant.h"

class CKxLoftRails;
class RDxLoftWire;

// A curve that a loft follows: one that a client's definition holds with its condition and
// weight, or one of a loft, which reads and edits it.
class CKxLoftRail final : public KxAutomation<XObjectSupport, LoftRail> {
 public:
  // A rail of the client's own; `Initialize` gives it its values.
  CKxLoftRail(CKxLoftRails& owner, IDispatch* entity);
  CKxLoftRail(CKxLoftRails& owner, RDxNode& wire);

  LONG TypeCode() const override { return kLoftRailObject; }

  HRESULT Initialize(const VARIANT& condition, const VARIANT& weight);
  KxLoftChildPlace& Place() { return place_; }
  // The weight that the client gave, or the missing value.
  HRESULT GetWeightValue(CComVariant& weight) const;

  KX_MEMBERS(LoftRail);

 private:
  CKxLoftRails& Owner() const { return OwnerAs<CKxLoftRails>(); }
  bool IsTransient() const { return entity_ != nullptr; }
  HRESULT CheckUsable() const;
  RDxLoftWire* Wire() const;
  // The rail's position among the loft's rails, with the loft.
  HRESULT FindPosition(RDxFeature*& feature, LONG& position) const;

  KxLoftChildPlace place_;
  CComPtr<IDispatch> entity_;
  CComVariant condition_;
  CComVariant weight_;
};

// The rails of a loft, or of a client's definition.
class CKxLoftRails final : public KxLoftChildren<CKxLoftRails, LoftRails, CKxLoftRail> {
 public:
  explicit CKxLoftRails(CKxLoftDefinition& definition);
  explicit CKxLoftRails(CKxLoftFeature& feature);

  LONG TypeCode() const override { return kLoftRailsObject; }

  // For a copy of a definition: the rails of `source`, with the values that they read.
  HRESULT CopyRails(LoftRails& source);
  // The weights of a client's rails in order; E_FAIL for a loft's.
  HRESULT CollectWeights(std::vector<CComVariant>& weights) const;
  // The rail wires of the loft; none while it has no rails.
  HRESULT ListWires(std::vector<RDxLoftWire*>& wires) const;
  HRESULT RemoveLiveRail(CKxLoftRail& rail);
  HRESULT RemoveTransientRail(CKxLoftRail& rail);

  KX_MEMBERS(LoftRails);

 private:
  HRESULT GetLoftType(LoftTypeEnum& type) const;
  HRESULT AddLive(CKxLoftRail& rail, const VARIANT& weight, LoftRail** result);
};
