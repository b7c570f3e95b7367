#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "features/sheetmetal/styles/material.h"
#include "features/sheetmetal/styles/part_style.h"

class CKxSheetMetalStyles;
class CSheetMetalPvtFactory;

// A sheet-metal style: the thickness, radii, reliefs, corners, material and unfold method that
// a part's sheet is made by. Its lengths are texts in the document's units.
class CKxSheetMetalStyle final : public CKxPartStyle<SheetMetalStyle> {
 public:
  CKxSheetMetalStyle(CKxSheetMetalStyles& owner, MBxSheetMetalRuleStyle& style);

  LONG TypeCode() const override { return kSheetMetalStyleObject; }

  HRESULT put_Name(BSTR name) override;
  HRESULT Copy(BSTR name, Style** result) override;
  HRESULT Activate() override;

  HRESULT get_BendRadius(BSTR* radius) override;
  HRESULT put_BendRadius(BSTR radius) override;
  HRESULT get_BendReliefType(BendReliefTypeEnum* type) override;
  HRESULT put_BendReliefType(BendReliefTypeEnum type) override;
  HRESULT get_MinimumRemnant(BSTR* remnant) override;
  HRESULT put_MinimumRemnant(BSTR remnant) override;
  HRESULT get_BendReliefWidth(BSTR* width) override;
  HRESULT put_BendReliefWidth(BSTR width) override;
  HRESULT get_BendTransition(BendTransitionTypeEnum* transition) override;
  HRESULT put_BendTransition(BendTransitionTypeEnum transition) override;
  HRESULT get_BendReliefDepth(BSTR* depth) override;
  HRESULT put_BendReliefDepth(BSTR depth) override;
  HRESULT get_TwoBendIntersectionSize(BSTR* size) override;
  HRESULT put_TwoBendIntersectionSize(BSTR size) override;
  HRESULT get_TwoBendIntersectionType(TwoBendIntersectionTypeEnum* type) override;
  HRESULT put_TwoBendIntersectionType(TwoBendIntersectionTypeEnum type) override;
  HRESULT get_PunchRepresentationType(PunchRepresentationTypeEnum* type) override;
  HRESULT put_PunchRepresentationType(PunchRepresentationTypeEnum type) override;
  HRESULT get_TransitionRadius(BSTR* radius) override;
  HRESULT put_TransitionRadius(BSTR radius) override;
  HRESULT get_ThreeBendIntersectionType(ThreeBendIntersectionTypeEnum* type) override;
  HRESULT put_ThreeBendIntersectionType(ThreeBendIntersectionTypeEnum type) override;
  HRESULT get_ThreeBendIntersectionSize(BSTR* size) override;
  HRESULT put_ThreeBendIntersectionSize(BSTR size) override;
  HRESULT get_Material(IDispatch** material) override;
  HRESULT put_Material(IDispatch* material) override;
  HRESULT get_Thickness(BSTR* thickness) override;
  HRESULT put_Thickness(BSTR thickness) override;
  HRESULT get_UnfoldMethod(UnfoldMethod** method) override;
  HRESULT put_UnfoldMethod(UnfoldMethod* method) override;
  HRESULT get_BendAngleRepresentationType(BendAngleTypeEnum* type) override;
  HRESULT put_BendAngleRepresentationType(BendAngleTypeEnum type) override;
  HRESULT get_GapSize(BSTR* size) override;
  HRESULT put_GapSize(BSTR size) override;
  HRESULT get_TwoBendIntersectionOption(TwoBendIntersectionOptionEnum* option) override;
  HRESULT put_TwoBendIntersectionOption(TwoBendIntersectionOptionEnum option) override;

 protected:
  HRESULT WrapStyle(RDxNode& style, REFIID iid, void** result) override;
  LONG StyleTypeCode() const override { return kSheetMetalStyleType; }

 private:
  HRESULT GetRule(MBxSheetMetalRuleStyle*& style, IKxSheetMetalStyleOperations*& operations);
  HRESULT GetLength(MBxRuleLength length, BSTR* text);
  // A length above zero, or from zero on where `zeroAllowed`.
  HRESULT PutLength(MBxRuleLength length, BSTR text, bool zeroAllowed = false);
  HRESULT GetChoice(MBxRuleChoice choice, LONG* code);
  HRESULT PutChoice(MBxRuleChoice choice, LONG code);
  CKxSheetMetalStyles& Styles() const;
};

// The sheet-metal styles that the document holds. It keeps the objects of every style, of the
// library's too, so that one style is one object.
class CKxSheetMetalStyles final
    : public KxStyleCollection<SheetMetalStyles, SheetMetalStyle, MBxSheetMetalRuleStyle> {
 public:
  explicit CKxSheetMetalStyles(CSheetMetalPvtFactory& owner);

  LONG TypeCode() const override { return kSheetMetalStylesObject; }

  HRESULT Add(IUnknown* source, BSTR name, SheetMetalStyle** result) override;

  // E_FAIL for what is no sheet-metal style.
  HRESULT GetStyleObject(RSeIDed* style, REFIID iid, void** result);
  HRESULT GetMaterialObject(MBxMaterialStyle& material, IDispatch** result);

 private:
  HRESULT ListItems(Entries& styles) override;
  HRESULT WrapItem(MBxSheetMetalRuleStyle* const& style, SheetMetalStyle** result) override;

  KxCache<RSeFatTransactedRef, CKxSheetMetalStyle> styles_;
  KxCache<RSeFatTransactedRef, CKxSheetMetalMaterial> materials_;
};
