/*
 * Keeps the curves that match points across the sections of a loft, as plain 3D points held on the
 * client's side. The point at position n of a curve belongs to section n of the list that the
 * collection holds. The collection gives each curve a slot from a counter that only goes up, and
 * stores it under that slot; the curve remembers it so that RemoveCurve can find it again.
 * Deleting a curve empties it, takes it out and marks it detached, after which GetOwner fails for
 * it.
 */
#include "features/swept/loft/map_point_curves.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "core/node_object.h"
#include "core/transient.h"
#include "features/swept/loft/loft_rules.h"
#include "geomlib/tolerance.h"
#include "idl/sketch/points.h"

// A curve.

CKxMapPointCurve::CKxMapPointCurve(CKxMapPointCurves& owner, std::vector<ZmGePoint3d> points)
    : KxAutomation(owner), points_(std::move(points)) {}

CKxMapPointCurves* CKxMapPointCurve::Owner() const {
  return detached_ ? nullptr : &OwnerAs<CKxMapPointCurves>();
}

HRESULT CKxMapPointCurve::GetOwner(CKxMapPointCurves*& owner) const {
  owner = Owner();
  return owner ? S_OK : KxFailDetached(*this);
}

HRESULT CKxMapPointCurve::SetPointAt(LONG index, const ZmGePoint3d& point) {
  KX_TRY(KxRequireItemIndex(index, points_.size(), E_FAIL));
  points_[index - 1] = point;
  return S_OK;
}

// Counts the sections, not the points held here. Members that take an index check it against
// points_ themselves.
HRESULT CKxMapPointCurve::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  KX_REQUIRE(owner->Sections(), E_FAIL);
  return owner->Sections()->get_Count(count);
}

HRESULT CKxMapPointCurve::Delete() {
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  // RemoveCurve may release the last reference to this curve, and detached_ is still written after
  // it.
  const CComPtr<CKxMapPointCurve> self(this);
  points_.clear();
  owner->RemoveCurve(*this);
  detached_ = true;
  return S_OK;
}

HRESULT CKxMapPointCurve::GetMapPointPosition(LONG index, IDispatch** point) {
  KX_CLEAR_OUT(point);
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  KX_TRY(KxRequireItemIndex(index, points_.size(), E_FAIL));
  KX_REQUIRE(owner->Factory(), E_FAIL);
  CComPtr<Point> made;
  KX_TRY(KxMakeTransient(owner->Factory(), points_[index - 1], &made));
  return KxHandOut(made, point);
}

// The collection.

CKxMapPointCurves::CKxMapPointCurves(KxObject& owner, ObjectCollection* sections)
    : KxAutomation(owner), sections_(sections) {}

HRESULT CKxMapPointCurves::CopyFrom(const CKxMapPointCurves& source) {
  sections_ = source.sections_;
  ReleaseAll();
  // Each curve gets a copy of the points but a new slot, as next_ is not reset. The section list
  // itself is shared with the source.
  for (const CComPtr<CKxMapPointCurve>& curve : source.Curves()) {
    KX_TRY(AddCurve(curve->Points()));
  }
  return S_OK;
}

HRESULT CKxMapPointCurves::AddCurve(std::vector<ZmGePoint3d> points,
                                    CComPtr<CKxMapPointCurve>* added) {
  const CComPtr<CKxMapPointCurve> curve = KxNew<CKxMapPointCurve>(*this, std::move(points));
  KX_REQUIRE(curve, E_OUTOFMEMORY);
  // The slot must be set before the insert, which uses it as the key.
  curve->SetSlot(next_++);
  KX_REQUIRE(curves_.Insert(curve->Slot(), curve), E_OUTOFMEMORY);
  if (added) {
    *added = curve;
  }
  return S_OK;
}

void CKxMapPointCurves::RemoveCurve(CKxMapPointCurve& curve) {
  // Erases only if the slot still holds this very curve, so a curve that is no longer stored
  // removes nothing.
  if (curves_.Find(curve.Slot()) == &curve) {
    curves_.Erase(curve.Slot());
  }
}

KxMapPointLists CKxMapPointCurves::PointLists() const {
  KxMapPointLists lists;
  for (const CComPtr<CKxMapPointCurve>& curve : Curves()) {
    lists.push_back(curve->Points());
  }
  return lists;
}

HRESULT CKxMapPointCurves::get_Item(LONG index, MapPointCurve** result) {
  KX_CLEAR_OUT(result);
  const auto curves = Curves();
  // What comes before the first curve stands for the first.
  const LONG position = std::max(index, LONG{1});
  // Index 0 or -3 becomes 1 and gives the first curve. In an empty collection 1 is still out of
  // range, so the call fails.
  KX_TRY(KxRequireItemIndex(position, curves.size(), E_FAIL));
  return KxHandOut(curves[position - 1], result);
}

HRESULT CKxMapPointCurves::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(curves_.Size()), count);
}

HRESULT CKxMapPointCurves::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  for (const CComPtr<CKxMapPointCurve>& curve : Curves()) {
    items.emplace_back(static_cast<MapPointCurve*>(curve.p));
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxMapPointCurves::Add(MapPointCurve** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_REQUIRE(sections_, E_FAIL);
  KX_TRY(sections_->get_Count(&count));
  CComPtr<CKxMapPointCurve> curve;
  // One point per section as counted now. A negative count becomes 0, since the cast to size_t
  // would turn it into a huge length. std::addressof is needed because CComPtr overloads & to give
  // the address of its inner pointer.
  KX_TRY(AddCurve(std::vector<ZmGePoint3d>(static_cast<std::size_t>(std::max<LONG>(count, 0))),
                  std::addressof(curve)));
  return KxHandOut(curve, result);
}

CKxMapPointCurves* KxAsMapPointCurves(IUnknown* object) {
  // Gives null, not an error code, for an object of another class, so the caller must test the
  // result.
  return dynamic_cast<CKxMapPointCurves*>(KxObject::From(object));
}
