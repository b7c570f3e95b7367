#pragma once

#include <cstdint>

struct DUx3daGDTCompositeDatumData;

namespace Kx3daUtil {

// The modifiers of a compartment's datum, or of its co-datum, become the one host GD&T symbol
// given, in place of any they had.
void SetFirstDatumModifier(DUx3daGDTCompositeDatumData& compartment, std::int32_t symbol);
void SetSecondDatumModifier(DUx3daGDTCompositeDatumData& compartment, std::int32_t symbol);

}  // namespace Kx3daUtil
