#pragma once

#include <string>

#include "platform/export.h"

class RDxComplexTemplate;

// What a new general note of a surface profile starts from.
struct KX_HOST_API UCx3daGeneralNoteUtil {
  // Its text, where none is given.
  static std::wstring DefaultGeneralProfileNoteString();
  // The tolerance of its frame's profile, in centimetres: a tenth of a millimetre in every
  // document.
  static double DefaultGeneralProfileNoteTolerance(const RDxComplexTemplate& scene);
};
