#pragma once

#include <vector>

#include "apikit/private_factory.h"
#include "dsgmodel/occurrence_path.h"

// Occurrences that a client passes.

// How an item that is no occurrence is refused: with the code that its query for an occurrence
// gave (an extrusion's definition), or as an argument (patterns and sweeps).
enum class KxNotAnOccurrence { kAsQueried, kInvalidArgument };

// The path of each item of the collection, all of which must be occurrences.
HRESULT KxGetOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths,
                             KxNotAnOccurrence refusal = KxNotAnOccurrence::kAsQueried);

// The same, and the items whose paths it took, in the same order: a refused collection leaves
// both lists with those before its first item that is no occurrence.
HRESULT KxGetOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths,
                             std::vector<CComPtr<IUnknown>>& items, KxNotAnOccurrence refusal);

// The root and the private factory of the document that an occurrence shows.
HRESULT KxGetOccurrenceRep(IKxComponentOccurrence* occurrence, RDxComplexTemplate*& root,
                           CComPtr<_IKxCalvoraPvtFactory>& factory);
