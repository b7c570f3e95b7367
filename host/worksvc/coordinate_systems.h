#pragma once

#include "worksvc/placements.h"

class RDxUCS;

// The body of IKxWorkFeatureService::Place for a user coordinate system of the fragment.
HRESULT KxPlaceCoordinateSystem(RDxFragment& fragment, const KxCoordinateSystemBy::Any& placement,
                                RDxUCS*& system);
