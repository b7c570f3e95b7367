#pragma once

#include "core/ref_context_key.h"
#include "platform/atl/com_ptr.h"

class CKxModelAnnotationBase;
class CKxModelAnnotations;
class DUx3DAnnotation;
class RSeIDed;

// One kind of annotation: which host annotations it takes, and how its object is made.
struct KxAnnotationKind {
  bool (*takes)(const RSeIDed* annotation);
  HRESULT(*make)
  (CKxModelAnnotations& hub, DUx3DAnnotation& annotation, IKxComponentOccurrence* occurrence,
   CComPtr<CKxModelAnnotationBase>& object);
};

// The first kind that takes the annotation, in the order of the table; null for none.
const KxAnnotationKind* KxFindAnnotationKind(const DUx3DAnnotation& annotation);
