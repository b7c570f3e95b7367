#include "mass/mass_props.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_support.h"
#include "apikit/mass_property_service.h"
#include "asmmodel/occurrence_mass.h"
#include "asmmodel/unmeasured.h"
#include "basekit/exception.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/assembly.h"
#include "features/sheetmetal/flat_pattern.h"
#include "objpaths/path.h"
#include "objstore/services.h"
#include "sheetmodel/flat_pattern.h"

namespace {

constexpr double kGramsPerKilogram = 1000.0;
constexpr double kUnchanged = IKxMassPropertyService::kUnchanged;
constexpr double kRemoveOverride = IKxMassPropertyService::kRemoveOverride;

constexpr LONG kLevelToAccuracy = kLowMassAccuracy - static_cast<LONG>(MIxAccuracy::kLow);

MassAccuracyEnum AccuracyOf(MIxAccuracy level) {
  return static_cast<MassAccuracyEnum>(static_cast<LONG>(level) + kLevelToAccuracy);
}

// The comparison is strict: a precision that exactly meets a level earns the level below.
MIxAccuracy LevelAchievedBy(double precision) {
  for (const auto level : {MIxAccuracy::kVeryHigh, MIxAccuracy::kHigh, MIxAccuracy::kMedium}) {
    if (precision < MIxMassPropRequestor::GetReqAccuracy(level)) {
      return level;
    }
  }
  return MIxAccuracy::kLow;
}

HRESULT ClearOuts(std::initializer_list<double*> outs) {
  for (double* out : outs) {
    KX_CLEAR_OUT(out);
  }
  return S_OK;
}

bool IsFinite(const MIxInertiaTensor& tensor) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (!std::isfinite(tensor(row, column))) {
        return false;
      }
    }
  }
  return true;
}

HRESULT HandOut(const ZmGeVector3d& values, double* first, double* second, double* third) {
  *first = values.x;
  *second = values.y;
  *third = values.z;
  return S_OK;
}

}  // namespace

CKxMassProps::CKxMassProps(KxObject& factory, bool flatPattern)
    : KxAutomation(factory), flatPattern_(flatPattern) {}

CKxMassProps::CKxMassProps(KxObject& factory, RDxPassiveOccPath occurrence)
    : KxAutomation(factory), occurrence_(std::move(occurrence)) {}

HRESULT CKxMassProps::get_Volume(double* volume) {
  return GetMeasure(&MIxMassPropState::volume, volume);
}

HRESULT CKxMassProps::put_Volume(double volume) {
  KX_REQUIRE(volume >= 0,
             KxRefuseArgument(E_INVALIDARG, L"Volume", KxArgumentFault::kOutOfRange, L"0 or more"));
  return SetOverrides(kUnchanged, volume);
}

HRESULT CKxMassProps::get_Area(double* area) {
  return GetMeasure(&MIxMassPropState::area, area);
}

HRESULT CKxMassProps::get_Mass(double* mass) {
  KX_TRY(GetMeasure(&MIxMassPropState::mass, mass));
  *mass /= kGramsPerKilogram;
  return S_OK;
}

HRESULT CKxMassProps::put_Mass(double mass) {
  KX_REQUIRE(mass >= 0,
             KxRefuseArgument(E_INVALIDARG, L"Mass", KxArgumentFault::kOutOfRange, L"0 or more"));
  return SetOverrides(mass * kGramsPerKilogram, kUnchanged);
}

HRESULT CKxMassProps::get_Accuracy(MassAccuracyEnum* accuracy) {
  return KxGetValue(AccuracyOf(level_), accuracy);
}

HRESULT CKxMassProps::put_Accuracy(MassAccuracyEnum accuracy) {
  KX_REQUIRE(accuracy >= kLowMassAccuracy && accuracy <= kVeryHighMassAccuracy,
             KxRefuseArgument(E_INVALIDARG, L"Accuracy", KxArgumentFault::kUnknownCode));
  level_ = static_cast<MIxAccuracy>(accuracy - kLevelToAccuracy);
  ForgetPrecisions();
  return S_OK;
}

