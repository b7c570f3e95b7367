/*
 * Creates coils from what a client gives. The four public methods fix the coil kind, put the two
 * main sizes in the order of that kind and call the shared Add. Add checks the profile and the
 * axis, reads the values into one KxCoilInputs, and only then asks the creator for the coil and
 * wraps the new feature. The public methods pass its result on to KxNameTheRefusedMeasure together
 * with the name, value and unit kind of both sizes.
 */
#include "features/swept/coil/coil_features.h"
#include "core/arguments/measures.h"
#include "features/swept/coil/coil_feature.h"

#include <numbers>

#include "apikit/argument_refusal.h"
#include "core/arguments/axes.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/value_or_text.h"
#include "dsgmodel/profile/profile.h"
#include "featsvc/swept/coil_operations.h"

namespace {

// In radians, about 1.5708; the fallback for a C or D value that the client leaves out while its
// flag is on.
constexpr double kRightAngle = std::numbers::pi / 2;

// With the flag off, the two values are not looked at, so even unreadable ones cause no failure.
// With it on, a missing first value and a second of 0.5 give about 1.5708 and 0.5. The parameter
// is a reference to an array of exactly two pointers, so another count does not compile.
HRESULT ReadPair(VARIANT_BOOL flag, const VARIANT* const (&given)[2], bool& on,
                 KxFeatureValue& first, KxFeatureValue& second) {
  on = flag != VARIANT_FALSE;
  if (!on) {
    return S_OK;
  }
  KX_TRY(KxReadOptionalFeatureValue(*given[0], kRightAngle, first));
  return KxReadOptionalFeatureValue(*given[1], kRightAngle, second);
}

}  // namespace

// `third` and `extras` may be null, as they are for a spiral; the matching inputs then stay as
// KxCoilInputs constructs them. Arguments are checked in a fixed order, profile, axis, then
// values, so the first bad one decides the error.
HRESULT CKxCoilFeatures::Add(RDxCoilTypeEnum kind, IDispatch* profile, IDispatch* axis,
                             const VARIANT& first, const VARIANT& second, LONG operation,
                             VARIANT_BOOL flagA, VARIANT_BOOL flagB, const VARIANT* third,
                             const Extras* extras, CoilFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kNotGiven));
  KxCoilInputs inputs;
  const CComQIPtr<_IKxObjectSupport> support(profile);
  KX_REQUIRE(support, KxRefuseMissingNode(E_FAIL, profile, L"profile"));
  // Declared at the level of the method so that the handle is still in scope when CreateCoil uses
  // the node taken from it.
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  inputs.profile = handle.Node();
  // The kind is tested before the owner, so an object that is no profile is refused as the wrong
  // kind, wherever it belongs.
  KX_REQUIRE(KxIsA<RDxProfile>(inputs.profile),
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kWrongKind, L"a profile"));
  KX_TRY(KxRequireOwnNode(Factory(), inputs.profile, L"profile"));

  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  bool known = false;
  KX_TRY(KxReadFeatureAxis(*Factory(), axis, inputs.axis, known));
  // The reader can succeed without recognising the object, so `known` has to be tested before the
  // axis is used.
  KX_REQUIRE(known, KxRefuseCoilAxis(L"axis"));
  KX_TRY(KxRequireOwnNode(Factory(), KxGetInternalObject(axis), L"axis"));

  KX_TRY(KxReadFeatureValue(first, inputs.values.first));
  KX_TRY(KxReadFeatureValue(second, inputs.values.second));
  if (third) {
    // A third value that the client leaves out counts as 0.
    KX_TRY(KxReadOptionalFeatureValue(*third, 0, inputs.values.third));
  }
  if (extras) {
    KX_TRY(ReadPair(extras->flagC, extras->valuesC, inputs.flagC, inputs.valueC1, inputs.valueC2));
    KX_TRY(ReadPair(extras->flagD, extras->valuesD, inputs.flagD, inputs.valueD1, inputs.valueD2));
  }
  inputs.operation = operation;
  // Any value other than VARIANT_FALSE is true, so 1 works as well as -1.
  inputs.flagA = flagA != VARIANT_FALSE;
  inputs.flagB = flagB != VARIANT_FALSE;

  // From here on the document is touched; the inputs are complete, so a refused argument never
  // gets as far as creating a coil.
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxFeature* coil = nullptr;
  KX_TRY(creator->Coils().CreateCoil(*root, kind, inputs, coil));
  return WrapNewFeature(coil, result, E_INVALIDARG);
}

