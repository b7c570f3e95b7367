#pragma once

#include "platform/export.h"

class FBxPathedObject;
class RDxAssyConstraint;
class RDxBodyModifyingFeature;
class RDxComponentPattern;

// How what a node of an assembly stands on in the documents of its occurrences stands there now,
// worst last. Nothing links across documents, so what the node computed from it tells nothing of
// this: the node's health is the worse of its own and this.
enum class KxStanding { kWell, kUnwell, kGone };

// An entity or work feature seen through occurrences: gone once it is deleted, no longer found or
// of a document that is closed, or an occurrence of its path is gone; unwell while the body or the
// node that makes it is not computed or not present.
KX_HOST_API KxStanding KxStandingOf(const FBxPathedObject& object);
// The worst of what a constraint's operands or a joint's origins stand on.
KX_HOST_API KxStanding KxStandingOf(const RDxAssyConstraint& relation);
// The worst of what a pattern's directions, base point, feature and mirror plane stand on, and gone
// while one of its parents places a document that is closed.
KX_HOST_API KxStanding KxStandingOf(const RDxComponentPattern& pattern);
// What an assembly's feature changes: gone while a participant's part is closed, unwell while a
// body of it is not computed there.
KX_HOST_API KxStanding KxStandingOf(const RDxBodyModifyingFeature& feature);

inline KxStanding KxWorse(KxStanding one, KxStanding other) {
  return one < other ? other : one;
}
