/*
 * Backs the object through which clients read and change the thread of a hole or of a thread
 * feature. It works in two modes: with an owner, its record is made anew from the feature's thread
 * attribute; without one, it keeps the record that it was made with and refuses changes. Reads
 * mostly pass through ReadSource, which prefers the record and falls back on the attribute.
 * Changes pass through Write, which lets an edit function alter a fresh record and hands it to
 * ApplyRecord, where the kind of feature and owner selects the host's operation.
 */
#include "features/placed/thread/thread_info.h"

#include <algorithm>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/placed/hole.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "featsvc/placed/thread_operations.h"
#include "features/placed/thread/thread_texts.h"
#include "geomlibx/surfaces.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "modelquery/resolution.h"
#include "objstore/services.h"
#include "topomatch/thread_database.h"

namespace {

bool IsThreadFeature(const RDxFeature& feature) {
  return feature.GetTemplateGUID() == RDxThread::g_guid;
}

// A face that is no cylinder counts as infinitely wide, so it cannot be the narrowest wall while a
// cylinder is present.
double RadiusOf(const MIxFACE& face) {
  const auto* cylinder = dynamic_cast<const ZmGeCylinder*>(face.RoundSurface());
  return cylinder ? cylinder->radius() : std::numeric_limits<double>::infinity();
}

// The faces that carry the thread: the walls of a hole of its full diameter, not those of a bore
// at its mouth; the faces that a thread feature marks.
std::vector<MIxFACE> ThreadedFacesOf(const RDxFeature& feature) {
  std::vector<MIxFACE> faces;
  if (IsThreadFeature(feature)) {
    if (const RDxFaceSet* set = feature.GetState(RDxThread::kFaces)) {
      faces = set->GetFaces();
    }
    return faces;
  }
  for (const MIxENTITY& face : RDxKxUtil::GetFacesOfType(feature, FaceQueryType::kSide)) {
    faces.emplace_back(face);
  }
  // Needed before the search: the smallest element of an empty list is its end, which must not be
  // dereferenced.
  if (faces.empty()) {
    return faces;
  }
  // With radii 5, 5 and 8 the narrowest is 5, and the face of 8, a bore's wall, is dropped. The
  // tolerance keeps walls that differ only by rounding. If no face is a cylinder, infinity is not
  // less than infinity and the list ends empty.
  const double narrowest = RadiusOf(*std::ranges::min_element(faces, {}, RadiusOf));
  std::erase_if(faces, [&](const MIxFACE& face) {
    return !(RadiusOf(face) < narrowest + kModelerResolution.equalPoint());
  });
  return faces;
}

}  // namespace

// The base.

HRESULT KxReadClientsThread(IUnknown* info, std::wstring_view argument, NMxThreadInfo*& record) {
  record = nullptr;
  KX_REQUIRE(info, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(info), KxRefuseMissingNode(E_FAIL, info, argument));
  // Only this library's thread information holds a thread record.
  CKxThreadInfoBase* given = CKxThreadInfoBase::From(info);
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                     L"thread information"));
  // The record still belongs to the information object. For one with an owner, the next
  // GetThreadRecord may replace it, so the pointer is for immediate use.
  record = given->GetThreadRecord();
  KX_REQUIRE(record, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                      L"information that a Create member made"));
  return S_OK;
}

HRESULT KxCopyThreadText(std::wstring_view text, BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(text, result);
}

CKxThreadInfoBase::CKxThreadInfoBase(const KxFeatureOwner& owner)
    : XObjectSupport(owner.Object()), owner_(owner) {}

CKxThreadInfoBase::CKxThreadInfoBase(KxOwner owner, std::unique_ptr<NMxThreadInfo> record)
    : XObjectSupport(owner), record_(std::move(record)) {}

CKxThreadInfoBase::~CKxThreadInfoBase() = default;

CKxThreadInfoBase* CKxThreadInfoBase::From(IUnknown* object) {
  return dynamic_cast<CKxThreadInfoBase*>(KxObject::From(object));
}

RDxFeature* CKxThreadInfoBase::GetOwnerFeature() const {
  return owner_ ? owner_->FeatureToRead() : nullptr;
}

const RDxThreadAttribute* CKxThreadInfoBase::GetThreadAttribute() const {
  return KxFindAttribute<RDxThreadAttribute>(GetOwnerFeature());
}

