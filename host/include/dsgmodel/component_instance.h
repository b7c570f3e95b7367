#pragma once

#include <vector>

#include "dsgmodel/component.h"
#include "geomlib/matrix.h"
#include "paramcore/node.h"

// A component of another document, placed in an assembly.
class KX_HOST_API RDxComponentInstance : public RDxNode {
  RSE_OBJECT(RDxComponentInstance, RDxNode);

  static constexpr LONG kTypeCode = 0x4004400;

  RDxComponentInstance(RDxComponent* component, const ZmGeMatrix3d& transform)
      : component_(component), transform_(this, transform) {}

  LONG GetTypeCode() const override { return kTypeCode; }

  // Null once its document is closed.
  RDxComponent* GetComponent() const { return component_; }
  bool IsComponentClosed() const { return component_.IsClosed(); }

  // From the component's space to the assembly's.
  const ZmGeMatrix3d& GetTransform() const { return *transform_; }
  void SetTransform(const ZmGeMatrix3d& transform) { transform_.Set(transform); }

  // A grounded instance stays where it is placed: no relation moves it.
  bool IsGrounded() const { return *grounded_; }
  void SetGrounded(bool grounded) { grounded_.Set(grounded); }

 private:
  RSeRef<RDxComponent> component_;
  RDxInput<ZmGeMatrix3d> transform_;
  RSeField<bool> grounded_{this};
};

// What is answered of an instance whose document is closed, wherever it is asked for: E_FAIL,
// saying that the occurrence is of a closed document.
KX_HOST_API HRESULT KxFailOccurrenceClosed(const RDxComponentInstance& instance);

// The unsuppressed instances that a component places; none for a part.
KX_HOST_API std::vector<RDxComponentInstance*> RDxActiveInstancesOf(const RDxComponent& component);
