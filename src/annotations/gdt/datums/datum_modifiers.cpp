/*
 * Assigns a one-element list to the datum or the co-datum modifiers, both of which lie in the
 * compartment's first member.
 */
#include "annotations/gdt/datums/datum_modifiers.h"

#include "annomodel/gdt.h"

namespace Kx3daUtil {

void SetFirstDatumModifier(DUx3daGDTCompositeDatumData& compartment, std::int32_t symbol) {
  compartment.first.datumModifiers = {symbol};
}

void SetSecondDatumModifier(DUx3daGDTCompositeDatumData& compartment, std::int32_t symbol) {
  compartment.first.coDatumModifiers = {symbol};
}

}  // namespace Kx3daUtil