HRESULT CKxThreadInfoBase::CheckOwner() const {
  RDxFeature* feature = nullptr;
  // Only the result counts; the feature pointer is dropped. An owner in a part, or no owner at
  // all, passes without a test.
  return owner_ && !owner_->IsPartFeature() ? owner_->GetFeatureToRead(feature) : S_OK;
}

HRESULT CKxThreadInfoBase::MakeRecordFromAttribute(std::unique_ptr<NMxThreadInfo>& record) const {
  KX_TRY(CheckOwner());
  const RDxThreadAttribute* attribute = GetThreadAttribute();
  KX_REQUIRE(attribute, E_FAIL);
  record = attribute->MakeRecord(false);
  // Success promises a record, which lets Write dereference it without a test of its own.
  return record ? S_OK : E_FAIL;
}

NMxThreadInfo* CKxThreadInfoBase::GetThreadRecord() {
  std::unique_ptr<NMxThreadInfo> fresh;
  // With an owner, each call replaces the record, so pointers from earlier calls become invalid.
  // If no fresh record can be made, the last one stays, or null if there was none. Without an
  // owner, this is the record given at construction.
  if (GetOwnerFeature() && SUCCEEDED(MakeRecordFromAttribute(fresh)) && fresh) {
    record_ = std::move(fresh);
  }
  return record_.get();
}

HRESULT CKxThreadInfoBase::ApplyRecord(const NMxThreadInfo& record) {
  KX_REQUIRE(owner_, E_FAIL);
  RDxFeature* feature = nullptr;
  KX_TRY(owner_->GetFeatureToEdit(feature));
  HRESULT applied = E_FAIL;
  if (IsThreadFeature(*feature)) {
    IKxFeatureService* service = nullptr;
    KX_TRY(owner_->BeginEdit(feature, service));
    applied = service->Threads().SetThreadFeatureThreadInfo(*feature, record);
  } else if (owner_->IsPartFeature()) {
    // The kind is tested before BeginEdit, so that a feature that is no hole is refused before any
    // edit starts.
    KX_REQUIRE(RDxHoleUtil::IsHoleFeature(*feature), E_FAIL);
    IKxFeatureCreator* creator = nullptr;
    KX_TRY(owner_->BeginEdit(feature, creator));
    applied = creator->Holes().SetHoleThread(*feature, record);
  } else {
    // An assembly's hole is tapped on its primitive, through the assembly's feature service.
    KX_REQUIRE(RDxHoleUtil::IsHoleFeature(*feature), E_FAIL);
    IKxFeatureService* service = nullptr;
    KX_TRY(owner_->BeginEdit(feature, service));
    applied = service->Holes().SetHoleThread(*feature, record);
  }
  // Other success codes become S_OK, so that an S_FALSE from the host cannot be taken for the
  // "unchanged" answer that put_FullLength gives.
  return FAILED(applied) ? applied : S_OK;
}

HRESULT CKxThreadInfoBase::RequireUsed() const {
  return owner_ ? S_OK
                : KxFailBecause(E_FAIL,
                                L"no thread or hole uses this information yet: it keeps "
                                L"the values that it was made with");
}

HRESULT CKxThreadInfoBase::Write(const std::function<HRESULT(NMxThreadInfo&)>& edit,
                                 HRESULT unchanged) {
  // Comes first so that unused information is refused with its explanation, not with the bare
  // E_FAIL of a missing attribute.
  KX_TRY(RequireUsed());
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(MakeRecordFromAttribute(record));
  const HRESULT edited = edit(*record);
  // Only S_OK from the edit reaches the host. S_FALSE becomes the caller's answer for "unchanged",
  // and an error goes out as it is. The record is local, so in both cases record_ and the feature
  // stay as they were.
  if (edited != S_OK) {
    return edited == S_FALSE ? unchanged : edited;
  }
  return ApplyRecord(*record);
}

HRESULT CKxThreadInfoBase::PutFlag(bool (NMxThreadInfo::*read)() const, void (NMxThreadInfo::*on)(),
                                   void (NMxThreadInfo::*off)(), VARIANT_BOOL value) {
  return Write([&](NMxThreadInfo& record) -> HRESULT {
    const bool wanted = value != VARIANT_FALSE;
    // Setting right-handed on a right-handed thread stops here: Write turns the S_FALSE into S_OK
    // and the host is not called.
    if ((record.*read)() == wanted) {
      return S_FALSE;
    }
    (record.*(wanted ? on : off))();
    return S_OK;
  });
}

