#pragma once

#include <functional>
#include <vector>

#include "asmmodel/features/body_modifying.h"
#include "platform/com.h"

class RDxAssembly;
class RDxBody;
class FBxPathedObject;

// What every creating operation of an assembly's features shares: in one transaction named
// `action`, `make` makes the primitive in the assembly's fragment and writes its states, and the
// feature of `kind` over it gets its participants: those of the list, or without one every
// top-level occurrence whose bodies' box the tool's box meets, in browser order. The feature is
// named from `stem`; the primitive has neither a name nor a place in the browser of its own.
HRESULT KxMakeAssemblyFeature(RDxAssembly& assembly, const wchar_t* action,
                              RDxAssemblyFeatureKind kind, const wchar_t* stem,
                              const std::vector<RDxOccurrencePath>& participants,
                              const std::function<HRESULT(RDxFragment&, RDxFeature*&)>& make,
                              RDxBodyModifyingFeature*& feature);

// E_INVALIDARG, naming the operation, for any operation but a cut: an assembly's features cut
// the bodies of its occurrences and make none of their own.
HRESULT KxRequireAssemblyCut(LONG operation);

// A path that the assembly sees: each instance in the component that the one before it places,
// the first in the assembly itself.
bool KxIsOccurrencePathOf(const RDxAssembly& assembly, const RDxOccurrencePath& path);

// Whether the object, a body or an entity of one, is of a part that an occurrence which the
// assembly sees places, and is seen through that occurrence.
bool KxIsSeenThroughOccurrenceOf(const RDxAssembly& assembly, const FBxPathedObject& object,
                                 const RDxBody& body);

// The assembly whose occurrence shows the object, a body or an entity of one, seen through it;
// null for an object without path or one that no occurrence of an assembly shows so.
const RDxAssembly* KxAssemblyShowing(const FBxPathedObject& object, const RDxBody& body);
