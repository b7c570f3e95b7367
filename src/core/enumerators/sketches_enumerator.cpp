#include "core/enumerators/sketches_enumerator.h"

#include "core/enumerators/enumerator.h"

HRESULT KxMakeSketchesEnumerator(const KxObjectList& sketches, SketchesEnumerator** result) {
  using Enumerator = CKxNewEnumT<SketchesEnumerator, Sketch, kSketchesEnumeratorObject>;
  return KxCreate<Enumerator>(result, sketches);
}