HRESULT CKxThreadInfoBase::GetObject(KxObjectHandle* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  NMxThreadInfo* record = GetThreadRecord();
  KX_REQUIRE(record, E_FAIL);
  *result = KxObjectHandle(nullptr, record);
  return S_OK;
}

HRESULT CKxThreadInfoBase::get_ThreadType(BSTR* type) {
  KX_CLEAR_OUT(type);
  std::wstring name;
  KX_TRY(ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    name = values.tabName;
    return S_OK;
  }));
  // The client's type name is looked up from the table name, so a thread without one fails here,
  // while get_StoredThreadType hands the stored name out as it is.
  KX_REQUIRE(!name.empty(), E_FAIL);
  const IFxThreadDatabase* threads = KxGetStaticInterface<IFxThreadDatabase>();
  KX_REQUIRE(threads, E_FAIL);
  return KxCopyThreadText(threads->GetClientTypeName(name), type);
}

HRESULT CKxThreadInfoBase::put_ThreadType(BSTR) {
  return S_OK;
}

HRESULT CKxThreadInfoBase::get_StoredThreadType(BSTR* type) {
  KX_CLEAR_OUT(type);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxCopyThreadText(values.tabName, type);
  });
}

HRESULT CKxThreadInfoBase::get_Metric(VARIANT_BOOL* metric) {
  KX_CLEAR_OUT(metric);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxGetFlag(values.unit == NMxThreadValues::Unit::kMetric, metric);
  });
}

HRESULT CKxThreadInfoBase::put_Metric(VARIANT_BOOL metric) {
  // Each unit has its own query, and the value wanted is true in both cases. PutFlag therefore
  // never picks the "off" setter, and the same setter fills both places.
  return metric != VARIANT_FALSE ? PutFlag(&NMxThreadInfo::isMMThread, &NMxThreadInfo::setToMetric,
                                           &NMxThreadInfo::setToMetric, VARIANT_TRUE)
                                 : PutFlag(&NMxThreadInfo::isInchThread, &NMxThreadInfo::setToInch,
                                           &NMxThreadInfo::setToInch, VARIANT_TRUE);
}

HRESULT CKxThreadInfoBase::get_Internal(VARIANT_BOOL* internal) {
  KX_CLEAR_OUT(internal);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxGetFlag(values.internal, internal);
  });
}

HRESULT CKxThreadInfoBase::put_Internal(VARIANT_BOOL internal) {
  return PutFlag(&NMxThreadInfo::isInternal, &NMxThreadInfo::setInternal,
                 &NMxThreadInfo::setExternal, internal);
}

HRESULT CKxThreadInfoBase::get_RightHanded(VARIANT_BOOL* rightHanded) {
  KX_CLEAR_OUT(rightHanded);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxGetFlag(values.rightHanded, rightHanded);
  });
}

HRESULT CKxThreadInfoBase::put_RightHanded(VARIANT_BOOL rightHanded) {
  return PutFlag(&NMxThreadInfo::isRightHanded, &NMxThreadInfo::setRightHanded,
                 &NMxThreadInfo::setLeftHanded, rightHanded);
}

HRESULT CKxThreadInfoBase::get_NominalSize(BSTR* size) {
  KX_CLEAR_OUT(size);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxCopyThreadText(values.nominalDiameter, size);
  });
}

HRESULT CKxThreadInfoBase::put_NominalSize(BSTR size) {
  std::wstring text;
  // The text is checked before Write, so a bad text is refused as an argument even when nothing
  // uses the information.
  KX_TRY(KxReadThreadText(size, L"NominalSize", text));
  // Moving the text out is sound because Write runs the edit at most once. There is no comparison
  // with the old size, so the same size again still goes to the host.
  return Write([&](NMxThreadInfo& record) {
    record.SetNominalDiameter(std::move(text));
    return S_OK;
  });
}

