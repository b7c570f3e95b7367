/*
 * Turns a client's arguments for a flange width into the fields of a WidthExtentData record, and
 * maps a model extent back to its width code. The writers take measures through the caller's
 * reader and placement objects through KxClassifyPlacementInput, and return at the first failure.
 * Those that read arguments set ExtentType last, so after a failure the record still names its
 * earlier kind, though some of its other fields may already be new.
 */
#include "features/sheetmetal/width_extent.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "core/arguments/objects.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/extents.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

// The answer is built in a local and copied out at the end, so a failure leaves the caller's
// reference as it was. On success the whole reference is replaced, and just one of plane, point
// and entity is set.
HRESULT KxClassifyPlacementInput(IUnknown* input, KxPlacementReference& reference,
                                 std::wstring_view argument) {
  const auto wrongKind = [&] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"a work plane, work point, face or vertex");
  };
  KX_REQUIRE(input, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // Asked before the path is resolved, so that an object without this interface is refused as the
  // wrong kind, with the argument named.
  KX_REQUIRE(KxAnswers(input, IidOf<_IKxObjectSupport>()), wrongKind());
  FBxPathedObject pathed;
  KX_TRY(KxNameTheArgument(KxGetPathedObject(input, pathed), argument));
  const FBxObject* object = pathed.Object();
  KX_REQUIRE(object, E_FAIL);
  KxPlacementReference classified;
  switch (object->MajorType()) {
    case FBxMajorType::kDesignModel: {
      RSeIDed* stored = object->StoredObject();
      KX_REQUIRE(stored, E_FAIL);
      // The type code and the class of the stored object must agree: a work plane code on an
      // object that is no RDxPlane is refused as the wrong kind.
      if (object->Type() == kWorkPlaneObject && KxMetaCast<RDxPlane>(stored)) {
        classified.plane = KxMetaCast<RDxPlane>(stored);
      } else if (object->Type() == kWorkPointObject && KxMetaCast<RDxPoint3>(stored)) {
        classified.point = KxMetaCast<RDxPoint3>(stored);
      } else {
        return wrongKind();
      }
      break;
    }
    case FBxMajorType::kModeler: {
      const MIxENTITY& entity = object->MIxObj()->Entity();
      KX_REQUIRE(entity, E_FAIL);
      // Other kinds of body entity are refused here, before anything is kept.
      KX_REQUIRE(entity.Kind() == MIxKind::kFace || entity.Kind() == MIxKind::kVertex, wrongKind());
      classified.entity = entity;
      break;
    }
    default:
      return wrongKind();
  }
  reference = classified;
  return S_OK;
}

namespace {

// Reads into a local first, so a refused width never reaches the record. Asking for above zero
// refuses 0 and -2, and NaN as well, since that comparison is false for it.
HRESULT ReadWidth(const KxMeasureReader& read, const VARIANT& value, KxFeatureValue& width) {
  KxFeatureValue read_;
  KX_TRY(read(value, RDxUnitKind::kLength, read_));
  KX_REQUIRE(read_.number > 0.0,
             KxRefuseArgument(E_INVALIDARG, L"width", KxArgumentFault::kOutOfRange, L"above 0"));
  width = std::move(read_);
  return S_OK;
}

}  // namespace

HRESULT KxWriteEdgeWidth(WidthExtentData& record) {
  record.ExtentType = kEdgeWidthExtent;
  return S_OK;
}

HRESULT KxWriteCenteredWidth(const KxMeasureReader& read, const VARIANT& width,
                             WidthExtentData& record) {
  KX_TRY(ReadWidth(read, width, record.Width));
  record.Centered = true;
  record.ExtentType = kCenteredWidthExtent;
  return S_OK;
}