HRESULT CKxMassProps::get_AchievedAccuracy(MassAccuracyEnum* accuracy) {
  KX_TRY(KxGetValue(kUnknownMassAccuracy, accuracy));

  RDxComponent* subject = nullptr;
  KX_TRY(GetSubject(subject));
  const auto* service = KxGetInterface<IFxMassProp>(subject);
  if (!service || !service->IsAvailable(MIxMassPropRequestor::Presence())) {
    return S_OK;
  }

  MIxMassPropState state;
  KX_TRY(Compute(state));
  *accuracy = AccuracyOf(LevelAchievedBy(std::max(state.volumePrecision, state.areaPrecision)));
  return S_OK;
}

HRESULT CKxMassProps::get_CenterOfMass(Point** center) {
  KX_CLEAR_OUT(center);
  Inertia inertia;
  KX_TRY(GetInertia(inertia, false));
  return KxMakeTransient(Factory(), inertia.center, center);
}

HRESULT CKxMassProps::XYZMomentsOfInertia(double* xx, double* yy, double* zz, double* xy,
                                          double* yz, double* xz) {
  KX_TRY(ClearOuts({xx, yy, zz, xy, yz, xz}));
  Inertia inertia;
  KX_TRY(GetInertia(inertia));

  const MIxInertiaTensor& tensor = inertia.tensor;
  const ZmGeVector3d moments(tensor(0, 0), tensor(1, 1), tensor(2, 2));
  const ZmGeVector3d products(tensor(1, 0), tensor(2, 1), tensor(2, 0));
  KX_TRY(HandOut(moments / kGramsPerKilogram, xx, yy, zz));
  return HandOut(products / kGramsPerKilogram, xy, yz, xz);
}

HRESULT CKxMassProps::PrincipalMomentsOfInertia(double* first, double* second, double* third) {
  KX_TRY(ClearOuts({first, second, third}));
  Inertia inertia;
  KX_TRY(GetInertia(inertia));
  return HandOut(inertia.tensor.CalcPrinciples() / kGramsPerKilogram, first, second, third);
}

HRESULT CKxMassProps::RadiusOfGyration(double* first, double* second, double* third) {
  KX_TRY(ClearOuts({first, second, third}));
  Inertia inertia;
  KX_TRY(GetInertia(inertia));
  return HandOut(inertia.tensor.CalcRadiiOfGyration(inertia.mass), first, second, third);
}

HRESULT CKxMassProps::GetPrecisions(double* area, double* volume) {
  KX_TRY(ClearOuts({area, volume}));
  MIxMassPropState state;
  KX_TRY(Compute(state));
  *area = state.areaPrecision;
  *volume = state.volumePrecision;
  return S_OK;
}

HRESULT CKxMassProps::get_RequiredPrecision(double* precision) {
  return KxGetValue(RequiredPrecision(), precision);
}

HRESULT CKxMassProps::get_CacheResults(VARIANT_BOOL* cache) {
  KX_REQUIRE(cache, E_FAIL);
  return KxGetFlag(cacheResults_, cache);
}

