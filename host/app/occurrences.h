#pragma once

#include <memory>

#include "apikit/occurrence.h"

class RSeDatabase;

// The factory of the occurrences that are seen from the root of `database`.
std::shared_ptr<IKxOccurrenceFactory> KxMakeOccurrenceFactory(RSeDatabase& database);
