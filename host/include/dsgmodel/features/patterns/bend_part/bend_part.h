#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/wire_sets.h"
#include "dsgmodel/topology.h"
#include "idl/features/patterns/bend_part.h"
#include "paramcore/parameters/real.h"

// The line that a feature follows, as one wire of a wire set: its path is its one dependency.
class KX_HOST_API RDxPathWire : public RDxWire {
  RSE_OBJECT(RDxPathWire, RDxWire);

  explicit RDxPathWire(RDxNode* path) { AddDependency(path); }
};

// Bends a body along a line of a sketch, by two of a radius, an angle and an arc length. It keeps
// its inputs and shapes nothing. The body that it bends is the one that it affects.
struct RDxBend {
  static constexpr UTxGUID g_guid = KxGuid("B7E2D94C-1A6F-4C3B-8E57-0D9A2F6C4B31");
  // The model's own type code, one that the factory routes as a feature's.
  static constexpr LONG kTypeCode = 0x5031400;
  static constexpr RDxTemplate kTemplate = {g_guid, L"Bend Part", kTypeCode};

  // One wire, over the path of the line.
  static constexpr RDxStateSlot<RDxWireSet> kBendLine = {0};
  // Two of the three are set, as the definition type says.
  static constexpr RDxStateSlot<RDxReal> kRadius = {1};
  static constexpr RDxStateSlot<RDxReal> kAngle = {2};
  static constexpr RDxStateSlot<RDxReal> kArcLength = {3};
  // Kept negated.
  static constexpr RDxStateSlot<bool> kFirstOptionOff = {4};
  // Reversed, and both ways.
  static constexpr RDxStateSlot<bool> kDirectionA = {5};
  static constexpr RDxStateSlot<bool> kDirectionB = {6};
  static constexpr RDxStateSlot<bool> kSecondOption = {7};
};