HRESULT CKxMassProps::put_CacheResults(VARIANT_BOOL cache) {
  cacheResults_ = cache != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxMassProps::get_IncludeCosmetic(VARIANT_BOOL* include) {
  return KxGetFlag(includeCosmetic_, include);
}

HRESULT CKxMassProps::put_IncludeCosmetic(VARIANT_BOOL include) {
  includeCosmetic_ = include != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxMassProps::get_QuantityValues(VARIANT_BOOL* use) {
  KX_CLEAR_OUT(use);
  KX_TRY(RequireAssembly());
  return KxGetFlag(quantityValues_, use);
}

HRESULT CKxMassProps::put_QuantityValues(VARIANT_BOOL use) {
  KX_TRY(RequireAssembly());
  quantityValues_ = use != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxMassProps::get_MassOverridden(VARIANT_BOOL* overridden) {
  return IsOverridden(&MIxMassPropState::mass, overridden);
}

HRESULT CKxMassProps::put_MassOverridden(VARIANT_BOOL overridden) {
  KX_TRY(KxPutFalseOnly(overridden));
  return SetOverrides(kRemoveOverride, kUnchanged);
}

HRESULT CKxMassProps::get_VolumeOverridden(VARIANT_BOOL* overridden) {
  return IsOverridden(&MIxMassPropState::volume, overridden);
}

HRESULT CKxMassProps::put_VolumeOverridden(VARIANT_BOOL overridden) {
  KX_TRY(KxPutFalseOnly(overridden));
  return SetOverrides(kUnchanged, kRemoveOverride);
}

HRESULT CKxMassProps::PrincipalAxes(double* aboutX, double* aboutY, double* aboutZ) {
  KX_TRY(ClearOuts({aboutX, aboutY, aboutZ}));
  Inertia inertia;
  KX_TRY(GetInertia(inertia));
  return HandOut(inertia.tensor.CalcPrincipleRotations(), aboutX, aboutY, aboutZ);
}

// A drawing, among the documents, has no mass to measure.
constexpr wchar_t kNoMassInItsDocument[] = L"its document is neither a part nor an assembly";

HRESULT CKxMassProps::GetSubject(RDxComponent*& subject) {
  RSeDatabase* database = nullptr;
  KX_TRY(GetDatabase(database));
  if (!occurrence_.IsEmpty()) {
    FBxPath path;
    KX_TRY(GetOccurrencePath(*database, path));
    database = path.End();
  }
  subject = KxMetaCast<RDxComponent>(database->Segment().GetRoot());
  KX_REQUIRE(subject, KxFailBecause(E_FAIL, kNoMassInItsDocument));
  return S_OK;
}

HRESULT CKxMassProps::GetOccurrencePath(RSeDatabase& database, FBxPath& path) const {
  path = occurrence_.ConvertTo(database);
  KX_REQUIRE(!path.IsNull() && path.End(),
             KxFailBecause(E_FAIL, L"the occurrence that it measures is deleted"));
  return S_OK;
}

HRESULT CKxMassProps::GetDatabase(RSeDatabase*& database) {
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetDatabase, database));
  return flatPattern_ ? KxRequireMeasurableFlatPattern(Factory()) : S_OK;
}

HRESULT CKxMassProps::RequireAssembly() {
  RDxComponent* subject = nullptr;
  KX_TRY(GetSubject(subject));
  return KxIsA<RDxAssembly>(subject)
             ? S_OK
             : KxFailBecause(E_FAIL, L"only an assembly counts its occurrences by quantity");
}

// The subject comes first, so that a write to a closed document says so whatever the flags.
HRESULT CKxMassProps::SetOverrides(double mass, double volume) {
  RDxComponent* subject = nullptr;
  IKxMassPropertyService* service = nullptr;
  KX_TRY(GetSubject(subject));
  KX_REQUIRE(!includeCosmetic_ && !quantityValues_,
             KxFailBecause(E_FAIL, L"cosmetic or quantity values are included"));
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetMassPropertyService, service));
  return service->SetOverrides(*subject, mass, volume);
}

// What the results say of themselves, where no body or component of the subject says more.
HRESULT CKxMassProps::FailUnknown(Measure which, const MIxMassPropState& state) {
  RDxComponent* subject = nullptr;
  KX_TRY(GetSubject(subject));
  const std::wstring why = KxWhyMassIsUnknown(*subject, which == &MIxMassPropState::area);
  if (!why.empty()) {
    return KxFailBecause(E_FAIL, L"the measure is unknown: " + why);
  }
  // The assembly's own features may leave unknown what the occurrence's part measures alone.
  if (!occurrence_.IsEmpty()) {
    RSeDatabase* database = nullptr;
    FBxPath path;
    KX_TRY(GetDatabase(database));
    KX_TRY(GetOccurrencePath(*database, path));
    if (const std::wstring seen = AmKxOccurrenceUtil::WhyUnknownInOccurrence(path); !seen.empty()) {
      return KxFailBecause(E_FAIL, L"the measure is unknown: " + seen);
    }
  }
  return FailAsResultsSay(state);
}

HRESULT CKxMassProps::FailAsResultsSay(const MIxMassPropState& state) {
  return state.unknownBecause.empty() ? E_FAIL : KxFailBecause(E_FAIL, state.unknownBecause);
}

