#pragma once

#include <vector>

#include "annomodel/annotations.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/annotations/annotations.h"

class CKxModelAnnotationBase;
class CKxModelCompositeAnnotations;
class CKxModelDatumIdentifiers;
class CKxModelDatums;
class CKxAngularModelDimensions;
class CKxDiameterModelDimensions;
class CKxLinearModelDimensions;
class CKxRadiusModelDimensions;
class CKxModelDimensions;
class CKxModelFeatureControlFrames;
class CKxModelGeneralNotes;
class CKxModelGeneralProfileNotes;
class CKxModelHoleThreadNotes;
class CKxModelLeaderNotes;
class CKxModelWeldingSymbols;
class CKxModelSurfaceTextureSymbols;
class RDxComplexTemplate;
struct ModelDatum;

// What a collection of annotations lists: every annotation, every dimension, or else the
// annotations whose type is the selector.
inline constexpr LONG kEveryAnnotationSelector = 0x5020C00;
inline constexpr LONG kEveryDimensionSelector = 0x5020E00;

// The 3D annotations of the factory's part or assembly, in the order in which they were made, and
// their collections by kind. It makes the one object of each annotation in each context.
class CKxModelAnnotations final : public KxCollection<KxAutomation<KxObject, ModelAnnotations>,
                                                      ModelAnnotation, DUx3DAnnotation*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kModelAnnotationsObject; }

  // The annotations that clients see: none that stands in a general note's text.
  HRESULT CollectAnnotations(std::vector<DUx3DAnnotation*>& annotations);
  // Appends those that the selector takes, in their order.
  HRESULT CollectAnnotationsOfClass(std::vector<DUx3DAnnotation*>& annotations, LONG selector);

  // The annotation's object in the context: E_INVALIDARG for none, E_OUTOFMEMORY for an
  // annotation of no kind, and the kind's answer for one whose class is not built.
  HRESULT GetOrCreateAnnotationObject(DUx3DAnnotation* annotation,
                                      IKxComponentOccurrence* occurrence,
                                      CComPtr<CKxModelAnnotationBase>& object);
  HRESULT GetAnnotationObjectAs(DUx3DAnnotation* annotation, IKxComponentOccurrence* occurrence,
                                REFIID iid, void** result);

  // A browser label goes before an annotation's own name.
  static KxItemNames NamesOfAnnotation(DUx3DAnnotation* const& annotation);

  // The part or assembly.
  HRESULT GetComponent(RDxComplexTemplate*& component);

  // Made on first use; null when memory is exhausted.
  CComPtr<CKxLinearModelDimensions> LinearDimensions();
  CComPtr<CKxModelDatums> Datums();

  // The datum's object in the context, for its identifiers and targets. E_INVALIDARG for none.
  HRESULT GetDatumObject(DUx3daDatumCollector* datum, IKxComponentOccurrence* occurrence,
                         ModelDatum** result);
  CComPtr<CKxAngularModelDimensions> AngularDimensions();
  CComPtr<CKxDiameterModelDimensions> DiameterDimensions();
  CComPtr<CKxRadiusModelDimensions> RadiusDimensions();

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_FeatureControlFrames(ModelFeatureControlFrames** result) override;
  HRESULT get_SurfaceTextureSymbols(ModelSurfaceTextureSymbols** result) override;
  HRESULT get_ModelDimensions(ModelDimensions** result) override;
  HRESULT get_HoleThreadNotes(ModelHoleThreadNotes** result) override;
  HRESULT get_LeaderNotes(ModelLeaderNotes** result) override;
  HRESULT get_DatumIdentifiers(ModelDatumIdentifiers** result) override;
  HRESULT CreateAnnotationPlaneDefinitions(LONG annotationType, IDispatch* geometry,
                                           VARIANT secondGeometry, VARIANT thirdGeometry,
                                           VARIANT xDirection,
                                           AnnotationPlaneDefinitionsEnumerator** result) override;
  HRESULT CreateAnnotationPlaneDefinition(IDispatch* planarEntity, VARIANT xDirection,
                                          AnnotationPlaneDefinition** result) override;
  HRESULT get_CompositeAnnotations(ModelCompositeAnnotations** result) override;
  HRESULT get_GeneralNotes(ModelGeneralNotes** result) override;
  HRESULT get_GeneralProfileNotes(ModelGeneralProfileNotes** result) override;
  HRESULT get_Datums(ModelDatums** result) override;
  HRESULT get_WeldingSymbols(ModelWeldingSymbols** result) override;

 private:
  HRESULT ListItems(Entries& annotations) override;
  HRESULT WrapItem(DUx3DAnnotation* const& annotation, ModelAnnotation** result) override;
  KxItemNames NamesOf(DUx3DAnnotation* const& annotation) override {
    return NamesOfAnnotation(annotation);
  }

  KxCache<KxRefContextKey, CKxModelAnnotationBase> annotations_;
  KxChild<CKxModelGeneralNotes> generalNotes_;
  KxChild<CKxModelGeneralProfileNotes> generalProfileNotes_;
  KxChild<CKxModelLeaderNotes> leaderNotes_;
  KxChild<CKxModelWeldingSymbols> weldingSymbols_;
  KxChild<CKxModelCompositeAnnotations> compositeAnnotations_;
  KxChild<CKxModelSurfaceTextureSymbols> surfaceTextureSymbols_;
  KxChild<CKxModelDimensions> modelDimensions_;
  KxChild<CKxLinearModelDimensions> linearDimensions_;
  KxChild<CKxModelDatumIdentifiers> datumIdentifiers_;
  KxChild<CKxModelDatums> datums_;
  KxChild<CKxModelFeatureControlFrames> featureControlFrames_;
  KxChild<CKxModelHoleThreadNotes> holeThreadNotes_;
  KxChild<CKxAngularModelDimensions> angularDimensions_;
  KxChild<CKxDiameterModelDimensions> diameterDimensions_;
  KxChild<CKxRadiusModelDimensions> radiusDimensions_;
};

// The annotations of one kind, or of the kinds that `kSelector` takes, through the hub: the
// collection's own members are the kind's.
template <class Automation, class ItemInterface, LONG kSelector>
class KxAnnotationCollection : public KxCollection<Automation, ItemInterface, DUx3DAnnotation*> {
  using Base = KxCollection<Automation, ItemInterface, DUx3DAnnotation*>;

 public:
  using Base::Base;

  CKxModelAnnotations& Hub() const { return this->template OwnerAs<CKxModelAnnotations>(); }

  HRESULT get_ApplicationDispatch(IDispatch** result) { return KxGetApplication(result); }

 protected:
  HRESULT ListItems(typename Base::Entries& annotations) override {
    return Hub().CollectAnnotationsOfClass(annotations, kSelector);
  }

  HRESULT WrapItem(DUx3DAnnotation* const& annotation, ItemInterface** result) override {
    return Hub().GetAnnotationObjectAs(annotation, nullptr, KX_IID_AND_OUT(result));
  }

  KxItemNames NamesOf(DUx3DAnnotation* const& annotation) override {
    return CKxModelAnnotations::NamesOfAnnotation(annotation);
  }
};

// The hub of the factory's part or assembly; null when memory is exhausted.
HRESULT KxGetModelAnnotations(CCalvoraPvtFactory& factory, CComPtr<CKxModelAnnotations>& kept);
