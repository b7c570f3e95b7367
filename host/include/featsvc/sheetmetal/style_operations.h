#pragma once

#include <string>
#include <vector>

#include "sheetmodel/styles.h"

// The two ways of a style's code: the model's value and the code that clients see. Where several
// model values have one code, the first row of that code is the one written.
struct KxStyleCodeRow {
  LONG model;
  LONG code;
};

struct KX_HOST_API KxStyleCodeTable {
  const KxStyleCodeRow* rows;
  std::size_t count;

  // 0 for a value, or a code, that no row has.
  LONG CodeOf(LONG model) const;
  bool ModelOf(LONG code, LONG& model) const;
};

KX_HOST_API const KxStyleCodeTable& KxRuleChoiceCodes(MBxRuleChoice choice);
// The two-bend intersection types that offer a further option, and those options.
KX_HOST_API const KxStyleCodeTable& KxTwoBendOptionCodes();
KX_HOST_API const KxStyleCodeTable& KxEquationOperatorCodes();
KX_HOST_API const KxStyleCodeTable& KxEquationTypeCodes();
KX_HOST_API const KxStyleCodeTable& KxUnfoldTypeCodes();

// A bounded equation as clients give it: its operators as their codes.
using KxBoundedEquation = MBxBoundedEquation;

// The styles and unfold methods of a sheet-metal part and of the library of styles. Each edit is
// one transaction; an edit of the active style's lengths moves the part's parameters with it.
class IKxSheetMetalStyleOperations {
 public:
  virtual ~IKxSheetMetalStyleOperations() = default;

  // The document's styles when `library` is false, else the library's, in order of creation.
  virtual std::vector<MBxSheetMetalRuleStyle*> GetRuleStyles(bool library) = 0;
  virtual std::vector<MBxSheetMetalUnfoldStyle*> GetUnfoldStyles(bool library) = 0;
  virtual std::vector<MBxMaterialStyle*> GetMaterials() = 0;
  // The style of the other place of the same kind and name: the library's for a document style.
  virtual RDxNode* FindTwin(const RDxNode& style) = 0;
  // Bit 2: a style that the library lacks may not be saved there; bit 4: styles may be taken
  // from the library.
  virtual LONG GetFolderOptions() = 0;

  // Gives the bodies a style of their own, or with null the active one again; the sheet of the
  // faces that start them takes the style's thickness.
  virtual HRESULT SetBodyStyle(const std::vector<RDxBody*>& bodies,
                               MBxSheetMetalRuleStyle* style) = 0;

  virtual HRESULT Activate(MBxSheetMetalRuleStyle& style) = 0;
  virtual HRESULT ActivateUnfoldStyle(MBxSheetMetalUnfoldStyle& style) = 0;
  // E_FAIL while the style is in use.
  virtual HRESULT DeleteStyle(RDxNode& style) = 0;
  virtual HRESULT SaveStyleToGlobal(RDxNode& style) = 0;
  virtual HRESULT UpdateStyleFromGlobal(RDxNode& style) = 0;
  virtual HRESULT CopyStyleToDocument(RDxNode& style, RDxNode*& copy) = 0;
  // A new document style of the source's kind and values; E_FAIL for a name that is taken.
  virtual HRESULT CopyStyle(RDxNode& source, const std::wstring& name, RDxNode*& copy) = 0;
  virtual HRESULT RenameStyle(RDxNode& style, const std::wstring& name) = 0;

  // A length text, which the caller has checked.
  virtual HRESULT SetRuleLength(MBxSheetMetalRuleStyle& style, MBxRuleLength length,
                                const std::wstring& text) = 0;
  // A code of the choice; E_INVALIDARG for one that the choice does not have.
  virtual HRESULT SetRuleChoice(MBxSheetMetalRuleStyle& style, MBxRuleChoice choice, LONG code) = 0;
  virtual HRESULT SetTwoBendOption(MBxSheetMetalRuleStyle& style, LONG code) = 0;
  virtual HRESULT SetRuleUnfoldStyle(MBxSheetMetalRuleStyle& style,
                                     MBxSheetMetalUnfoldStyle* unfold) = 0;
  virtual HRESULT SetRuleMaterial(MBxSheetMetalRuleStyle& style, MBxMaterialStyle* material) = 0;

  virtual HRESULT AddLinearUnfoldStyle(const std::wstring& name, const std::wstring& kFactor,
                                       MBxSheetMetalUnfoldStyle*& style) = 0;
  // E_INVALIDARG for a file that is no bend table of the host's format.
  virtual HRESULT AddBendTableUnfoldStyle(const std::wstring& name, const std::wstring& path,
                                          MBxSheetMetalUnfoldStyle*& style) = 0;
  virtual HRESULT AddCustomEquationUnfoldStyle(const std::wstring& name,
                                               MBxSheetMetalUnfoldStyle*& style) = 0;
  // False when the file cannot be written.
  virtual bool WriteBendTable(const MBxSheetMetalUnfoldStyle& style, const std::wstring& path) = 0;
  virtual HRESULT SetKFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) = 0;
  virtual HRESULT SetSplineFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) = 0;
  virtual HRESULT SetBendAngleType(MBxSheetMetalUnfoldStyle& style, LONG code) = 0;
  virtual HRESULT DeleteEquation(MBxSheetMetalUnfoldStyle& style, LONG place) = 0;
  // Replaces the equation at `place`, or inserts one after it (-1: in front), and sets the
  // equations' type, both by their codes.
  virtual HRESULT SetEquation(MBxSheetMetalUnfoldStyle& style, bool replace, LONG place,
                              LONG equationType, const KxBoundedEquation& equation) = 0;
};
