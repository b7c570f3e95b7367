#pragma once

#include <string>

#include "featsvc/finish/finish_operations.h"
#include "idl/appearances.h"
#include "idl/features/finish/finish.h"

class CCalvoraPvtFactory;

// The finish types as clients and the host name them. An unknown client code gives kNone, an
// unknown internal type kAppearanceFinishType.
EFinishType KxFinishTypeToInternal(LONG type);
LONG KxFinishTypeFromInternal(EFinishType type);
bool KxIsFinishType(LONG type);

// The bit of a property that clients name, by exact comparison; 0 for any other name.
unsigned KxFinishPropertyFlag(std::wstring_view name);

// Fills the record from the finish library: by the record's process name (finding its type), or by
// its type (taking the type's first process). Every property starts disabled; each that the
// process has is enabled with its value. E_FAIL when the library cannot be read, the process or
// type is not listed, or the process has no properties.
enum class KxFinishLookup { kByName, kByType };
HRESULT KxApplyFinishLibraryDefaults(CMxFinishData& record, KxFinishLookup lookup);

// An appearance of the document by name, else of the application's library; with an empty name
// and `firstIfEmpty`, the first of either. E_FAIL when neither has it.
HRESULT KxFindAppearanceAsset(CCalvoraPvtFactory& factory, const std::wstring& name, Asset** asset,
                              bool firstIfEmpty = false);
