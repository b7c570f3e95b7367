#pragma once

#include "annomodel/planes.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/ref_context_key.h"
#include "core/twin.h"
#include "idl/annotations/planes.h"

class CKxAnnotationPlaneDefinition;
class IKxAnnotationService;

// The planes that the annotations of a part or an assembly lie on, in the order they were made.
class CKxAnnotationPlanes final
    : public KxCollection<KxAutomation<KxObject, AnnotationPlanes>, AnnotationPlane,
                          DUx3daOrientedPlaneConstraint*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kAnnotationPlanesObject; }

  HRESULT GetPlaneObject(DUx3daOrientedPlaneConstraint* plane, IKxComponentOccurrence* occurrence,
                         REFIID iid, void** result);

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Item(VARIANT index, AnnotationPlane** result) override;

 private:
  HRESULT ListItems(Entries& planes) override;
  HRESULT WrapItem(DUx3daOrientedPlaneConstraint* const& plane, AnnotationPlane** result) override;
  KxItemNames NamesOf(DUx3daOrientedPlaneConstraint* const& plane) override;

  KxCache<KxRefContextKey, class CKxAnnotationPlane> planes_;
};

// A plane that annotations lie on, seen directly or through an occurrence.
class CKxAnnotationPlane final
    : public KxTwin<KxNodeObject, AnnotationPlane, AnnotationPlaneProxy> {
 public:
  CKxAnnotationPlane(CKxAnnotationPlanes& owner, DUx3daOrientedPlaneConstraint* plane,
                     IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kAnnotationPlaneObject + 0x70 : kAnnotationPlaneObject;
  }

  HRESULT GetPlane(DUx3daOrientedPlaneConstraint*& plane) const { return GetNode(plane); }
  HRESULT GetAnnotationService(IKxAnnotationService*& service);

  KX_MEMBERS(AnnotationPlaneProxy);

 protected:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  KxChild<CKxAnnotationPlaneDefinition> definition_;
};

// The planes of the factory's part or assembly; null when memory is exhausted.
HRESULT KxGetAnnotationPlanes(CCalvoraPvtFactory& factory, CComPtr<CKxAnnotationPlanes>& kept);
