#pragma once

#include "features/base/part_feature.h"
#include "idl/features/extents.h"
#include "platform/atl/com_ptr.h"

class RDxReal;

// The height extents of a flange: a distance measured one of several ways, a legacy distance,
// or up to an offset from a point. Their owner is the flange's feature object; they read the
// flange's height through the sheet-metal feature service.

// The extent object of a height kind (kDistanceHeightExtent, kToHeightExtent or
// kLegacyDistanceHeightExtent) over the feature; E_FAIL for another kind.
HRESULT KxMakeFlangeHeightExtent(CKxPartFeatureBase& owner, LONG kind,
                                 CComPtr<PartFeatureExtent>& extent);

// The height distance of the flange whose feature is the owner; S_OK and null for a feature that
// is no flange.
HRESULT KxGetFlangePlateHeightDistance(const CKxPartFeatureBase& owner, RDxReal*& distance);
// The offset that a flange of a to-height rises to; E_NOTIMPL for a feature that is no flange,
// E_FAIL when it has none.
HRESULT KxGetFlangePlateToOffset(const CKxPartFeatureBase& owner, RDxReal*& offset);
