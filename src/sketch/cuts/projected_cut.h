#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/sketch/projected_cut.h"
#include "idl/sketch/projected_cuts.h"

class CKxSketchBase;
class IKxSketchCutOperations;

// The geometry that shows, in a sketch, the section of its part.
class CKxProjectedCut final : public KxTwin<KxNodeObject, ProjectedCut, ProjectedCutProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kProjectedCutProxyObject : kProjectedCutObject;
  }

  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT SketchServiceOperation56() override;
  HRESULT Delete() override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_Parent(PlanarSketch** result) override;
  HRESULT get_SketchEntities(SketchEntitiesEnumerator** result) override;

 private:
  CKxSketchBase& GetOwnerSketch() const;
  HRESULT BeginEdit(RDxProjectCutEdges*& cut, IKxSketchCutOperations*& operations);
};