HRESULT CKxThreadInfoBase::get_ThreadDesignation(BSTR* designation) {
  KX_CLEAR_OUT(designation);
  KX_TRY(CheckOwner());
  // The designation comes from a method of the record or attribute, not from their values, so the
  // order of ReadSource is repeated here by hand.
  if (const NMxThreadInfo* record = GetThreadRecord()) {
    return KxCopyThreadText(record->GetThreadDesignation(), designation);
  }
  const RDxThreadAttribute* attribute = GetThreadAttribute();
  KX_REQUIRE(attribute, E_FAIL);
  return KxCopyThreadText(attribute->GetThreadDesignation(), designation);
}

HRESULT CKxThreadInfoBase::get_CustomThreadDesignation(BSTR* designation) {
  KX_CLEAR_OUT(designation);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxCopyThreadText(values.customDesignation, designation);
  });
}

HRESULT CKxThreadInfoBase::GetThreadAxis(std::vector<ZmGePoint3d>& points,
                                         ZmGeVector3d& direction) {
  KX_REQUIRE(owner_, E_FAIL);
  KX_TRY(CheckOwner());
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  // BeginEdit is called for the feature and the service; this method itself sets nothing. Its
  // errors, like those of the axis query, are reported as plain E_FAIL.
  KX_REQUIRE(SUCCEEDED(owner_->BeginEdit(feature, service)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(service->Threads().GetThreadAxis(*feature, ThreadedFacesOf(*feature), points,
                                                        direction)),
             E_FAIL);
  KX_REQUIRE(direction.length() >= kModelerResolution.equalPoint(), E_FAIL);
  return S_OK;
}

HRESULT CKxThreadInfoBase::get_ThreadBasePoints(ObjectsEnumerator** points) {
  KX_CLEAR_OUT(points);
  std::vector<ZmGePoint3d> axis;
  ZmGeVector3d direction;
  KX_TRY(GetThreadAxis(axis, direction));
  KxObjectList objects;
  for (const ZmGePoint3d& point : axis) {
    CComPtr<Point> object;
    KX_TRY(KxMakeTransient(Factory(), point, &object));
    objects.emplace_back(object);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(points));
}

HRESULT CKxThreadInfoBase::get_ThreadDirection(IDispatch** direction) {
  KX_CLEAR_OUT(direction);
  std::vector<ZmGePoint3d> axis;
  ZmGeVector3d vector;
  KX_TRY(GetThreadAxis(axis, vector));
  // The points are not handed out here, but an axis without any counts as none.
  // get_ThreadBasePoints makes no such test and would return an empty collection.
  KX_REQUIRE(!axis.empty(), E_FAIL);
  CComPtr<Vector> object;
  KX_TRY(KxMakeTransient(Factory(), vector, &object));
  return object.QueryInterface(direction);
}

HRESULT CKxThreadInfoBase::get_ThreadUnitDirection(IDispatch** direction) {
  KX_CLEAR_OUT(direction);
  std::vector<ZmGePoint3d> axis;
  ZmGeVector3d vector;
  KX_TRY(GetThreadAxis(axis, vector));
  KX_REQUIRE(!axis.empty(), E_FAIL);
  CComPtr<UnitVector> object;
  // The same vector as in get_ThreadDirection, made into a unit vector; GetThreadAxis has already
  // refused one too short to have a direction.
  KX_TRY(KxMakeTransient(Factory(), vector, &object));
  return object.QueryInterface(direction);
}

HRESULT CKxThreadInfoBase::get_FullLength(VARIANT_BOOL* fullLength) {
  KX_CLEAR_OUT(fullLength);
  // Unlike the other flags, this one is not read from unused information, although that has a
  // record.
  KX_TRY(RequireUsed());
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) {
    return KxGetFlag(values.fullLength, fullLength);
  });
}

HRESULT CKxThreadInfoBase::put_FullLength(VARIANT_BOOL fullLength) {
  // Written out instead of using PutFlag, because the client is told when nothing changed: full
  // length set on a full thread answers S_FALSE, where the other flags answer S_OK.
  return Write(
      [&](NMxThreadInfo& record) -> HRESULT {
        const bool wanted = fullLength != VARIANT_FALSE;
        if (record.isFullLength() == wanted) {
          return S_FALSE;
        }
        wanted ? record.setToFullLength() : record.unsetToFullLength();
        return S_OK;
      },
      S_FALSE);
}
