#pragma once

#include "featsvc/sheetmetal/style_operations.h"

class RDxFragment;

// Keeps the styles and unfold methods of one sheet-metal part and of its library, which starts
// empty. A library style is one that the document does not hold (`MBxStyleStatus::cached`).
class KxStyleEditor final : public IKxSheetMetalStyleOperations {
 public:
  explicit KxStyleEditor(RDxFragment& part) : part_(part) {}

  std::vector<MBxSheetMetalRuleStyle*> GetRuleStyles(bool library) override;
  std::vector<MBxSheetMetalUnfoldStyle*> GetUnfoldStyles(bool library) override;
  std::vector<MBxMaterialStyle*> GetMaterials() override;
  RDxNode* FindTwin(const RDxNode& style) override;
  LONG GetFolderOptions() override { return kFolderOptions; }

  HRESULT SetBodyStyle(const std::vector<RDxBody*>& bodies, MBxSheetMetalRuleStyle* style) override;

  HRESULT Activate(MBxSheetMetalRuleStyle& style) override;
  HRESULT ActivateUnfoldStyle(MBxSheetMetalUnfoldStyle& style) override;
  HRESULT DeleteStyle(RDxNode& style) override;
  HRESULT SaveStyleToGlobal(RDxNode& style) override;
  HRESULT UpdateStyleFromGlobal(RDxNode& style) override;
  HRESULT CopyStyleToDocument(RDxNode& style, RDxNode*& copy) override;
  HRESULT CopyStyle(RDxNode& source, const std::wstring& name, RDxNode*& copy) override;
  HRESULT RenameStyle(RDxNode& style, const std::wstring& name) override;

  HRESULT SetRuleLength(MBxSheetMetalRuleStyle& style, MBxRuleLength length,
                        const std::wstring& text) override;
  HRESULT SetRuleChoice(MBxSheetMetalRuleStyle& style, MBxRuleChoice choice, LONG code) override;
  HRESULT SetTwoBendOption(MBxSheetMetalRuleStyle& style, LONG code) override;
  HRESULT SetRuleUnfoldStyle(MBxSheetMetalRuleStyle& style,
                             MBxSheetMetalUnfoldStyle* unfold) override;
  HRESULT SetRuleMaterial(MBxSheetMetalRuleStyle& style, MBxMaterialStyle* material) override;

  HRESULT AddLinearUnfoldStyle(const std::wstring& name, const std::wstring& kFactor,
                               MBxSheetMetalUnfoldStyle*& style) override;
  HRESULT AddBendTableUnfoldStyle(const std::wstring& name, const std::wstring& path,
                                  MBxSheetMetalUnfoldStyle*& style) override;
  HRESULT AddCustomEquationUnfoldStyle(const std::wstring& name,
                                       MBxSheetMetalUnfoldStyle*& style) override;
  bool WriteBendTable(const MBxSheetMetalUnfoldStyle& style, const std::wstring& path) override;
  HRESULT SetKFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) override;
  HRESULT SetSplineFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) override;
  HRESULT SetBendAngleType(MBxSheetMetalUnfoldStyle& style, LONG code) override;
  HRESULT DeleteEquation(MBxSheetMetalUnfoldStyle& style, LONG place) override;
  HRESULT SetEquation(MBxSheetMetalUnfoldStyle& style, bool replace, LONG place, LONG equationType,
                      const KxBoundedEquation& equation) override;

 private:
  // Styles may be taken from the library, and any style may be saved there.
  static constexpr LONG kFolderOptions = 4;

  // A live node of this part, not of another document.
  bool IsOfPart(const RDxNode& node) const;
  bool IsNameTaken(const RDxNode& kind, const std::wstring& name, bool library);
  // The parameters of thickness and radii take the active style's lengths.
  HRESULT FollowActiveStyle();
  // The plates of the body stand on the parameter.
  void SetSheetOfBody(const RDxBody& body, RDxReal& thickness);
  HRESULT EditUnfold(MBxSheetMetalUnfoldStyle& style, const auto& edit);
  HRESULT EditRule(MBxSheetMetalRuleStyle& style, const auto& edit);

  RDxFragment& part_;
};
