#pragma once

#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/leaders/leaders.h"
#include "core/child.h"
#include "idl/annotations/surface_texture.h"
#include "idl/annotations/surface_texture_serve.h"

class CKxModelSurfaceTextureSymbolDefinition;

// A symbol that states the texture of faces of the model.
class CKxModelSurfaceTextureSymbol final
    : public CKxModelAnnotation<ModelSurfaceTextureSymbol, ModelSurfaceTextureSymbolProxy,
                                kModelSurfaceTextureSymbolObject>,
      public KxLeaderHolder {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT get_Definition(ModelSurfaceTextureSymbolDefinition** result) override;
  HRESULT put_Definition(ModelSurfaceTextureSymbolDefinition* definition) override;

  HRESULT GetLeaderObject(CComPtr<CKxModelLeader>& leader) override;

 private:
  // Made on first use; it reads the symbol anew on every call, so it outlasts a redefinition.
  KxChild<CKxModelSurfaceTextureSymbolDefinition> definition_;
};

// The surface-texture symbols of a part or an assembly.
class CKxModelSurfaceTextureSymbols final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelSurfaceTextureSymbols>,
                                    ModelSurfaceTextureSymbol, kModelSurfaceTextureSymbolObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelSurfaceTextureSymbolsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelSurfaceTextureSymbolDefinition* definition,
              ModelSurfaceTextureSymbol** result) override;
  HRESULT CreateDefinition(ObjectCollection* leaderPoints, AnnotationPlaneDefinition* plane,
                           ModelSurfaceTextureSymbolDefinition** result) override;
};

// The hub's maker of a surface-texture symbol's object.
HRESULT KxMakeSurfaceTextureSymbolObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                         IKxComponentOccurrence* occurrence,
                                         CComPtr<CKxModelAnnotationBase>& object);
