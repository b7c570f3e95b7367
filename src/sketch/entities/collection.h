#pragma once

#include <initializer_list>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/enumerators/wrapping_enumerator.h"
#include "sketch/base/sketch_base.h"
#include "sketch/entities/geometry_base.h"

// Keeps the entity objects of one kind for one sketch, so that one geometry seen along one path
// of blocks is one object.
class KxEntityCollectionBase : public KxObject {
 public:
  explicit KxEntityCollectionBase(CKxSketchBase& sketch) : KxObject(&sketch) {}

  CKxSketchBase& GetOwnerSketch() const { return OwnerAs<CKxSketchBase>(); }

  // E_INVALIDARG for geometry that is gone, is of another kind, or is a point never shown.
  template <class Entity>
  HRESULT GetEntityObject(const RDxIGeometry2& geometry, REFIID iid, void** result) {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(CanBecome(geometry.GetGeometry(), Entity::kType), E_INVALIDARG);
    const KxSketchOccGeomRef key(geometry.GetSketchOccGeom());
    return KxHandOut(entities_.GetOrCreate<Entity>(key, *this, key), iid, result);
  }

  // The object of geometry that the collection listed, even once the geometry is gone: what an
  // enumeration that wrapped it when it listed it would hand out.
  template <class Entity>
  HRESULT GetListedEntityObject(const RDxSketchOccGeom& geometry, CComPtr<IUnknown>& result) {
    const KxSketchOccGeomRef key(geometry);
    return KxHandOutMade(entities_.GetOrCreate<Entity>(key, *this, key), KX_IID_AND_OUT(&result));
  }

 protected:
  HRESULT BeginAddition(std::initializer_list<KxSketchArgument> points,
                        KxSketchAddition& addition) {
    return GetOwnerSketch().BeginAddition(points, addition);
  }

  // All that the sketch shows of one type code, blocks included, in the host's order.
  HRESULT ListGeometry(LONG type, RDxSketchOccGeoms& members) const;

 private:
  static bool CanBecome(const RDxGeometry2* geometry, LONG type);

  KxCache<KxSketchOccGeomRef, CKxSketchGeometryBase> entities_;
};

// The collection of one kind of entity. A kind derives from it to add its `Add` members, and has
// a row in sketch/base/entity_wrapping.cpp.
template <class Interface, class EntityClass, LONG kType>
class KxEntityCollection : public KxCollection<KxAutomation<KxEntityCollectionBase, Interface>,
                                               typename EntityClass::Interface, RDxSketchOccGeom> {
 public:
  using Entity = EntityClass;
  using KxEntityCollection::KxCollection::KxCollection;

  LONG TypeCode() const override { return kType; }

 protected:
  HRESULT ListItems(RDxSketchOccGeoms& members) override {
    return this->ListGeometry(Entity::kType, members);
  }

  HRESULT WrapItem(const RDxSketchOccGeom& member, typename Entity::Interface** result) override {
    return this->template GetEntityObject<Entity>(member, KX_IID_AND_OUT(result));
  }

  // A walk wraps each entity only as it is handed out, which the keys allow.
  HRESULT Enumerate(RDxSketchOccGeoms members, IUnknown** result) override {
    const CComPtr<KxEntityCollection> collection(this);
    return CKxWrappingEnum<RDxSketchOccGeom>::Create(
        std::move(members),
        [collection](const RDxSketchOccGeom& member, CComPtr<IUnknown>& item) {
          return collection->template GetListedEntityObject<Entity>(member, item);
        },
        result);
  }
};
