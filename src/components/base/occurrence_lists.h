#pragma once

#include <vector>

#include "apikit/private_factory.h"
#include "dsgmodel/occurrence_path.h"

// The occurrences that a client gives a setter as its sole argument: E_INVALIDARG that says why for
// none, or for a collection of anything else.
HRESULT KxReadOccurrenceList(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths);
