#pragma once

#include <optional>

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/placed/thread.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "geomlib/forward.h"
#include "idl/features/placed/thread.h"

class IKxThreadOperations;

class CKxThreadInfoBase;

// The box of the stretch that a partial thread marks, from its start edge into its face, as the
// placement moves it (its part's own frame without one); none for a full thread or one whose face
// or edge is gone.
std::optional<ZmGeBoundBlock3d> KxThreadOutline(const RDxFeature& thread);
std::optional<ZmGeBoundBlock3d> KxThreadOutline(const RDxFeature& thread,
                                                const ZmGeMatrix3d& placement);

// The class of a thread feature over `Base`, the base of a part's features or of an assembly's:
// a thread marked on cylindrical faces. An assembly's sees each face through the occurrence that
// the face's id names.
template <class Base>
class CKxThreadOf : public CKxPartFeature<ThreadFeature, ThreadFeatureProxy, Base> {
 public:
  using CKxThreadOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kThreadFeatureProxyObject : kThreadFeatureObject;
  }

  HRESULT get_StateFlag2(VARIANT_BOOL* value) override;
  HRESULT put_StateFlag2(VARIANT_BOOL value) override;
  HRESULT get_ThreadFaces(Faces** faces) override;
  HRESULT get_ThreadEdges(IDispatch** edges) override;
  HRESULT get_StateFlag6(VARIANT_BOOL* value) override;
  HRESULT put_StateFlag6(VARIANT_BOOL value) override;
  HRESULT get_FullLength(VARIANT_BOOL* fullLength) override;
  HRESULT put_FullLength(VARIANT_BOOL fullLength) override;
  HRESULT SetThreadLength(VARIANT length, IDispatch* startEdge) override;
  HRESULT get_ThreadLength(Parameter** length) override;
  HRESULT get_ThreadOffset(Parameter** offset) override;
  HRESULT get_ThreadInfoType(LONG* type) override;
  HRESULT get_ThreadInfo(ThreadInfo** info) override;
  HRESULT put_ThreadInfo(ThreadInfo* info) override;
  // The faces' box, or for a thread that does not run the full length, the box of its stretch.
  HRESULT get_RangeBox(Box** result) override;

 private:
  HRESULT GetThreadService(RDxFeature*& feature, IKxThreadOperations*& threads);
  HRESULT IsFullLength(bool& fullLength) const;
  HRESULT GetLengthParameter(RDxStateSlot<RDxReal> slot, Parameter** result);

  KxKindChild<CKxThreadInfoBase> threadInfo_;
};

extern template class CKxThreadOf<CKxPartFeatureBase>;

// A thread feature of a part, seen directly or through an occurrence.
class CKxThreadFeature final : public CKxThreadOf<CKxPartFeatureBase> {
 public:
  using CKxThreadOf::CKxThreadOf;
};

// Threads as the features of a part and those of an assembly know them.
struct KxThreadKind {
  static constexpr UTxGUID g_guid = RDxThread::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kThread;
};

// The thread features of a part or of an assembly, and the makers of the thread information that
// new ones take.
class CKxThreadFeatures final
    : public KxTwinFeatureCollection<ThreadFeatures, ThreadFeature, KxThreadKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kThreadFeaturesObject; }

  HRESULT CreateStandardThreadInfo(VARIANT_BOOL metric, VARIANT_BOOL internal,
                                   VARIANT_BOOL rightHanded, BSTR nominalSize, BSTR pitch,
                                   BSTR threadClass, BSTR threadType, VARIANT majorDiameterMax,
                                   VARIANT majorDiameterMin, VARIANT minorDiameterMax,
                                   VARIANT minorDiameterMin, VARIANT pitchDiameterMax,
                                   VARIANT pitchDiameterMin, StandardThreadInfo** info) override;
  HRESULT CreateTaperedThreadInfo(VARIANT_BOOL metric, VARIANT_BOOL internal,
                                  VARIANT_BOOL rightHanded, BSTR nominalSize, BSTR threadsPerInch,
                                  double pitch, BSTR threadType, VARIANT outsidePipeDiameter,
                                  VARIANT externalPitchDiameter, VARIANT heightEngagementLength,
                                  VARIANT heightEngagementDiameter, VARIANT effectiveLength,
                                  VARIANT effectiveLengthDiameter, VARIANT wrenchMakeUpLength,
                                  VARIANT wrenchMakeUpDiameter, VARIANT vanishThread,
                                  VARIANT overallLengthExternal, VARIANT nominalPerfectExtLength,
                                  VARIANT nominalPerfectExtDiameter, VARIANT threadHeight,
                                  VARIANT basicMinorDiameter, TaperedThreadInfo** info) override;
  HRESULT Add(IDispatch* face, IDispatch* startEdge, ThreadInfo* info, VARIANT_BOOL option,
              VARIANT_BOOL fullLength, VARIANT firstDistance, VARIANT secondDistance,
              ThreadFeature** feature) override;
  HRESULT CreateThreadInfoFromTable(VARIANT_BOOL internal, VARIANT_BOOL fullLength, BSTR threadType,
                                    BSTR designation, BSTR threadClass, ThreadInfo** info) override;
  HRESULT CreateStandardThreadInfoFromTable(VARIANT_BOOL internal, VARIANT_BOOL fullLength,
                                            BSTR threadType, BSTR designation, BSTR threadClass,
                                            StandardThreadInfo** info) override;
  HRESULT CreateTaperedThreadInfoFromTable(VARIANT_BOOL internal, VARIANT_BOOL fullLength,
                                           BSTR threadType, BSTR designation,
                                           TaperedThreadInfo** info) override;
};
