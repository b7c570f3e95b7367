#pragma once

#include <string>

#include "idl/components/imported.h"

class CKxImportedComponentBase;
class CKxImportedComponents;
class IKxComponentOccurrence;
class KxObject;
class RDxDwgUnderlayGenerator;

// What the imported components ask of the underlays of drawings.

// Whether the name is that of a seeded drawing that is laid under models, not translated.
bool KxIsUnderlayDrawing(const std::wstring& fileName);
// Whether a drawing of that name was seeded at all.
bool KxIsSeededDrawing(const std::wstring& fileName);
HRESULT KxCreateUnderlayDefinition(CKxImportedComponents& components, const std::wstring& fileName,
                                   ImportedComponentDefinition** result);
// S_FALSE for a definition of another kind.
HRESULT KxAddUnderlay(CKxImportedComponents& components, KxObject* definition,
                      ImportedComponent** result);
CComPtr<CKxImportedComponentBase> KxMakeUnderlayComponent(CKxImportedComponents& components,
                                                          RDxDwgUnderlayGenerator* generator,
                                                          IKxComponentOccurrence* occurrence);
