#pragma once

#include <vector>

#include "apikit/private_factory.h"
#include "dsgmodel/occurrence_path.h"

// Occurrences that a client passes.

// The path of each item of the collection, all of which must be occurrences: an item that is
// none fails with the code that its query for an occurrence gave.
HRESULT KxGetOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths);

// The root and the private factory of the document that an occurrence shows.
HRESULT KxGetOccurrenceRep(IKxComponentOccurrence* occurrence, RDxComplexTemplate*& root,
                           CComPtr<_IKxCalvoraPvtFactory>& factory);
