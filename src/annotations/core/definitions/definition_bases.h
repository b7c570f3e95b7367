#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/make_object.h"
#include "core/object.h"
#include "geomlib/plane.h"
#include "geomlib/point.h"
#include "idl/annotations/annotations.h"
#include "idl/geometry_intent.h"
#include "platform/atl/com_ptr.h"

class CCalvoraPvtFactory;
class CKxModelAnnotationBase;
class CKxTransientAnnotationPlaneDefinition;
class DUx3DAnnotation;
class DUx3DSymbol;
class FWxStyle;
class UCx3DADimQualifierItem;
struct AnnotationPlane;

// What every definition of a made annotation answers: it reads its annotation on every call and
// edits it at once. A kind says whether its annotation lies on a plane, has an intent and a
// position of its own, as it is at the time of the call.
class CKxModelAnnotationDefinitionBase : public KxObject {
 public:
  explicit CKxModelAnnotationDefinitionBase(CKxModelAnnotationBase& annotation);

  CKxModelAnnotationBase& Annotation() const { return OwnerAs<CKxModelAnnotationBase>(); }

  HRESULT get_ApplicationDispatch(IDispatch** result);
  HRESULT get_ParentAnnotation(ModelAnnotation** result);
  HRESULT get_AnnotationPlane(AnnotationPlane** result);
  HRESULT put_AnnotationPlane(AnnotationPlane* plane);
  HRESULT get_AnnotationPlaneDefinition(AnnotationPlaneDefinition** result);
  HRESULT put_AnnotationPlaneDefinition(AnnotationPlaneDefinition* plane);
  HRESULT get_Intent(GeometryIntent** result);
  HRESULT put_Intent(GeometryIntent* intent);
  HRESULT get_Position(IDispatch** result);
  HRESULT put_Position(IDispatch* position);

  // The qualifier's items of the annotation's first three anchors, each with the recipe of its
  // geometry for the annotation's kind; the first anchor is required, a missing other one leaves
  // its item empty.
  HRESULT BuildAnchorQualifierItems(std::shared_ptr<UCx3DADimQualifierItem> (&items)[3]);
  // Whether the annotation's anchors make an annotation of one of the kinds that `recognise`
  // holds as bits (1 linear, 2 angular, 4 radius, 8 diameter, 0x70 the notes of holes) on the
  // plane.
  HRESULT QualifyDimensionOnPlane(LONG recognise, AnnotationPlane* plane, VARIANT_BOOL* applicable);

 protected:
  virtual bool PlaneApplies() = 0;
  virtual bool SupportsIntent() = 0;
  virtual bool SupportsPosition() = 0;

  // The annotation as a symbol; a dimension's definition answers for itself.
  HRESULT GetSymbol(DUx3DSymbol*& symbol);
  // Moves the annotation onto the plane as one edit.
  virtual HRESULT MoveToPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane, double rotation);
};

// What every definition that a client fills before its annotation is made answers: it only keeps
// the values, until a collection's `Add` or an annotation's `Definition` reads them.
class CKxTransientModelAnnotationDefinitionBase : public KxObject {
 public:
  using KxObject::KxObject;

  HRESULT get_ApplicationDispatch(IDispatch** result);
  HRESULT get_ParentAnnotation(ModelAnnotation** result);
  HRESULT get_AnnotationPlane(AnnotationPlane** result);
  HRESULT put_AnnotationPlane(AnnotationPlane* plane);
  HRESULT get_AnnotationPlaneDefinition(AnnotationPlaneDefinition** result);
  HRESULT put_AnnotationPlaneDefinition(AnnotationPlaneDefinition* plane);
  HRESULT get_Intent(GeometryIntent** result);
  HRESULT put_Intent(GeometryIntent* intent);
  HRESULT get_Position(IDispatch** result);
  HRESULT put_Position(IDispatch* position);

  // Whether the definition stands for a symbol in a general note's text.
  bool IsUnderGeneralNote() const { return underGeneralNote_; }
  void SetUnderGeneralNote(bool under) { underGeneralNote_ = under; }

  // The definition is to lie on the plane that the made annotation lies on now, if any.
  HRESULT TakePlaneOf(const DUx3DAnnotation& annotation);

  const CComPtr<GeometryIntent>& StoredIntent() const { return intent_; }
  // The name of the kind among the active drafting standard's defaults; none at this layer.
  virtual const char* GetStyleKindName() const { return nullptr; }
  // The style that the active drafting standard gives the kind; null for none.
  FWxStyle* GetDefaultObjectStyle();
  // Null until a client gives one.
  CKxTransientAnnotationPlaneDefinition* StoredPlane() const { return plane_; }
  const std::optional<ZmGePoint3d>& StoredPosition() const { return position_; }

 protected:
  // What the copy of a definition takes of this layer.
  void CopyCommonTo(CKxTransientModelAnnotationDefinitionBase& target);
  void ClearIntent() { intent_.Release(); }
  void ClearPosition() { position_.reset(); }

  // Whether the annotation is to lie on a plane: not when it stands in a general note's text.
  virtual bool PlaneApplies() { return !underGeneralNote_; }
  virtual bool SupportsIntent() { return !underGeneralNote_; }
  virtual bool SupportsPosition() { return !underGeneralNote_; }

 private:
  bool underGeneralNote_ = false;
  CComPtr<GeometryIntent> intent_;
  std::optional<ZmGePoint3d> position_;
  CComPtr<CKxTransientAnnotationPlaneDefinition> plane_;
};

// The point that a client gives a definition as its `Position`; `supported` says whether the
// annotation has a position of its own. Each refusal says why.
HRESULT KxReadDefinitionPosition(IDispatch* position, bool supported, ZmGePoint3d& point);

// A new definition in memory of class `Copy`, with the values that `source.CopyTo` gives it.
template <class Copy, class Source, class Interface>
HRESULT KxCopyDefinition(Source& source, Interface** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<Copy> copy = KxNew<Copy>(source.Factory());
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  KX_TRY(source.CopyTo(*copy));
  return KxHandOut(copy, result);
}

// E_INVALIDARG for a plane in memory that is taken from, or has its horizontal follow, geometry
// of another document than the factory's, as an anchor on it would be refused, which says that
// `argument` is of another document; S_OK for none. An empty `argument` is the one that the
// running member is about.
HRESULT KxCheckPlaneDocument(CCalvoraPvtFactory& factory,
                             CKxTransientAnnotationPlaneDefinition* plane,
                             std::wstring_view argument = {});

// A definition of a kind read as one in memory: the object itself, or a copy of a made one
// (`Made::CopyTo`) into a new `Copy`. E_INVALIDARG for any other object, or for a plane of another
// document, which the refusal says of the argument that the running member is about.
template <class Transient, class Made, class Interface, class Copy = Transient>
HRESULT KxReadDefinition(CCalvoraPvtFactory& factory, Interface* definition,
                         CComPtr<Transient>& transient) {
  KxObject* object = KxObject::From(definition);
  transient = dynamic_cast<Transient*>(object);
  if (transient) {
    return KxCheckPlaneDocument(factory, transient->StoredPlane());
  }
  auto* made = dynamic_cast<Made*>(object);
  KX_REQUIRE(made, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind));
  const CComPtr<Copy> copy = KxNew<Copy>(&factory);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  transient = copy;
  KX_TRY(made->CopyTo(*copy));
  return KxCheckPlaneDocument(factory, copy->StoredPlane());
}
