/*
 * Measures how far a thread's first face runs along its axis, and keeps an object's thread data in
 * an attribute whose class follows the record's kind. Write picks the class, and that class's
 * MakeRecord later builds a record of the matching type from the stored values.
 */
#include "dsgmodel/features/placed/thread.h"

#include <algorithm>

#include "geomlibx/surfaces.h"

RSE_DEFINE_OBJECT(RDxThreadAttribute);
RSE_DEFINE_OBJECT(RDxAnsiThreadAttribute);
RSE_DEFINE_OBJECT(RDxNptThreadAttribute);

// Projects the centres of the face's edges onto the cylinder's axis, counted from the first centre
// found, which is why low and high can start at 0. Centres at 0, -5 and 3 give 8. A single centre
// gives 0, while no centre at all gives no value.
std::optional<double> RDxThreadFaceSpan(const RDxFeature& thread) {
  const RDxFaceSet* faces = thread.GetState(RDxThread::kFaces);
  if (!faces || faces->GetFaces().empty()) {
    return std::nullopt;
  }
  const MIxFACE face = faces->GetFaces().front();
  const auto* cylinder = face ? dynamic_cast<const ZmGeCylinder*>(face.RoundSurface()) : nullptr;
  if (!cylinder) {
    return std::nullopt;
  }
  const ZmGeVector3d along = cylinder->axisOfSymmetry().normalized();
  std::optional<ZmGePoint3d> first;
  double low = 0;
  double high = 0;
  for (const MIxEDGE& edge : face.Related<MIxEDGE>()) {
    const std::optional<ZmGePoint3d> center = edge.Center();
    if (!center) {
      continue;
    }
    first = first.value_or(*center);
    const double at = (*center - *first).dot(along);
    low = std::min(low, at);
    high = std::max(high, at);
  }
  return first ? std::optional(high - low) : std::nullopt;
}

std::unique_ptr<NMxThreadInfo> RDxThreadAttribute::MakeRecord(bool) const {
  return std::make_unique<NMxThreadInfo>(*values_);
}

RDxThreadAttribute& RDxThreadAttribute::Write(RDxObject& object, const NMxThreadInfo& record) {
  // Loops until no such attribute is found, so that none is left beside the new one. The record is
  // read only after this, so it must not belong to an attribute removed here.
  while (RDxThreadAttribute* old = KxFindAttribute<RDxThreadAttribute>(&object)) {
    object.RemoveAttribute(*old);
  }
  switch (record.GetKind()) {
    case NMxThreadInfo::kStraight:
      return *object.AddAttribute<RDxAnsiThreadAttribute>(record.Values());
    case NMxThreadInfo::kTapered:
      return *object.AddAttribute<RDxNptThreadAttribute>(record.Values());
    default:
      return *object.AddAttribute<RDxThreadAttribute>(record.Values());
  }
}

std::unique_ptr<NMxThreadInfo> RDxAnsiThreadAttribute::MakeRecord(bool) const {
  return Record();
}

std::unique_ptr<AnsiThreadInfo> RDxAnsiThreadAttribute::Record() const {
  return std::make_unique<AnsiThreadInfo>(Values());
}

std::unique_ptr<NMxThreadInfo> RDxNptThreadAttribute::MakeRecord(bool) const {
  return Record();
}

std::unique_ptr<NptThreadInfo> RDxNptThreadAttribute::Record() const {
  return std::make_unique<NptThreadInfo>(Values());
}
