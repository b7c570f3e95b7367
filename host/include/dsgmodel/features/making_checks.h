#pragma once

#include <string>

#include "dsgmodel/feature.h"

// Why a part feature of a kind without a class of its own makes nothing, in the words of
// `RDxFeature::WhyNothingIsMade`: each such kind has one check of its values and inputs, which its
// making, its edits and its compute all ask. Empty for a feature of another kind, or one that can
// be made.
KX_HOST_API std::wstring RDxWhyPartKindMakesNothing(const RDxFeature& feature);

// The check of a chamfer of a part, for a feature whose states are laid out as that chamfer's.
KX_HOST_API std::wstring RDxWhyChamferMakesNothing(const RDxFeature& feature);