HRESULT CKxMassProps::GetMeasure(Measure which, double* result) {
  KX_CLEAR_OUT(result);
  MIxMassPropState state;
  KX_TRY(Compute(state));

  const MIxMeasure& measure = state.*which;
  KX_REQUIRE(measure.value, FailUnknown(which, state));
  *result = quantityValues_ && !measure.overridden ? measure.byQuantity : *measure.value;
  if (includeCosmetic_) {
    *result += measure.cosmetic;
  }
  return S_OK;
}

HRESULT CKxMassProps::IsOverridden(Measure which, VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  MIxMassPropState state;
  KX_TRY(Compute(state));
  return KxGetFlag((state.*which).overridden, result);
}

HRESULT CKxMassProps::GetInertia(Inertia& inertia, bool ofMoments) {
  MIxMassPropState state;
  KX_TRY(Compute(state));
  KX_REQUIRE(state.distribution, FailUnknown(&MIxMassPropState::mass, state));
  KX_REQUIRE(state.distribution->total > 0,
             KxFailBecause(E_FAIL,
                           L"the document has no mass, so it has no centre of mass or "
                           L"moments"));

  const MIxMoments& mass = *state.distribution;
  inertia = {mass.Center(), mass.total, MIxInertiaTensor(mass)};
  inertia.tensor.TranslateBy(inertia.center, inertia.mass);
  // The moments are summed about the origin, where those of a mass far enough away overflow.
  KX_REQUIRE(
      inertia.center.isFinite() && (!ofMoments || IsFinite(inertia.tensor)),
      KxFailBecause(E_FAIL, ofMoments ? L"the mass lies so far from the origin that its moments "
                                        L"are beyond the largest number, so they cannot be computed"
                                      : L"the mass lies so far from the origin that its moments "
                                        L"are beyond the largest number, so its centre cannot be "
                                        L"computed"));
  return S_OK;
}

HRESULT CKxMassProps::Compute(MIxMassPropState& state) {
  try {
    KX_TRY(AskHost(state));
  } catch (UTxException& exception) {
    exception.SetHandled();
    return E_FAIL;
  }
  KX_REQUIRE(!state.IsInvalid(), E_FAIL);
  areaPrecision_ = IfCoarse(state.areaPrecision);
  volumePrecision_ = IfCoarse(state.volumePrecision);
  return S_OK;
}

HRESULT CKxMassProps::AskHost(MIxMassPropState& state) {
  RSeDatabase* database = nullptr;
  KX_TRY(GetDatabase(database));

  if (!occurrence_.IsEmpty()) {
    FBxPath path;
    KX_TRY(GetOccurrencePath(*database, path));
    if (RemembersPrecisions() && !AmKxOccurrenceUtil::IsMassPropertiesAvailable(path, Request())) {
      ForgetPrecisions();
    }
    state = AmKxOccurrenceUtil::GetMassProperties(path, Request());
    return S_OK;
  }

  if (flatPattern_) {
    const IFxFlatPattern* flat = database->Interfaces().Find<IFxFlatPattern>();
    KX_REQUIRE(flat, E_FAIL);
    state = flat->Calculate();
    return S_OK;
  }
  auto* service = KxGetInterface<IFxMassProp>(database);
  KX_REQUIRE(service, KxFailBecause(E_FAIL, kNoMassInItsDocument));
  if (RemembersPrecisions() && !service->IsAvailable(Request())) {
    ForgetPrecisions();
  }
  state = service->Calculate(Request());
  return S_OK;
}

MIxMassPropRequestor CKxMassProps::Request() const {
  return {.volumePrecision = volumePrecision_.value_or(RequiredPrecision()),
          .areaPrecision = areaPrecision_.value_or(RequiredPrecision()),
          .cacheResults = cacheResults_};
}

double CKxMassProps::RequiredPrecision() const {
  return MIxMassPropRequestor::GetReqAccuracy(level_);
}

std::optional<double> CKxMassProps::IfCoarse(double precision) const {
  return precision > RequiredPrecision() ? std::optional(precision) : std::nullopt;
}

void CKxMassProps::ForgetPrecisions() {
  areaPrecision_.reset();
  volumePrecision_.reset();
}
