#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "features/sheetmetal/styles/part_style.h"

class CKxUnfoldMethods;
class CSheetMetalPvtFactory;

// An unfold method: how the bends of a part are developed into its flat, by a K-factor, a bend
// table or bounded equations.
class CKxUnfoldMethod final : public CKxPartStyle<UnfoldMethod> {
 public:
  CKxUnfoldMethod(CKxUnfoldMethods& owner, MBxSheetMetalUnfoldStyle& style);

  LONG TypeCode() const override { return kUnfoldMethodObject; }

  HRESULT put_Name(BSTR name) override;
  HRESULT Copy(BSTR name, Style** result) override;

  HRESULT get_UnfoldMethodType(UnfoldMethodTypeEnum* type) override;
  HRESULT get_KFactor(BSTR* factor) override;
  HRESULT put_KFactor(BSTR factor) override;
  HRESULT ExportBendTable(BSTR fileName) override;
  HRESULT get_BendAngleType(BendAngleTypeEnum* type) override;
  HRESULT put_BendAngleType(BendAngleTypeEnum type) override;
  HRESULT DeleteEquation(LONG index) override;
  HRESULT get_EquationCount(LONG* count) override;
  HRESULT get_EquationType(UnfoldEquationTypeEnum* type) override;
  HRESULT GetEquation(LONG index, BSTR* equation, BSTR* firstNumber,
                      EquationOperatorEnum* firstOperator, BSTR* variable, BSTR* lastNumber,
                      EquationOperatorEnum* lastOperator) override;
  HRESULT SetEquation(LONG index, UnfoldEquationTypeEnum equationType, BSTR equation,
                      BSTR firstNumber, EquationOperatorEnum firstOperator, BSTR variable,
                      BSTR lastNumber, EquationOperatorEnum lastOperator) override;
  HRESULT get_SplineFactor(BSTR* factor) override;
  HRESULT put_SplineFactor(BSTR factor) override;

 protected:
  HRESULT WrapStyle(RDxNode& style, REFIID iid, void** result) override;
  LONG StyleTypeCode() const override { return kUnfoldMethodStyleType; }

 private:
  HRESULT GetUnfold(MBxSheetMetalUnfoldStyle*& style, IKxSheetMetalStyleOperations*& operations,
                    bool inDocument);
  CKxUnfoldMethods& Methods() const;
};

// The unfold methods that the document holds. It keeps the objects of every unfold method, so
// that one method is one object.
class CKxUnfoldMethods final
    : public KxStyleCollection<UnfoldMethods, UnfoldMethod, MBxSheetMetalUnfoldStyle> {
 public:
  explicit CKxUnfoldMethods(CSheetMetalPvtFactory& owner);

  LONG TypeCode() const override { return kUnfoldMethodsObject; }

  HRESULT AddLinearUnfoldMethod(BSTR name, BSTR kFactor, UnfoldMethod** result) override;
  HRESULT AddBendTableUnfoldMethod(BSTR name, BSTR fileName, UnfoldMethod** result) override;
  HRESULT AddCustomEquationUnfoldMethod(BSTR name, UnfoldMethod** result) override;

  // E_FAIL for what is no unfold method.
  HRESULT GetUnfoldMethodObject(RSeIDed* style, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& styles) override;
  HRESULT WrapItem(MBxSheetMetalUnfoldStyle* const& style, UnfoldMethod** result) override;
  // The first lines of an add: the name free, and the document's style operations.
  HRESULT BeginAdd(BSTR name, IKxSheetMetalStyleOperations*& operations);
  HRESULT WrapAdded(MBxSheetMetalUnfoldStyle* style, UnfoldMethod** result);

  KxCache<RSeFatTransactedRef, CKxUnfoldMethod> methods_;
};
