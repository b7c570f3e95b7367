#pragma once

#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/pattern_codes.h"

// A copy reflected in a plane: two occurrences, the seed and its image.
class KX_HOST_API RDxMirrorPattern : public RDxPattern {
  RSE_OBJECT(RDxMirrorPattern, RDxPattern);

  // The work plane or planar face that it reflects in.
  static constexpr RDxStateSlot<RDxNode> kPlane = {16};
  // Whether a mirror of the part keeps only the image.
  static constexpr RDxStateSlot<bool> kRemoveOriginal = {17};

  RDxMirrorPattern();

  bool RemovesOriginal() const { return GetValue(kRemoveOriginal).value_or(false); }
  // Nothing for a plane that this modeler cannot place.
  std::optional<ZmGePlane> GetMirrorPlane() const;

  std::size_t GetOccurrenceCount() const override;
  std::optional<ZmGeMatrix3d> GetOccurrenceTransform(std::size_t occurrence) const override;
};

struct RDxMirror {
  static constexpr UTxGUID g_guid = KxGuid("E85B1C07-3A4F-4D96-8B21-5C0F7E39A6D4");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Mirror", kMirrorFeatureObject};
};
