/*
 * Declares the two forms of a feature control frame's definition: one over a frame that exists in
 * the model, and one held in memory until something is built from it. Both bases declare the same
 * members through one macro, and a thin final class over each serves them as
 * ModelFeatureControlFrameDefinition, so a client uses either in the same way. The made form
 * reaches its frame through GetFrame and changes it through EditGdtData, while the form in memory
 * keeps its state in KxFrameDefinitionValues. CopyTo on either form fills a definition in memory.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "annomodel/gdt.h"
#include "annomodel/gdt_styles.h"
#include "annotations/core/definitions/symbol_definition_bases.h"
#include "annotations/gdt/fcf/gdt_lines.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "idl/annotations/gdt/feature_control_frames_serve.h"
#include "idl/geometry.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"

class CKxModelFeatureControlFrame;
class CKxModelFeatureControlFrameRows;
class CKxModelFeatureControlFrameSpecifications;
class CKxTransientModelFeatureControlFrameDefinition;
class CKxTransientModelFeatureControlFrameRows;
class CKxTransientModelFeatureControlFrameSpecifications;

// The members that both definitions of a frame answer, each in its own way.
#define KX_FRAME_DEFINITION_MEMBERS                                            \
  HRESULT get_Parent(ModelFeatureControlFrame** result);                       \
  HRESULT get_Rows(ModelFeatureControlFrameRows** result);                     \
  HRESULT get_Specifications(ModelFeatureControlFrameSpecifications** result); \
  HRESULT get_AssociatedGeometry(ObjectCollection** result);                   \
  HRESULT put_AssociatedGeometry(ObjectCollection* geometry);                  \
  HRESULT get_Unrestricted(VARIANT_BOOL* result);                              \
  HRESULT put_Unrestricted(VARIANT_BOOL unrestricted);                         \
  HRESULT get_TopNoteText(BSTR* result);                                       \
  HRESULT put_TopNoteText(BSTR text);                                          \
  HRESULT get_NoteText(BSTR* result);                                          \
  HRESULT put_NoteText(BSTR text);                                             \
  HRESULT get_ShowAssociativeFacesQuantity(VARIANT_BOOL* result);              \
  HRESULT put_ShowAssociativeFacesQuantity(VARIANT_BOOL show);                 \
  HRESULT get_BetweenText1(BSTR* result);                                      \
  HRESULT put_BetweenText1(BSTR text);                                         \
  HRESULT get_BetweenText2(BSTR* result);                                      \
  HRESULT put_BetweenText2(BSTR text);                                         \
  HRESULT get_BetweenSymbol(GdtSymbolEnum* result);                            \
  HRESULT put_BetweenSymbol(GdtSymbolEnum symbol);                             \
  HRESULT get_LeaderRootPoint(::Point** result);                               \
  HRESULT put_LeaderRootPoint(IDispatch* point);                               \
  HRESULT get_AllAround(VARIANT_BOOL* result);                                 \
  HRESULT put_AllAround(VARIANT_BOOL allAround);                               \
  HRESULT get_LeaderProfile(LeaderProfileEnum* result);                        \
  HRESULT put_LeaderProfile(LeaderProfileEnum profile);                        \
  HRESULT get_Notes(BSTR* result);                                             \
  HRESULT put_Notes(BSTR notes);                                               \
  HRESULT get_ArrowheadType(LONG* result);                                     \
  HRESULT put_ArrowheadType(LONG type);                                        \
  HRESULT Copy(ModelFeatureControlFrameDefinition** result);                   \
  HRESULT get_TopNotes(BSTR* result);                                          \
  HRESULT put_TopNotes(BSTR notes);                                            \
  HRESULT get_MergeSymbolOverridden(VARIANT_BOOL* result);                     \
  HRESULT put_MergeSymbolOverridden(VARIANT_BOOL overridden);                  \
  HRESULT get_MergeSymbol(VARIANT_BOOL* result);                               \
  HRESULT put_MergeSymbol(VARIANT_BOOL merge);                                 \
  HRESULT get_GdtStateValue(double* result)

// What a made frame's definition answers besides the symbol layer: the frame's lines, notes,
// indicator, profile and merge flags, read from the frame on every call and changed at once
// through its one GD&T data edit.
class CKxModelFeatureControlFrameDefinitionBase : public CKxModelSymbolDefinitionBase {
 public:
  explicit CKxModelFeatureControlFrameDefinitionBase(CKxModelFeatureControlFrame& frame);

  // The macro's last entry has no semicolon, so this use supplies it. A member added to the list
  // is declared in both bases and needs a body for each.
  KX_FRAME_DEFINITION_MEMBERS;

  // Goes one way, from a made frame to a definition in memory;
  // CKxModelFeatureControlFrameRows::CopyToTransient is the matching step for the rows.
  HRESULT CopyTo(CKxTransientModelFeatureControlFrameDefinition& target);

  // The frame; E_FAIL while it is gone.
  HRESULT GetFrame(DUx3daGDTConstraint*& frame);
  // Gives the symbol layer in the base the object to work on. It returns a bare pointer, so it has
  // no code to explain a failure with, as GetFrame has.
  DUx3DSymbol* GetInternalSymbol() override;
  // The one GD&T data edit of the frame.
  HRESULT EditGdtData(const KxGdtDataChange& change);

 private:
  // The faces that the frame's anchors lie on, as clients see them, each once.
  HRESULT CollectAnchorFaces(std::vector<CComPtr<IUnknown>>& faces,
                             std::vector<FBxPathedObject>& pathed);
  // The settings come back as pointer to const, so this path is for reading; a change goes through
  // EditSettings.
  HRESULT GetSettings(const DUx3daGDTFrameSettings*& settings);
  // The callback gets settings it may write to and returns an HRESULT, so it can report a failure
  // of its own.
  HRESULT EditSettings(const std::function<HRESULT(DUx3daGDTFrameSettings&)>& change);
  HRESULT GetFlag(unsigned flag, VARIANT_BOOL* result);
  HRESULT PutFlag(unsigned flag, VARIANT_BOOL on);

  // Made on first use; they go when their last client lets go.
  KxChild<CKxModelFeatureControlFrameRows, KxKeep::kWhileInUse> rows_;
  KxChild<CKxModelFeatureControlFrameSpecifications, KxKeep::kWhileInUse> specifications_;
};

// The class that clients meet for a made frame. The behaviour sits in the base, and KxServe and
// KxAutomation put the COM interface on top, so new logic belongs in the base and not here.
class CKxModelFeatureControlFrameDefinition final
    : public KxServe<ModelFeatureControlFrameDefinition, CKxModelFeatureControlFrameDefinitionBase,
                     KxAutomation<CKxModelFeatureControlFrameDefinitionBase,
                                  ModelFeatureControlFrameDefinition>> {
  using Served = KxServe<
      ModelFeatureControlFrameDefinition, CKxModelFeatureControlFrameDefinitionBase,
      KxAutomation<CKxModelFeatureControlFrameDefinitionBase, ModelFeatureControlFrameDefinition>>;

 public:
  using Served::Served;

  // The same code as the definition in memory gives, so a client cannot tell the two forms apart
  // by type.
  LONG TypeCode() const override { return kModelFeatureControlFrameDefinitionObject; }
};

// What a frame that a client describes before it is made holds besides the symbol layer, until
// a collection's `Add` or a frame's `Definition` builds from it.
struct KxFrameDefinitionValues {
  // The four texts are optional so that a text nobody gave stays distinct from one given as empty.
  std::optional<std::wstring> topNotes;
  std::optional<std::wstring> notes;
  std::optional<std::wstring> betweenText1;
  std::optional<std::wstring> betweenText2;
  bool unrestricted = false;
  bool showAssociativeFacesQuantity = false;
  // Held as a plain LONG that starts at the code for no symbol, so a definition that nobody
  // touched names none.
  LONG betweenSymbol = kNoGdtSymbol;
  bool mergeSymbolOverridden = false;
  bool mergeSymbol = false;
  double stateValue = 0;
  LONG arrowheadType = 0x11901;
  // Starts at the code for no profile, in the same way as betweenSymbol.
  LONG leaderProfile = kNoLeaderProfile;
  // Unset until a point is given; a zero point would be a real position and could not stand for
  // none.
  std::optional<ZmGePoint3d> leaderRootPoint;
};

// The form in memory. It has no frame behind it, so its values, rows and specifications live here
// and last as long as the definition does.
class CKxTransientModelFeatureControlFrameDefinitionBase
    : public CKxTransientModelSymbolDefinitionBase {
 public:
  using CKxTransientModelSymbolDefinitionBase::CKxTransientModelSymbolDefinitionBase;

  KX_FRAME_DEFINITION_MEMBERS;

  // Copies from one definition in memory to another, so no made frame is involved.
  HRESULT CopyTo(CKxTransientModelFeatureControlFrameDefinition& target);

  // Hands out the values themselves and not a copy, so a write through the reference changes this
  // definition.
  KxFrameDefinitionValues& Values() { return values_; }
  // Made on first use, and kept with their values while the definition lives.
  CComPtr<CKxTransientModelFeatureControlFrameRows> Rows();
  // Returned as a counted pointer, as Rows() is, so the caller holds a reference of its own.
  CComPtr<CKxTransientModelFeatureControlFrameSpecifications> Specifications();

 protected:
  LONG LeaderKind() const override;
  const char* GetStyleKindName() const override { return "FeatureControlFrame"; }
  DUxLeaderStyle* GetLeaderStyle() override;
  // The point counts only when the result is true, so a caller has to test the result first.
  bool ComputeDefaultPosition(ZmGePoint3d& point) override;

 private:
  KxFrameDefinitionValues values_;
  // Kept without KxKeep::kWhileInUse, unlike the made form's rows_. Rows over a frame can be made
  // again from its lines, but these hold values that exist nowhere else and would be lost with the
  // last client.
  KxChild<CKxTransientModelFeatureControlFrameRows> rows_;
  KxChild<CKxTransientModelFeatureControlFrameSpecifications> specifications_;
};

// The class that clients meet for a definition in memory. It serves the same interface as the made
// form, over the base that holds values.
class CKxTransientModelFeatureControlFrameDefinition final
    : public KxServe<ModelFeatureControlFrameDefinition,
                     CKxTransientModelFeatureControlFrameDefinitionBase,
                     KxAutomation<CKxTransientModelFeatureControlFrameDefinitionBase,
                                  ModelFeatureControlFrameDefinition>> {
  using Served = KxServe<ModelFeatureControlFrameDefinition,
                         CKxTransientModelFeatureControlFrameDefinitionBase,
                         KxAutomation<CKxTransientModelFeatureControlFrameDefinitionBase,
                                      ModelFeatureControlFrameDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelFeatureControlFrameDefinitionObject; }
};
