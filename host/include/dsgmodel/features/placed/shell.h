#pragma once

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/thickness_overrides.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/placed/shell.h"

// Hollows bodies to a wall, with faces taken away and face sets of a thickness of their own. It
// keeps its inputs and shapes nothing. The bodies that it hollows are those that it affects.
struct RDxShell {
  static constexpr UTxGUID g_guid = KxGuid("3A8D52C6-0F4B-4E97-A1D3-6B2E9C7F5A18");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Shell", kShellFeatureObject};

  // 0 to 2: ShellDirectionEnum 0xA101 to 0xA103.
  static constexpr RDxStateSlot<int> kDirection = {0};
  // The faces that it takes away.
  static constexpr RDxStateSlot<RDxFaceSet> kInputFaces = {1};
  // The face sets of a thickness of their own, in the order they were added.
  static constexpr RDxStateSlot<RDxThicknessOverrideSet> kOverrides = {2};
  static constexpr RDxStateSlot<RDxReal> kThickness = {3};
  // In percent.
  static constexpr RDxStateSlot<RDxReal> kTolerance = {6};
  // 0 to 3: OffsetApproximationTypeEnum 0xED01, 0xED04, 0xED03 and 0xED02.
  static constexpr RDxStateSlot<int> kApproximation = {7};
  // 0 while the host chooses the tolerance, 1 while the shell's own counts.
  static constexpr RDxStateSlot<int> kToleranceChoice = {8};
  // 0 and 1: ShellMethodEnum 0x1FD01 and 0x1FD02.
  static constexpr RDxStateSlot<int> kMethod = {10};
};
