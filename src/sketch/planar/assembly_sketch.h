/*
 * Presents a sketch feature of an assembly through the interface of a planar sketch. The node
 * behind the object is the feature, and GetInternalSketch leads from it to the planar sketch that
 * geometry and placement need. A group of members is answered with KxNotImplemented, whatever the
 * arguments.
 */
#pragma once

#include "dsgmodel/assembly_feature.h"
#include "sketch/planar/planar_sketch_base.h"

// A sketch of an assembly. It stands for the assembly's feature, whose planar sketch has the
// geometry and the placement.
class CKxAssemblySketch final : public CKxPlanarSketchBase {
 public:
  using CKxPlanarSketchBase::CKxPlanarSketchBase;

  // Looks the sketch up through the feature on each call and gives null when the node does not
  // yield one.
  RDxPlanarSketch* GetInternalSketch() override;

  // Reads the name of the object's own node, not that of the planar sketch under it.
  HRESULT get_Name(BSTR* name) override { return GetNodeName(name); }
  HRESULT put_Name(BSTR name) override { return ChangeNodeName(name); }
  HRESULT get_HealthStatus(HealthStatusEnum* value) override;

  HRESULT get_Shared(VARIANT_BOOL*) override { return KxNotImplemented(); }
  HRESULT put_Shared(VARIANT_BOOL) override { return KxNotImplemented(); }
  HRESULT get_SketchImages(SketchImages**) override { return KxNotImplemented(); }
  HRESULT get_SketchBlocks(SketchBlocks**) override { return KxNotImplemented(); }
  HRESULT get_ReferenceComponent(ReferenceComponent**) override { return KxNotImplemented(); }
  HRESULT SketchServiceOperation51(LONG) override { return KxNotImplemented(); }
  HRESULT SketchServiceOperation50(VARIANT_BOOL) override { return KxNotImplemented(); }
  HRESULT get_IsFPTransSourceSketch(VARIANT_BOOL*) override { return KxNotImplemented(); }
  HRESULT put_IsFPTransSourceSketch(VARIANT_BOOL) override { return KxNotImplemented(); }
  HRESULT get_CheckSumValue(LONG*) override { return KxNotImplemented(); }
  HRESULT FPTransCopiedSketchOperation() override { return KxNotImplemented(); }
};
