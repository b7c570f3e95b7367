#include "dsgmodel/features/placed/thread.h"

RSE_DEFINE_OBJECT(RDxThreadAttribute);
RSE_DEFINE_OBJECT(RDxAnsiThreadAttribute);
RSE_DEFINE_OBJECT(RDxNptThreadAttribute);

std::unique_ptr<NMxThreadInfo> RDxThreadAttribute::MakeRecord(bool) const {
  return std::make_unique<NMxThreadInfo>(*values_);
}

RDxThreadAttribute& RDxThreadAttribute::Write(RDxObject& object, const NMxThreadInfo& record) {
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
