#include "core/enumerators/host_object_enumerators.h"

#include "apikit/typed_enumerations.h"
#include "core/enumerators/enumerator.h"
#include "idl/components.h"

HRESULT KxMakeOccurrencesEnumerator(const KxObjectList& occurrences,
                                    ComponentOccurrencesEnumerator** result) {
  using Enumerator =
      CKxNewEnumT<ComponentOccurrencesEnumerator, ComponentOccurrence,
                  kComponentOccurrencesEnumeratorObject, KxSnapshot, IKxEnumComponentOccurrences>;
  return KxCreate<Enumerator>(result, occurrences);
}

HRESULT KxCreateFacesEnum(const KxObjectList& faces, Faces** result) {
  using Enumerator = CKxNewEnumT<Faces, Face, kFacesObject, KxSnapshot, IKxEnumFaces>;
  return KxCreate<Enumerator>(result, faces);
}

HRESULT KxMakeSurfaceBodiesEnumerator(const KxObjectList& bodies, SurfaceBodies** result) {
  using Enumerator = CKxNewEnumT<SurfaceBodies, SurfaceBody, kSurfaceBodiesObject, KxSnapshot,
                                 IKxEnumSurfaceBodies>;
  return KxCreate<Enumerator>(result, KxIdentitiesOf(bodies));
}
