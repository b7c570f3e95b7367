/*
 * Judges and reads what clients give as a joint's origins, alignments, offsets and bounding faces.
 * Objects arrive as raw IDispatch pointers, bare or wrapped in a geometry intent; the helpers at
 * the top unwrap them and resolve them to a model entity or a component instance, and the
 * predicates build on those. The predicates answer false for unusable input, while the readers and
 * KxRequireOffsetReference turn it into refusals that name the argument. No state is kept between
 * calls.
 */
#include "assembly/joints/joint_origins.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "core/arguments/expression_texts.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/plane.h"
#include "geomlibx/surfaces.h"
#include "idl/collections.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/parameter.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_variant.h"

namespace {

// A geometry intent's geometry, or the object itself; null when an intent has none.
CComPtr<IDispatch> GeometryOf(IDispatch* object, bool* withIntent = nullptr) {
  // The flag is cleared first, so each early return below leaves it false.
  if (withIntent)
    *withIntent = false;
  const CComQIPtr<GeometryIntent> intent(object);
  if (!intent)
    return CComPtr<IDispatch>(object);
  CComPtr<IDispatch> geometry;
  CComVariant place;
  if (FAILED(intent->get_Geometry(&geometry)) || FAILED(intent->get_Intent(&place)))
    return {};
  // An intent object can exist without a place on its geometry; only a non-empty place counts as
  // an intent for the callers.
  if (withIntent)
    *withIntent = place.vt != VT_EMPTY;
  return geometry;
}

HRESULT PathedObjectOf(IDispatch* object, FBxPathedObject& pathed) {
  const CComPtr<IDispatch> geometry = GeometryOf(object);
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  // A null object, or one without this interface, ends here, so callers need not test the
  // unwrapped geometry themselves.
  KX_REQUIRE(support, E_FAIL);
  return support->GetPathedObject(&pathed);
}

MIxENTITY EntityOf(IDispatch* object) {
  FBxPathedObject pathed;
  if (FAILED(PathedObjectOf(object, pathed)))
    return {};
  // An object that is not an FBx object gives an empty entity. Face and edge tests on it then
  // fail, and the callers go on to their interface checks.
  const auto* picked = pathed.As<MIxFBxObject>();
  return picked ? picked->Entity() : MIxENTITY();
}

RDxComponentInstance* InstanceOf(IDispatch* object) {
  FBxPathedObject pathed;
  if (!object || FAILED(PathedObjectOf(object, pathed)))
    return nullptr;
  return RDxOccurrenceUtil::GetInstance(RDxOccurrenceUtil::GetPath(pathed.Path()));
}

template <class... Interfaces>
bool AnswersAny(IDispatch* object) {
  // The fold stops at the first interface that the object answers; a null object answers none.
  return ((CComQIPtr<Interfaces>(object) != nullptr) || ...);
}

}  // namespace

bool KxIsInSameOccurrence(IDispatch* a, IDispatch* b) {
  RDxComponentInstance* first = InstanceOf(a);
  // Two objects that both lack an instance are not counted as being in the same occurrence, which
  // is why the first is tested for null.
  return first && first == InstanceOf(b);
}

bool KxIsValidJointOrigin(IDispatch* candidate, IDispatch* other) {
  if (!CComQIPtr<GeometryIntent>(candidate))
    return false;
  bool withIntent = false;
  const CComPtr<IDispatch> geometry = GeometryOf(candidate, &withIntent);
  const MIxENTITY entity = EntityOf(geometry);
  // A bare face or edge is not enough: the intent must also give a place on it.
  if (!geometry || !withIntent || !(MIxFACE(entity) || MIxEDGE(entity)))
    return false;
  // With no other origin given yet, the candidate is judged alone; otherwise the two must lie in
  // different occurrences, since a joint connects two.
  return !other || !KxIsInSameOccurrence(candidate, other);
}

bool KxIsValidJointAlignment(IDispatch* alignment, IDispatch* origin) {
  if (!alignment || !origin)
    return false;
  bool withIntent = false;
  const CComPtr<IDispatch> geometry = GeometryOf(alignment, &withIntent);
  if (!geometry)
    return false;
  const MIxENTITY entity = EntityOf(geometry);
  bool accepted = false;
  if (const MIxFACE face(entity); face) {
    // Every face names a direction, save a sphere's.
    const ZmGeRoundSurface* round = face.RoundSurface();
    accepted = !round || round->type() != ZmGeEntityKind::kSphere;
  } else if (const MIxEDGE edge(entity); edge) {
    // The intent decides which edges qualify. A circular edge is accepted with an intent and
    // refused without one; a straight edge is the reverse.
    accepted = withIntent ? edge.IsCircular() || edge.IsElliptical() : edge.IsLinear();
  } else {
    accepted = AnswersAny<WorkPlane, WorkAxis, WorkPoint>(geometry);
  }
  // An alignment must share the occurrence of its origin, the opposite of the rule between two
  // origins.
  return accepted && KxIsInSameOccurrence(geometry, origin);
}

// Narrower than the alignment test for faces and work features: a face must be planar, and a work
// point is refused. An intent is unwrapped but its place is ignored, so a circular edge passes
// with or without one, and an elliptical edge does not.
bool KxIsValidOffsetReference(IDispatch* reference, IDispatch* origin) {
  if (!reference || !origin)
    return false;
  const CComPtr<IDispatch> geometry = GeometryOf(reference);
  const MIxENTITY entity = EntityOf(geometry);
  bool accepted = false;
  if (const MIxFACE face(entity); face) {
    accepted = face.Plane() != nullptr;
  } else if (const MIxEDGE edge(entity); edge) {
    accepted = edge.IsLinear() || edge.IsCircular();
  } else {
    accepted = AnswersAny<WorkPlane, WorkAxis>(geometry);
  }
  return accepted && KxIsInSameOccurrence(geometry, origin);
}

