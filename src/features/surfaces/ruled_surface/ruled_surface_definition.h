#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "features/surfaces/ruled_surface/edge_face_pairs.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "platform/atl/com_variant.h"

class CKxRuledSurfaceFeature;

// The inputs of a ruled surface in memory: made by the collection's `CreateDefinition` and
// consumed by its `Add`. Nothing is checked until then.
class CKxTransientRuledSurfaceDefinition final
    : public KxAutomation<KxObject, RuledSurfaceDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kRuledSurfaceDefinitionObject; }

  void SetRuledSurfaceType(LONG type) { type_ = type; }

  KX_MEMBERS(RuledSurfaceDefinition);

 private:
  HRESULT SetFaceType(LONG type, IDispatch* edges, const VARIANT& distance, VARIANT_BOOL alternate);

  LONG type_ = kFirstFaceRuledSurfaceType;
  CComVariant distance_;
  CComVariant angle_;
  CComPtr<IDispatch> edges_;
  bool alternate_ = false;
  CComPtr<IDispatch> direction_;
};

// The inputs of a ruled surface, read from the feature at each call and edited through the
// feature creator, one at a time.
class CKxRuledSurfaceDefinition final : public KxAutomation<KxObject, RuledSurfaceDefinition> {
 public:
  explicit CKxRuledSurfaceDefinition(CKxRuledSurfaceFeature& feature);

  LONG TypeCode() const override { return kRuledSurfaceDefinitionObject; }

  KX_MEMBERS(RuledSurfaceDefinition);

 private:
  CKxRuledSurfaceFeature& Feature() const;
  HRESULT GetParameter(RDxStateSlot<RDxReal> slot, VARIANT* value);
  // What a change of type reads before it edits.
  HRESULT ReadTypeChange(IDispatch* edges, const VARIANT& distance, RDxFeature*& feature,
                         std::wstring& text, KxRuledSurfaceEdges& read, KxPathLoop& held);
  // Of the two types that take faces; a path gives no pairs, and E_INVALIDARG.
  HRESULT SetFaceType(bool first, IDispatch* edges, const VARIANT& distance,
                      VARIANT_BOOL alternate);

  KxChild<CKxRuledSurfaceEdgeFacePairs> pairs_;
};

// The expression of a client's distance, or of a set angle: E_INVALIDARG for one left out, which
// names `argument` (left empty, the member's one input), and the failure of the conversion.
HRESULT KxReadRuledSurfaceDistance(CCalvoraPvtFactory* factory, const VARIANT& distance,
                                   std::wstring& text, std::wstring_view argument = {});
HRESULT KxReadRuledSurfaceAngle(CCalvoraPvtFactory* factory, const VARIANT& angle,
                                std::wstring& text, std::wstring_view argument = {});
