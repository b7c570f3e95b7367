#pragma once

#include "apikit/object_list.h"
#include "idl/enumerators.h"

// Lists of the host's own objects. Each answers its typed enumeration, and not IEnumUnknown.

HRESULT KxMakeOccurrencesEnumerator(const KxObjectList& occurrences,
                                    ComponentOccurrencesEnumerator** result);
HRESULT KxCreateFacesEnum(const KxObjectList& faces, Faces** result);
HRESULT KxMakeSurfaceBodiesEnumerator(const KxObjectList& bodies, SurfaceBodies** result);
