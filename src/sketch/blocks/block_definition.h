#pragma once

#include "idl/sketch/blocks_serve.h"
#include "sketch/planar/placed_sketch.h"

class CKxSketchBlockDefinitions;

// A block definition: a sketch of its own, with an insert point, that blocks place in others.
class CKxSketchBlockDefinition final
    : public CKxPlanarSketchAndBlockDefinitionTemplate<SketchBlockDefinition,
                                                       SketchBlockDefinitionProxy> {
 public:
  CKxSketchBlockDefinition(CKxSketchBlockDefinitions& owner, RDxSketchRigidSetDef* definition,
                           IKxComponentOccurrence* context);

  LONG TypeCode() const override {
    return InContext() ? kSketchBlockDefinitionProxyObject : kSketchBlockDefinitionObject;
  }

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT Delete() override;
  HRESULT get_SketchImages(SketchImages** result) override;
  HRESULT get_Color(Color** result) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT put_Shared(VARIANT_BOOL value) override;
  HRESULT get_PlanarEntity(IDispatch** result) override;
  HRESULT get_AxisEntity(IDispatch** result) override;
  HRESULT get_AxisEntityGeometry(Line** result) override;
  HRESULT get_NaturalAxisDirection(VARIANT_BOOL* value) override;
  HRESULT get_AxisIsX(VARIANT_BOOL* value) override;
  HRESULT get_OriginPoint(IDispatch** result) override;
  HRESULT get_Dependents(ObjectsEnumerator** result) override;
  HRESULT get_Profiles(Profiles** result) override;
  HRESULT get_SourceSketch(PlanarSketch** result) override;
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override;
  HRESULT ApplyOwnerOption(VARIANT_BOOL option) override;
  HRESULT get_HealthStatus(HealthStatusEnum* value) override;
  HRESULT SketchServiceOperation51(LONG value) override;
  HRESULT SketchServiceOperation50(VARIANT_BOOL value) override;
  HRESULT get_HasClientFeatureOwner(VARIANT_BOOL* value) override;
  HRESULT get_OwningClientFeature(PartFeature** result) override;
  HRESULT get_ProjectedCuts(ProjectedCuts** result) override;
  HRESULT get_IsFPTransSourceSketch(VARIANT_BOOL* value) override;
  HRESULT put_IsFPTransSourceSketch(VARIANT_BOOL value) override;
  HRESULT get_CheckSumValue(LONG* value) override;
  HRESULT FPTransCopiedSketchOperation() override;

  HRESULT GetObjectInDefinition(IDispatch* object, IDispatch** result) override;
  HRESULT Copy(BSTR name, VARIANT options, SketchBlockDefinition** result) override;
  HRESULT get_InsertPoint(SketchPoint** result) override;
  HRESULT get_InsertPointState(VARIANT_BOOL* value) override;
  HRESULT put_InsertPointState(VARIANT_BOOL value) override;
  HRESULT get_IsUsed(VARIANT_BOOL* value) override;
  HRESULT get_Description(BSTR* value) override;
  HRESULT put_Description(BSTR value) override;

 private:
  HRESULT GetDefinition(RDxSketchRigidSetDef*& definition) const { return GetNode(definition); }
  HRESULT BeginDefinitionEdit(RDxSketchRigidSetDef*& definition, IKxSketchService*& service);
  // A picture or a text of this definition, or of a block in it, as the definition shows it.
  HRESULT GetItemInDefinition(const RDxSketchRigidSetDef& definition, IDispatch* object,
                              IDispatch** result);

  // Placement getters fail for a definition that came from another document.
  template <class Result>
  HRESULT GetPlacement(HRESULT (CKxPlanarSketchAndBlockDefinitionBase::*getter)(Result*),
                       Result* result);
};
