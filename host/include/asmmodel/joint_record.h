#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objstore/ref.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"

// The origin kinds of a joint, as clients number them.
enum KxJointOriginKind : std::uint32_t {
  kJointOriginPlain = 0x1A001,
  kJointOriginOffset = 0x1A002,
  kJointOriginBetweenFaces = 0x1A003,
};

// One origin of a joint as a client describes it.
struct KxJointOriginRecord {
  std::uint32_t kind = kJointOriginPlain;
  CComPtr<IDispatch> intent;     // A GeometryIntent.
  CComPtr<IDispatch> alignment;  // May be null.
  CComPtr<IDispatch> firstReference;
  CComPtr<IDispatch> secondReference;
  std::wstring xOffset;
  std::wstring yOffset;
};

// A freedom of a joint, along its Z axis or about it, with its position and limits.
struct KxJointMotionEntry {
  enum Kind : std::uint32_t { kAngular = 0, kLinear = 1 };

  std::uint32_t kind = kLinear;
  bool positionSet = false;
  std::wstring position;
  bool hasEndLimit = false;
  std::wstring endLimit;
  bool hasStartLimit = false;
  std::wstring startLimit;
};

// All that a joint is made or rebuilt from. Texts are expressions in the document's units.
struct KxJointRecord {
  std::uint32_t jointType = 0x19001;
  RSeRef<RSeIDed> joint;  // Empty for a new joint, which the service then leaves here.
  KxJointOriginRecord originOne;
  KxJointOriginRecord originTwo;
  std::wstring separation;
  bool flipOrigin = false;
  bool flipAlignment = false;
  std::vector<KxJointMotionEntry> motions;  // At most one linear and one angular.

  KxJointOriginRecord& Origin(int index) { return index == 0 ? originOne : originTwo; }
  const KxJointOriginRecord& Origin(int index) const { return index == 0 ? originOne : originTwo; }
};

// The entry of that kind; null when the record has none.
inline KxJointMotionEntry* KxFindJointMotionEntry(KxJointRecord& record, std::uint32_t kind) {
  for (KxJointMotionEntry& entry : record.motions) {
    if (entry.kind == kind)
      return &entry;
  }
  return nullptr;
}

// The values of a joint that one edit changes; an empty text leaves its value as it is.
struct KxJointValuesEdit {
  std::wstring separation;
  std::wstring angularPosition;
  std::wstring linearPosition;
  bool dofLocked = false;
  bool dofProtected = false;
  bool originFlipped = false;
  bool alignmentFlipped = false;
};
