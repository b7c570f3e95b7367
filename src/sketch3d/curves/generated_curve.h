#pragma once

#include <string_view>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "idl/sketch3d/curves.h"
#include "sketch3d/core/sketch3d.h"

class CKxGeneratedCurveBase;
class IKxSketch3dService;
class RDxPart;

// Keeps, for one 3D sketch object, the objects of the curves of one kind that the sketch takes
// from the model, so that one such curve of one sketch object is one object.
class KxGeneratedCurvesBase : public KxObject {
 public:
  explicit KxGeneratedCurvesBase(CKxSketch3D& sketch) : KxObject(&sketch) {}

  CKxSketch3D& GetOwnerSketch() const { return OwnerAs<CKxSketch3D>(); }
  HRESULT GetInternalSketch(RDxSketch3d*& sketch) const;
  HRESULT GetSketch3DService(IKxSketch3dService*& service);
  // E_FAIL in a document whose root is no part.
  HRESULT GetPart(RDxPart*& part);

  template <class Curve>
  HRESULT GetCurveObject(RDxCurveGenerator3* curve, REFIID iid, void** result) {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(curve, E_INVALIDARG);
    return KxHandOut(curves_.GetOrCreate<Curve>(RSeFatTransactedRef(curve), *this, curve,
                                                GetOwnerSketch().Occurrence()),
                     iid, result);
  }

 protected:
  // The generators that the sketch's geometry depends on and that `isKind` takes, each once, in
  // the order first met.
  HRESULT CollectCurves(bool (*isKind)(const RDxNode&), std::vector<RDxCurveGenerator3*>& curves);

 private:
  KxCache<RSeFatTransactedRef, CKxGeneratedCurveBase> curves_;
};

// The collection of one kind of those curves. A kind derives from it to add its `Add`.
template <class Interface, class CurveClass, class Node, LONG kType>
class KxGeneratedCurves : public KxCollection<KxAutomation<KxGeneratedCurvesBase, Interface>,
                                              typename CurveClass::Interface, RDxCurveGenerator3*> {
 public:
  using KxGeneratedCurves::KxCollection::KxCollection;

  LONG TypeCode() const override { return kType; }

  HRESULT GetCurveObject(RDxCurveGenerator3* curve, REFIID iid, void** result) {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(KxMetaCast<Node>(curve), E_INVALIDARG);
    return KxGeneratedCurvesBase::GetCurveObject<CurveClass>(curve, iid, result);
  }

 protected:
  using Entries = std::vector<RDxCurveGenerator3*>;

  HRESULT ListItems(Entries& curves) override {
    return this->CollectCurves([](const RDxNode& node) { return KxIsA<Node>(&node); }, curves);
  }

  HRESULT WrapItem(RDxCurveGenerator3* const& curve,
                   typename CurveClass::Interface** result) override {
    return GetCurveObject(curve, KX_IID_AND_OUT(result));
  }

  // The new curve that the service made, handed out.
  HRESULT HandOutNew(HRESULT made, Node* curve, typename CurveClass::Interface** result) {
    KX_TRY(made);
    KX_REQUIRE(curve, E_INVALIDARG);
    return GetCurveObject(curve, KX_IID_AND_OUT(result));
  }
};

// What every curve that a 3D sketch takes from the model shares, whatever its kind: it stands for
// the generator, not for a sketch entity.
class CKxGeneratedCurveBase : public KxNodeObject {
 public:
  CKxGeneratedCurveBase(KxGeneratedCurvesBase& owner, RDxCurveGenerator3* curve,
                        IKxComponentOccurrence* occurrence)
      : KxNodeObject(owner, curve, occurrence) {}

  KxGeneratedCurvesBase& GetCollection() const { return OwnerAs<KxGeneratedCurvesBase>(); }
  CKxSketch3D& GetSketchObject() const { return GetCollection().GetOwnerSketch(); }
  HRESULT GetCurve(RDxCurveGenerator3*& curve) const { return GetNode(curve); }

  HRESULT get_CompanionObject(Companion** result) { return GetCompanion(result); }
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_Parent(Sketch3D** result);
  HRESULT get_SketchEntities(SketchEntities3DEnumerator** result);
  HRESULT BreakLink();
  HRESULT RunCommand();

 protected:
  // The same curve of the sketch seen directly.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  HRESULT GetService(IKxSketch3dService*& service) {
    return GetCollection().GetSketch3DService(service);
  }
  // Writes null into the out argument that `Redefine` must be given and does not use.
  static HRESULT ClearReserved(IDispatch** reserved);
};

// One kind of those curves, whose shared members the base serves. The kind's header includes
// "idl/sketch3d/curves_serve.h". Seen through an occurrence, its type is the plain one plus
// `kProxyStep`.
template <class Plain, class Proxy, LONG kPlainType, LONG kProxyStep = 0x70>
class CKxGeneratedCurve
    : public KxServe<Plain, CKxGeneratedCurveBase, KxTwin<CKxGeneratedCurveBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxGeneratedCurveBase, KxTwin<CKxGeneratedCurveBase, Plain, Proxy>>;

 public:
  using Interface = Plain;
  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kPlainType + kProxyStep : kPlainType; }
};

// The objects of the client's entity: the entity itself when it is one object, else the items of
// the collection that it is. E_INVALIDARG for anything else; the refusal names `argument`.
HRESULT KxReadModelEntities(IDispatch* entity, std::vector<FBxPathedObject>& objects,
                            std::wstring_view argument);

// A client's planar face: its object, and its plane. E_INVALIDARG for any other object or face;
// the refusal names `argument`.
HRESULT KxReadPlanarFace(IUnknown* face, FBxPathedObject& object, ZmGePlane& plane,
                         std::wstring_view argument);

// E_INVALIDARG unless what the object stands for is seen from the document of `sketch`, as all
// that a sketch keeps of the model must be; the refusal names `argument`.
HRESULT KxRequireSeenFrom(const RDxSketch3d& sketch, const FBxPathedObject& object,
                          std::wstring_view argument);
HRESULT KxRequireSeenFrom(const RDxSketch3d& sketch, const std::vector<FBxPathedObject>& objects,
                          std::wstring_view argument);

// What the sources stand for, in order.
std::vector<FBxPathedObject> KxObjectsOfSources(const std::vector<RDxSketchSource*>& sources);

// The names that a client finds a generator by in its collection: its label, then its own name.
KxItemNames KxLabelThenName(RDxCurveGenerator3& curve);

// The automation object of what a generator keeps as its input.
HRESULT KxGetSourceObject(CCalvoraPvtFactory& factory, const RDxSketchSource& source,
                          IKxComponentOccurrence* occurrence, IDispatch** result);
