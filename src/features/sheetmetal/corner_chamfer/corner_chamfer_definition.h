#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "features/placed/chamfer/chamfer_definition.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/corner_chamfer.h"
#include "idl/features/sheetmetal/corner_chamfer_serve.h"
#include "platform/atl/com_variant.h"
#include "sheetmodel/corners.h"

class CKxCornerChamferFeature;

// A corner chamfer that a client describes before adding it: its kind, its edges, its values as
// the client gave them and the face that they are measured on.
class CKxTransientCornerChamferDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, CornerChamferDefinition> {
 public:
  // The distance is a copy already made, so that no copy that memory could not hold is kept.
  CKxTransientCornerChamferDefinition(CSheetMetalPvtFactory& owner, EdgeCollection& edges,
                                      CComVariant distance);

  LONG TypeCode() const override { return kCornerChamferDefinitionObject; }

  EdgeCollection* Edges() const { return edges_; }
  IDispatch* Face() const { return face_; }
  const VARIANT& FirstValue() const { return distance_; }
  // The second distance, or the angle, by the kind.
  const VARIANT& SecondValue() const {
    return type_ == kDistanceAndAngleChamfer ? angle_ : secondDistance_;
  }

  KX_MEMBERS(CornerChamferDefinition);

 private:
  HRESULT CheckLength(const VARIANT& value) const;
  HRESULT CheckAngle(const VARIANT& value) const;
  // The edges of a client's collection, each of this document.
  HRESULT ReadEdges(EdgeCollection* edges, std::vector<MIxEDGE>& read,
                    std::wstring_view argument) const;

  LONG type_ = kDistanceChamfer;
  CComPtr<EdgeCollection> edges_;
  CComVariant distance_;
  CComVariant secondDistance_ = LONG{0};
  CComVariant angle_ = LONG{0};
  CComPtr<IDispatch> face_;
};

// The definition of a corner chamfer of the model: it reads the chamfer, and hands out the
// chamfer's values by its kind; it edits nothing.
class CKxCornerChamferDefinition final
    : public KxServe<CornerChamferDefinition, CKxSheetMetalFeatureDefinitionBase,
                     KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerChamferDefinition>> {
  using Served = KxServe<CornerChamferDefinition, CKxSheetMetalFeatureDefinitionBase,
                         KxAutomation<CKxSheetMetalFeatureDefinitionBase, CornerChamferDefinition>>;

 public:
  explicit CKxCornerChamferDefinition(CKxCornerChamferFeature& feature);

  LONG TypeCode() const override { return kCornerChamferDefinitionObject; }

  HRESULT get_ChamferDefinition(ChamferDefinition** definition) override;
  HRESULT get_ChamferType(LONG* type) override;
  HRESULT Copy(CornerChamferDefinition** copy) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  HRESULT put_Edges(EdgeCollection* edges) override;
  HRESULT SetDistance(EdgeCollection* edges, VARIANT distance) override;
  HRESULT SetDistanceAndAngle(EdgeCollection* edges, IDispatch* face, VARIANT distance,
                              VARIANT angle) override;
  HRESULT SetTwoDistances(IDispatch* edge, IDispatch* face, VARIANT distanceOne,
                          VARIANT distanceTwo) override;

 private:
  // The chamfer's values by its kind, made anew once the kind has changed.
  HRESULT GetKindDefinition(CComPtr<KxChamferDefinitionBase>& definition);

  KxKindChild<KxChamferDefinitionBase> kind_;
};
