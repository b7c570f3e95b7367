#pragma once

#include "annomodel/annotations.h"
#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "idl/annotations/annotations.h"
#include "idl/annotations/annotations_serve.h"

class CKxModelAnnotations;
class IKxAnnotationService;

// What every 3D annotation is, whatever its kind: seen directly, or through an occurrence, in
// which it is shown or hidden apart from its part.
class CKxModelAnnotationBase : public KxNodeObject {
 public:
  CKxModelAnnotationBase(CKxModelAnnotations& hub, DUx3DAnnotation* annotation,
                         IKxComponentOccurrence* occurrence);

  CKxModelAnnotations& Hub() const;
  // E_FAIL while the annotation, or its document, is gone.
  HRESULT GetAnnotation(DUx3DAnnotation*& annotation, HRESULT whenGone = E_FAIL) const {
    return GetNode(annotation, whenGone);
  }
  HRESULT GetAnnotationService(IKxAnnotationService*& service);

  HRESULT get_ApplicationDispatch(IDispatch** result);
  HRESULT get_Parent(IDispatch** result);
  HRESULT Delete();
  HRESULT ComputePointArray(LONG first, LONG second, LONG third, LONG fourth, LONG fifth,
                            LONG sixth, LONG* count, SAFEARRAY** points);
  HRESULT get_HealthStatus(LONG* status);
  HRESULT SetViewState(LONG visible);
  HRESULT SetViewStateInContext(VARIANT_BOOL visible);
  HRESULT ComputeTwoPointArrays(LONG first, LONG* firstCount, LONG second, SAFEARRAY** firstPoints,
                                LONG third, LONG* secondCount, LONG fourth,
                                SAFEARRAY** secondPoints, LONG fifth);
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_IsCompositeMember(VARIANT_BOOL* member);
  HRESULT get_CompositeAnnotation(ModelCompositeAnnotation** result);
  HRESULT get_HasToleranceFeature(VARIANT_BOOL* has);
  HRESULT get_ToleranceFeature(ModelToleranceFeature** result);
  HRESULT get_TopToleranceFeature(ModelToleranceFeature** result);
  HRESULT get_InternalName(BSTR* name);
  HRESULT SetInternalName(VARIANT options, VARIANT name);

 protected:
  // The same annotation seen directly.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  // The feature's object in the annotation's context.
  HRESULT GetToleranceFeatureObject(DUx3daToleranceFeature* feature,
                                    ModelToleranceFeature** result);
  // The leader's points and the anchors, in the space in which the annotation is seen.
  HRESULT ComputePoints(std::vector<ZmGePoint3d>& leaderPoints,
                        std::vector<ZmGePoint3d>& anchorPoints);
};

// One kind of annotation, whose shared members the base serves. Seen through an occurrence, its
// type is the plain one plus `kProxyStep`.
template <class Plain, class Proxy, LONG kPlainType, LONG kProxyStep = 0x70>
class CKxModelAnnotation
    : public KxServe<Plain, CKxModelAnnotationBase, KxTwin<CKxModelAnnotationBase, Plain, Proxy>> {
  using Served =
      KxServe<Plain, CKxModelAnnotationBase, KxTwin<CKxModelAnnotationBase, Plain, Proxy>>;

 public:
  using Interface = Plain;
  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kPlainType + kProxyStep : kPlainType; }
};
