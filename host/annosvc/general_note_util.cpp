/*
 * Supplies fixed defaults for a general profile note; the tolerance ignores the template.
 */
#include "annosvc/general_note_util.h"

std::wstring UCx3daGeneralNoteUtil::DefaultGeneralProfileNoteString() {
  return L" ALL SURFACES UNLESS OTHERWISE SPECIFIED";
}

double UCx3daGeneralNoteUtil::DefaultGeneralProfileNoteTolerance(const RDxComplexTemplate&) {
  return 0.01;
}
