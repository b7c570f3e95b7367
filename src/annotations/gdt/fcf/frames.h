#pragma once

#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/leaders/leaders.h"
#include "core/child.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "idl/annotations/gdt/feature_control_frames_serve.h"

class CKxModelFeatureControlFrameDefinition;

// A frame of geometric tolerances, whose lines, notes and leader its definition edits.
class CKxModelFeatureControlFrame final
    : public CKxModelAnnotation<ModelFeatureControlFrame, ModelFeatureControlFrameProxy,
                                kModelFeatureControlFrameObject>,
      public KxLeaderHolder {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT get_Definition(ModelFeatureControlFrameDefinition** result) override;
  HRESULT put_Definition(ModelFeatureControlFrameDefinition* definition) override;

  HRESULT GetLeaderObject(CComPtr<CKxModelLeader>& leader) override;

 private:
  // Made on first use; it reads the frame anew on every call, so it outlasts a redefinition.
  KxChild<CKxModelFeatureControlFrameDefinition> definition_;
};

// The feature control frames of a part or an assembly.
class CKxModelFeatureControlFrames final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelFeatureControlFrames>,
                                    ModelFeatureControlFrame, kModelFeatureControlFrameObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelFeatureControlFramesObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelFeatureControlFrameDefinition* definition,
              ModelFeatureControlFrame** result) override;
  HRESULT CreateDefinition(GeometryIntent* intent, AnnotationPlaneDefinition* plane,
                           IDispatch* position,
                           ModelFeatureControlFrameDefinition** result) override;
  HRESULT get_AuxiliarySymbols(LONG* flags) override;
};

// The hub's maker of a frame's object.
HRESULT KxMakeFeatureControlFrameObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                        IKxComponentOccurrence* occurrence,
                                        CComPtr<CKxModelAnnotationBase>& object);