// Gives 2 for no alignment, 1 for one that carries an intent with a place, and 0 for any other
// object.
int KxGetJointAlignmentKind(IDispatch* alignment) {
  if (!alignment)
    return 2;
  bool withIntent = false;
  return CComQIPtr<GeometryIntent>(alignment) && GeometryOf(alignment, &withIntent) && withIntent
             ? 1
             : 0;
}

bool KxAreJointAlignmentsCompatible(IDispatch* a, IDispatch* b) {
  const int first = KxGetJointAlignmentKind(a);
  const int second = KxGetJointAlignmentKind(b);
  // A missing alignment goes with anything, so 2 and 0 are compatible, while 1 and 0 are not.
  return first == second || first == 2 || second == 2;
}

bool KxArePlanarFacesCoplanar(IDispatch* a, IDispatch* b) {
  const MIxFACE first(EntityOf(a));
  const MIxFACE second(EntityOf(b));
  // False also covers input that is not two planar faces, so a caller that needs "planar but not
  // coplanar" must test planarity itself, as KxReadOriginFaces does.
  if (!first || !second || !first.Plane() || !second.Plane())
    return false;
  return first.Plane()->isCoplanarTo(*second.Plane());
}

bool KxIsPlanarFaceBeside(IDispatch* face, IDispatch* origin) {
  const MIxFACE entity(EntityOf(face));
  return entity && entity.Plane() && KxIsInSameOccurrence(face, origin);
}

// On failure `first` and `second` may already hold a face, so use them only on S_OK. A collection
// of more than two faces is accepted, but only its first two are read.
HRESULT KxReadOriginFaces(FaceCollection* faces, IDispatch* origin, CComPtr<IDispatch>& first,
                          CComPtr<IDispatch>& second) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_REQUIRE(
      SUCCEEDED(faces->get_Count(&count)) && count >= 2,
      KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kOutOfRange, L"two planar faces"));
  KX_REQUIRE(origin, KxFailBecause(E_INVALIDARG, L"the origin is not given yet"));
  const auto refuseFaces = [] {
    return KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                            L"two planar faces, not coplanar, in the occurrence of the origin");
  };
  for (LONG index = 1; index <= 2; ++index) {
    CComPtr<IDispatch>& item = index == 1 ? first : second;
    KX_REQUIRE(SUCCEEDED(faces->get_Item(index, &item)) && item, refuseFaces());
    KX_REQUIRE(KxIsPlanarFaceBeside(item, origin), refuseFaces());
  }
  // Checked last, because both faces must already be known to be planar for this answer to mean
  // anything.
  KX_REQUIRE(!KxArePlanarFacesCoplanar(first, second), refuseFaces());
  return S_OK;
}

bool KxIsNotGiven(const VARIANT& value) {
  // Automation clients mark an omitted optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, so
  // that counts as not given, like an empty or null variant.
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

HRESULT KxVariantToReferenceOrOffset(const VARIANT& value, CCalvoraPvtFactory* factory,
                                     CComPtr<IDispatch>& reference, std::wstring& text) {
  reference = nullptr;
  // ChangeType converts in place, so it works on a copy; the original value is still needed for
  // the text branch.
  CComVariant copy;
  KX_TRY(copy.Copy(&value));
  // A Parameter is an object too, but it stands for a distance, so it goes on to the text branch
  // instead of becoming a reference.
  if (SUCCEEDED(copy.ChangeType(VT_DISPATCH)) && copy.pdispVal &&
      !CComQIPtr<Parameter>(copy.pdispVal)) {
    reference = copy.pdispVal;
    KxLengthValueToExpressionText(factory, CComVariant(L"0.0"), text);
    return S_OK;
  }
  KX_REQUIRE(SUCCEEDED(KxLengthValueToExpressionText(factory, value, text)) && !text.empty(),
             E_FAIL);
  return S_OK;
}

HRESULT KxReadOriginOffset(const VARIANT& value, std::wstring_view argument,
                           CCalvoraPvtFactory* factory, CComPtr<IDispatch>& reference,
                           std::wstring& text) {
  // A missing argument is singled out first so that its refusal differs from that of a value of
  // the wrong kind.
  KX_REQUIRE(!KxIsNotGiven(value),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(SUCCEEDED(KxVariantToReferenceOrOffset(value, factory, reference, text)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a distance, or a reference to measure it from"));
  return S_OK;
}

HRESULT KxRequireOffsetReference(IDispatch* reference, IDispatch* origin,
                                 std::wstring_view argument) {
  // A null reference passes, as a plain distance needs none; a given one is refused while the
  // origin is missing.
  KX_REQUIRE(!reference || (origin && KxIsValidOffsetReference(reference, origin)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a reference in the occurrence of the origin"));
  return S_OK;
}

std::wstring_view KxOriginName(int index) {
  // Any index other than 0 names the second origin; KxAlignmentName follows the same rule.
  return index == 0 ? L"OriginOne" : L"OriginTwo";
}

std::wstring_view KxAlignmentName(int index) {
  return index == 0 ? L"AlignmentOne" : L"AlignmentTwo";
}

HRESULT KxRefuseJointOrigin(std::wstring_view argument) {
  // Answers E_FAIL, as does the alignment refusal below, where the offset and face checks answer
  // E_INVALIDARG.
  return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                          L"a face or an edge with an intent, in another occurrence than the "
                          L"other origin");
}

HRESULT KxRefuseJointAlignment(std::wstring_view argument) {
  return KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                          L"a face or an edge that names a direction, once its origin is given");
}
