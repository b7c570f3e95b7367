#pragma once

#include "dsgmodel/topology_sets.h"
#include "featsvc/placed/thread_operations.h"

// Makes and edits the thread features of a part, and the fastener clearances of its holes.
class KxThreadEditor final : public IKxThreadOperations {
 public:
  HRESULT AddThread(const KxThreadInput& input, RDxFeature*& thread) override;
  HRESULT SetThreadFeatureThreadInfo(RDxFeature& thread, const NMxThreadInfo& record) override;
  HRESULT SetThreadFeatureLength(RDxFeature& thread, bool fullLength, const KxFeatureValue& length,
                                 const MIxEDGE& startEdge) override;
  HRESULT SetThreadStateFlag2(RDxFeature& thread, bool value) override;
  HRESULT SetThreadStateFlag6(RDxFeature& thread, bool value) override;
  HRESULT SetHoleClearance(RDxFeature& feature, const UCxFastenerInfo* fastener, int fit) override;
  HRESULT GetClearanceValues(HoleClearanceInfo& info, std::wstring& diameter, std::wstring& width,
                             std::wstring& depth, std::wstring& angle) override;
  HRESULT GetThreadAxis(const RDxFeature& feature, const std::vector<MIxFACE>& faces,
                        std::vector<ZmGePoint3d>& points, ZmGeVector3d& direction) override;
};

// E_INVALIDARG for a face that is not a cylinder of a body, no record, or a partial thread whose
// start edge does not bound the face.
HRESULT KxCheckThreadInput(const KxThreadInput& input);
// Within a transaction: the thread's states and values, on these faces and, for a partial thread,
// these start edges (without them, the input's start edge as the fragment names it).
HRESULT KxWriteThreadStates(RDxFeature& thread, const KxThreadInput& input, RDxFaceSet& faces,
                            RDxEdgeSet* startEdges);

// The fastener of the table that the clearance information names, and the fit's place in the
// table's order; the information's failure, or E_INVALIDARG for a fastener or fit not there.
HRESULT KxFindClearanceFastener(HoleClearanceInfo& info, const UCxFastenerInfo*& fastener,
                                int& fit);
