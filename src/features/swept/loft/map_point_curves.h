#pragma once

#include <cstdint>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "geomlib/point.h"
#include "idl/collections.h"
#include "idl/features/swept/loft.h"

class CKxMapPointCurves;

using KxMapPointLists = std::vector<std::vector<ZmGePoint3d>>;

// Which point of each section of a loft matches which: a point for each section, in order.
class CKxMapPointCurve final : public KxAutomation<XObjectSupport, MapPointCurve> {
 public:
  CKxMapPointCurve(CKxMapPointCurves& owner, std::vector<ZmGePoint3d> points);

  LONG TypeCode() const override { return kMapPointCurveObject; }

  const std::vector<ZmGePoint3d>& Points() const { return points_; }
  std::uint64_t Slot() const { return slot_; }
  void SetSlot(std::uint64_t slot) { slot_ = slot; }
  // E_FAIL, which says the range, for a position out of range, counted from 1.
  HRESULT SetPointAt(LONG index, const ZmGePoint3d& point);

  KX_MEMBERS(MapPointCurve);

  const GUID* GetTypeGuid() override { return &IidOf<MapPointCurve>(); }

 private:
  friend HRESULT KxFindSectionOfEntity(const CKxMapPointCurve&, IDispatch*, LONG&);

  // Null once it was deleted.
  CKxMapPointCurves* Owner() const;
  // The same for the first line of a member: E_FAIL, which says that it is deleted, once it was.
  HRESULT GetOwner(CKxMapPointCurves*& owner) const;

  std::vector<ZmGePoint3d> points_;
  std::uint64_t slot_ = 0;
  bool detached_ = false;
};

// The map point curves of one list of sections. It is a value of the client's: a definition
// keeps a copy of its own, and a loft makes a new one on every read.
class CKxMapPointCurves final : public KxAutomation<XObjectSupport, MapPointCurves> {
 public:
  CKxMapPointCurves(KxObject& owner, ObjectCollection* sections);

  LONG TypeCode() const override { return kMapPointCurvesObject; }

  // Null when it was made without sections.
  ObjectCollection* Sections() const { return sections_; }
  // A copy of `source`: the same sections, and a curve of its own for each of the source's.
  HRESULT CopyFrom(const CKxMapPointCurves& source);
  HRESULT AddCurve(std::vector<ZmGePoint3d> points, CComPtr<CKxMapPointCurve>* added = nullptr);
  void ReleaseAll() { curves_.Clear(); }
  void RemoveCurve(CKxMapPointCurve& curve);
  std::vector<CComPtr<CKxMapPointCurve>> Curves() const { return curves_.Objects(); }
  KxMapPointLists PointLists() const;

  KX_MEMBERS(MapPointCurves);

  const GUID* GetTypeGuid() override { return &IidOf<MapPointCurves>(); }

 private:
  CComPtr<ObjectCollection> sections_;
  std::uint64_t next_ = 0;
  KxCache<std::uint64_t, CKxMapPointCurve, KxKeep::kWhileOwnerLives> curves_;
};

// The curves of `object`, which must be this system's; E_FAIL otherwise.
CKxMapPointCurves* KxAsMapPointCurves(IUnknown* object);