// A reference that is refused leaves the new Width and Offset1 in the record beside the old
// ExtentType.
HRESULT KxWriteWidthOffsetWidth(const KxMeasureReader& read, const VARIANT& width,
                                const VARIANT& offset, IUnknown* reference, VARIANT_BOOL reverse,
                                WidthExtentData& record) {
  KX_TRY(ReadWidth(read, width, record.Width));
  KX_TRY(read(offset, RDxUnitKind::kLength, record.Offset1));
  KX_TRY(KxClassifyPlacementInput(reference, record.Reference1, L"reference"));
  record.ReverseDirection = reverse != VARIANT_FALSE;
  record.Centered = false;
  record.ExtentType = kWidthOffsetWidthExtent;
  return S_OK;
}

HRESULT KxWriteOffsetWidth(const KxMeasureReader& read, IUnknown* firstReference,
                           const VARIANT& firstOffset, IUnknown* secondReference,
                           const VARIANT& secondOffset, const KxWidthRule& rule,
                           WidthExtentData& record) {
  // Kept as callable steps because the order decides which failure a client sees when several
  // arguments are bad.
  const std::function<HRESULT()> steps[] = {
      [&] {
        return KxClassifyPlacementInput(firstReference, record.Reference1, L"firstReference");
      },
      [&] {
        return KxClassifyPlacementInput(secondReference, record.Reference2, L"secondReference");
      },
      [&] { return read(firstOffset, RDxUnitKind::kLength, record.Offset1); },
      [&] { return read(secondOffset, RDxUnitKind::kLength, record.Offset2); },
  };
  // The steps above by their place, in each order.
  constexpr int kOrders[][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 2, 1, 3}};
  // The rows follow the enumerators of KxOffsetOrder, so the two must change together. kInTurn is
  // 2 and picks {0, 2, 1, 3}: first reference, first offset, second reference, second offset.
  for (const int step : kOrders[static_cast<int>(rule.offsetOrder)]) {
    KX_TRY(steps[step]());
  }
  record.ExtentType = kOffsetWidthExtent;
  return S_OK;
}

HRESULT KxWriteFromToWidth(IUnknown* from, IUnknown* to, WidthExtentData& record) {
  KX_TRY(KxClassifyPlacementInput(from, record.Reference1, L"from"));
  KX_TRY(KxClassifyPlacementInput(to, record.Reference2, L"to"));
  record.ExtentType = kFromToWidthExtent;
  return S_OK;
}

HRESULT KxWidthCodeOfExtent(const MBxFlangeExtent& extent, LONG& code) {
  switch (extent.GetType()) {
    case MBxFlangeExtentType::kEdge:
      code = kEdgeWidthExtent;
      return S_OK;
    case MBxFlangeExtentType::kWidth: {
      // The type alone does not settle the code here: centered and offset widths share kWidth, and
      // IsCentered tells them apart.
      const auto* width = KxMetaCast<MBxFlangeWidthExtent>(&extent);
      KX_REQUIRE(width, E_FAIL);
      code = width->IsCentered() ? kCenteredWidthExtent : kWidthOffsetWidthExtent;
      return S_OK;
    }
    case MBxFlangeExtentType::kOffset:
      code = kOffsetWidthExtent;
      return S_OK;
    case MBxFlangeExtentType::kDistance: {
      const auto* distance = KxMetaCast<MBxFlangeDistanceExtent>(&extent);
      // A distance type whose object is no MBxFlangeDistanceExtent is answered with the edge code,
      // not with a failure.
      if (!distance) {
        code = kEdgeWidthExtent;
        return S_OK;
      }
      switch (distance->TermationValue()) {
        case MBxFlangeDistanceExtent::kTo:
          code = kToExtent;
          break;
        case MBxFlangeDistanceExtent::kFromTo:
          code = kFromToExtent;
          break;
        default:
          code = kDistanceExtent;
      }
      return S_OK;
    }
    case MBxFlangeExtentType::kFromTo:
      code = kFromToWidthExtent;
      return S_OK;
  }
  // Reached by a type that has no case above; code is then left as the caller had it.
  return E_FAIL;
}