HRESULT CKxCoilFeatures::AddCoil1(IDispatch* profile, IDispatch* axis, VARIANT pitch,
                                  VARIANT revolution, FeatureOperationEnum operation,
                                  VARIANT_BOOL flagA, VARIANT_BOOL flagB, VARIANT third,
                                  VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                                  VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                                  CoilFeature** result) {
  // Holds pointers to this method's own parameters, which is sound because Add finishes before the
  // method returns. The C and D pairs must keep the order in which Add reads them.
  const Extras extras = {flagC, {&valueC1, &valueC2}, flagD, {&valueD1, &valueD2}};
  // Add is an argument here, so it has already run when KxNameTheRefusedMeasure starts. The list
  // must name the sizes as the client knows them: pitch as a length, revolution without a unit.
  return KxNameTheRefusedMeasure(Factory(),
                                 Add(RDxCoilTypeEnum::kPitchAndRevolution, profile, axis, pitch,
                                     revolution, operation, flagA, flagB, &third, &extras, result),
                                 {{L"pitch", pitch, RDxUnitKind::kLength},
                                  {L"revolution", revolution, RDxUnitKind::kUnitless}});
}

// Revolution comes before height, in the parameters, in the call to Add and in the list of
// measures. Swapping them in one place alone would send a height as a number of revolutions or
// name the wrong argument.
HRESULT CKxCoilFeatures::AddCoil2(IDispatch* profile, IDispatch* axis, VARIANT revolution,
                                  VARIANT height, FeatureOperationEnum operation,
                                  VARIANT_BOOL flagA, VARIANT_BOOL flagB, VARIANT third,
                                  VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                                  VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                                  CoilFeature** result) {
  const Extras extras = {flagC, {&valueC1, &valueC2}, flagD, {&valueD1, &valueD2}};
  return KxNameTheRefusedMeasure(
      Factory(),
      Add(RDxCoilTypeEnum::kRevolutionAndHeight, profile, axis, revolution, height, operation,
          flagA, flagB, &third, &extras, result),
      {{L"revolution", revolution, RDxUnitKind::kUnitless},
       {L"height", height, RDxUnitKind::kLength}});
}

HRESULT CKxCoilFeatures::AddCoil3(IDispatch* profile, IDispatch* axis, VARIANT pitch,
                                  VARIANT height, FeatureOperationEnum operation,
                                  VARIANT_BOOL flagA, VARIANT_BOOL flagB, VARIANT third,
                                  VARIANT_BOOL flagC, VARIANT valueC1, VARIANT valueC2,
                                  VARIANT_BOOL flagD, VARIANT valueD1, VARIANT valueD2,
                                  CoilFeature** result) {
  const Extras extras = {flagC, {&valueC1, &valueC2}, flagD, {&valueD1, &valueD2}};
  // Both sizes of this kind are lengths, unlike in the other three, where revolution has no unit.
  return KxNameTheRefusedMeasure(
      Factory(),
      Add(RDxCoilTypeEnum::kPitchAndHeight, profile, axis, pitch, height, operation, flagA, flagB,
          &third, &extras, result),
      {{L"pitch", pitch, RDxUnitKind::kLength}, {L"height", height, RDxUnitKind::kLength}});
}

// A spiral takes no third value and no C or D values, so both pointers are null and Add skips
// those reads.
HRESULT CKxCoilFeatures::AddSpiralCoil(IDispatch* profile, IDispatch* axis, VARIANT pitch,
                                       VARIANT revolution, FeatureOperationEnum operation,
                                       VARIANT_BOOL flagA, VARIANT_BOOL flagB,
                                       CoilFeature** result) {
  return KxNameTheRefusedMeasure(Factory(),
                                 Add(RDxCoilTypeEnum::kSpiral, profile, axis, pitch, revolution,
                                     operation, flagA, flagB, nullptr, nullptr, result),
                                 {{L"pitch", pitch, RDxUnitKind::kLength},
                                  {L"revolution", revolution, RDxUnitKind::kUnitless}});
}
