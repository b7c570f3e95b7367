#pragma once

#include <string>
#include <vector>

#include "dsgmodel/features/placed/thread.h"
#include "featsvc/feature_value.h"
#include "geomlib/point.h"
#include "modelquery/entity.h"
#include "topomatch/fastener_data.h"

struct HoleClearanceInfo;

// What a new thread feature marks, and how far.
struct KxThreadInput {
  MIxFACE face;       // Cylindrical.
  MIxEDGE startEdge;  // One of the face's edges; needed for a thread that is not full length.
  const NMxThreadInfo* record = nullptr;
  bool fullLength = true;
  KxFeatureValue length;
  KxFeatureValue offset;
  bool flag2 = false;
  bool flag6 = false;
};

// Makes and edits thread features, and the fastener clearances of holes and slots. Threads only
// mark: no shape changes.
class IKxThreadOperations {
 public:
  virtual ~IKxThreadOperations() = default;

  // E_INVALIDARG for a face that is not cylindrical, a start edge off it, no record, or a
  // partial thread without a start edge or with a length not above 0.
  virtual HRESULT AddThread(const KxThreadInput& input, RDxFeature*& thread) = 0;
  // The host copies the record.
  virtual HRESULT SetThreadFeatureThreadInfo(RDxFeature& thread, const NMxThreadInfo& record) = 0;
  // A partial thread needs a start edge, which is one of the edges of its faces.
  virtual HRESULT SetThreadFeatureLength(RDxFeature& thread, bool fullLength,
                                         const KxFeatureValue& length,
                                         const MIxEDGE& startEdge) = 0;
  virtual HRESULT SetThreadStateFlag2(RDxFeature& thread, bool value) = 0;
  virtual HRESULT SetThreadStateFlag6(RDxFeature& thread, bool value) = 0;

  // Makes the feature a clearance for the fastener, with a fit of RDxClearanceAttribute; a hole
  // or slot takes the fastener's diameter for the fit as its diameter or width. Without a fastener,
  // it is a clearance no more.
  virtual HRESULT SetHoleClearance(RDxFeature& feature, const UCxFastenerInfo* fastener,
                                   int fit) = 0;
  // What a clearance for the fastener that the information names (by its standard, fastener
  // type, size and fit) gives a hole or slot to come, as expressions: the hole's diameter for the
  // fit, the width and depth of the bore that takes the fastener's head, and an angle, which the
  // table has none of and so stays empty. Read through the information's own members, whose
  // failure is returned; E_INVALIDARG for a fastener or a fit that the table does not have.
  virtual HRESULT GetClearanceValues(HoleClearanceInfo& info, std::wstring& diameter,
                                     std::wstring& width, std::wstring& depth,
                                     std::wstring& angle) = 0;

  // Where the thread runs: a point on the axis of each face, where the face starts, and the
  // axis's unit direction. E_FAIL for a face that is not cylindrical.
  virtual HRESULT GetThreadAxis(const RDxFeature& feature, const std::vector<MIxFACE>& faces,
                                std::vector<ZmGePoint3d>& points, ZmGeVector3d& direction) = 0;
};
