#pragma once

#include <string>

#include "annomodel/hole_notes.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/annotation_text.h"
#include "annotations/core/text/texts.h"
#include "annotations/gdt/dimensions/dimension_tolerance.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/annotations/gdt/model_notes_serve.h"

class CKxModelHoleThreadNote;
class CKxTransientModelHoleThreadNoteDefinition;
class IKxHoleNoteService;
class IKxNoteTextService;

// What a hole or thread note's definition in memory holds besides its plane: one field each.
struct KxHoleNoteValues {
  CComPtr<IDispatch> intent;
  std::wstring text;
  ZmGePoint3d textPosition;
  ZmGePoint3d leaderPoint;
  LONG arrowhead = 0x11901;
  bool showTapDrill = false;
  bool useCustomDesignation = false;
  bool useDefaultFormat = true;
  bool textFollowsLeader = true;
  bool usePartTolerance = false;
  bool usePartUnits = false;
  bool threadAsHoleNote = false;
  bool showRightHanded = false;
};

// The members of `ModelHoleThreadNoteDefinition` that both classes answer themselves.
#define KX_HOLE_NOTE_DEFINITION_MEMBERS                                                    \
  HRESULT get_Intent(IDispatch** result) override;                                         \
  HRESULT put_Intent(IDispatch* intent) override;                                          \
  HRESULT get_Text(BSTR* text) override;                                                   \
  HRESULT put_Text(BSTR text) override;                                                    \
  HRESULT get_IsHoleNote(VARIANT_BOOL* holeNote) override;                                 \
  HRESULT put_IsHoleNote(VARIANT_BOOL holeNote) override;                                  \
  HRESULT get_ShowTapDrill(VARIANT_BOOL* show) override;                                   \
  HRESULT put_ShowTapDrill(VARIANT_BOOL show) override;                                    \
  HRESULT get_UseCustomDesignation(VARIANT_BOOL* custom) override;                         \
  HRESULT put_UseCustomDesignation(VARIANT_BOOL custom) override;                          \
  HRESULT get_UseDefaultFormat(VARIANT_BOOL* useDefault) override;                         \
  HRESULT put_UseDefaultFormat(VARIANT_BOOL useDefault) override;                          \
  HRESULT get_ArrowheadType(LONG* type) override;                                          \
  HRESULT put_ArrowheadType(LONG type) override;                                           \
  HRESULT Copy(ModelHoleThreadNoteDefinition** result) override;                           \
  HRESULT get_AnnotationText(ModelAnnotationText** result) override;                       \
  HRESULT get_TextPosition(Point** result) override;                                       \
  HRESULT put_TextPosition(Point* position) override;                                      \
  HRESULT get_LeaderPoint(Point** result) override;                                        \
  HRESULT put_LeaderPoint(Point* point) override;                                          \
  HRESULT get_Tolerance(HoleNotePropertyEnum property, Tolerance** result) override;       \
  HRESULT get_TolerancePrecision(HoleNotePropertyEnum property, LONG* precision) override; \
  HRESULT put_TolerancePrecision(HoleNotePropertyEnum property, LONG precision) override;  \
  HRESULT get_UsePartTolerance(VARIANT_BOOL* usePart) override;                            \
  HRESULT put_UsePartTolerance(VARIANT_BOOL usePart) override;                             \
  HRESULT IsPlaneApplicable(AnnotationPlane* plane, VARIANT_BOOL* applicable) override;    \
  HRESULT get_UsePartUnits(VARIANT_BOOL* usePart) override;                                \
  HRESULT put_UsePartUnits(VARIANT_BOOL usePart) override;                                 \
  HRESULT get_ShowTolerance(HoleNotePropertyEnum property, VARIANT_BOOL* show) override;   \
  HRESULT put_ShowTolerance(HoleNotePropertyEnum property, VARIANT_BOOL show) override;    \
  HRESULT get_ShowRightHanded(VARIANT_BOOL* show) override;                                \
  HRESULT put_ShowRightHanded(VARIANT_BOOL show) override

// The tolerance of one numeric property of a note, read from and written to the style of its
// hole type: the same members whether the note is made or in memory.
struct KxHolePropertyRow;

class KxHoleNoteToleranceBase : public KxAutomation<KxObject, Tolerance> {
 public:
  KxHoleNoteToleranceBase(KxObject& owner, LONG property)
      : KxAutomation(owner), property_(property) {}

  LONG TypeCode() const override { return kToleranceObject; }
  LONG Property() const { return property_; }

  KX_DIMENSION_TOLERANCE_MEMBERS;

 protected:
  // The style that the property's values are read from; E_INVALIDARG for a property outside the
  // nine.
  virtual HRESULT ReadStyle(DUxHoleStyle& style) = 0;
  virtual HRESULT WriteStyle(const DUxHoleStyle& style) = 0;
  // The method of a type that `SetToLimits` takes.
  virtual bool TakesLimits(ToleranceTypeEnum type) const = 0;
  // The highest method that the type reads.
  virtual int LastMethod() const = 0;
  // Reads one side: a number, or a text that the kind reads as one, or else keeps.
  virtual HRESULT ReadSide(const VARIANT& value, std::wstring_view argument, double& number,
                           std::wstring& text) = 0;
  // The texts that the kind keeps after a change, which the side's getter refuses.
  virtual bool SideIsText(bool) const { return false; }
  virtual void KeepTexts(const std::wstring&, const std::wstring&) {}

 private:
  HRESULT Values(DUxHolePropertyStyle& values);
  template <class Change>
  HRESULT Edit(Change change);
  HRESULT SetMethod(int method);
  HRESULT SetSides(int method, const VARIANT& upper, const VARIANT& lower);
  HRESULT PropertyRow(const KxHolePropertyRow*& row) const;

  LONG property_;
};

// The tolerance of a property of a made hole note, applied to it at once.
class CKxModelHoleThreadNoteTolerance final : public KxHoleNoteToleranceBase {
 public:
  using KxHoleNoteToleranceBase::KxHoleNoteToleranceBase;

 protected:
  HRESULT ReadStyle(DUxHoleStyle& style) override;
  HRESULT WriteStyle(const DUxHoleStyle& style) override;
  bool TakesLimits(ToleranceTypeEnum type) const override {
    return type == kLimitsStackedTolerance;
  }
  int LastMethod() const override { return DUxDimTolerance::kLastFit; }
  HRESULT ReadSide(const VARIANT& value, std::wstring_view argument, double& number,
                   std::wstring& text) override;
};

// The tolerance of a property of a note's definition in memory, with a style of its own that
// copies of the definition carry. A side given as text keeps its text, and reads as
// E_UNEXPECTED until a number replaces it.
class CKxTransientModelHoleThreadNoteTolerance final : public KxHoleNoteToleranceBase {
 public:
  using KxHoleNoteToleranceBase::KxHoleNoteToleranceBase;

  HRESULT CopyFrom(const CKxTransientModelHoleThreadNoteTolerance& source);
  // Its own style, made with the defaults of the definition's hole type when it has none.
  HRESULT ReadOwnStyle(DUxHoleStyle& style) { return ReadStyle(style); }
  HRESULT WriteOwnStyle(const DUxHoleStyle& style) { return WriteStyle(style); }

 protected:
  HRESULT ReadStyle(DUxHoleStyle& style) override;
  HRESULT WriteStyle(const DUxHoleStyle& style) override;
  bool TakesLimits(ToleranceTypeEnum type) const override {
    return type == kDeviationTolerance || type == kLimitsStackedTolerance;
  }
  int LastMethod() const override { return 10; }
  HRESULT ReadSide(const VARIANT& value, std::wstring_view argument, double& number,
                   std::wstring& text) override;
  bool SideIsText(bool upper) const override { return !(upper ? upperText_ : lowerText_).empty(); }
  void KeepTexts(const std::wstring& upper, const std::wstring& lower) override;

 private:
  std::optional<DUxHoleStyle> style_;
  std::wstring upperText_;
  std::wstring lowerText_;
};

// The text of a made note: its string, and as plain text the note as its hole reads now.
class CKxModelHoleNoteText final : public KxAnnotationTextBase {
 public:
  explicit CKxModelHoleNoteText(KxObject& owner) : KxAnnotationTextBase(owner) {}

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_PlainText(BSTR* text) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  HRESULT ReadState(DUx3daStringState& state) override;
  HRESULT WriteState(const DUx3daStringState& state) override;
};

// What a made hole or thread note is, read from it on every call and edited at once.
class CKxModelHoleThreadNoteDefinition final
    : public KxServe<
          ModelHoleThreadNoteDefinition, CKxModelAnnotationDefinitionBase,
          KxAutomation<CKxModelAnnotationDefinitionBase, ModelHoleThreadNoteDefinition>> {
  using Served =
      KxServe<ModelHoleThreadNoteDefinition, CKxModelAnnotationDefinitionBase,
              KxAutomation<CKxModelAnnotationDefinitionBase, ModelHoleThreadNoteDefinition>>;

 public:
  explicit CKxModelHoleThreadNoteDefinition(CKxModelHoleThreadNote& note);

  LONG TypeCode() const override { return kModelHoleThreadNoteDefinitionObject; }

  KX_HOLE_NOTE_DEFINITION_MEMBERS;

  // E_FAIL while the note, or its document's services, are gone.
  HRESULT GetNote(DUx3DDimension*& note, IKxHoleNoteService*& service) const;
  // Of a hole note alone: E_FAIL for a thread note.
  HRESULT GetHoleNote(DUx3daHoleNote*& note, IKxHoleNoteService*& service) const;
  // The note's style and format, written at once.
  HRESULT Apply(const DUxHoleStyle& style, const std::wstring& format);
  HRESULT CopyTo(CKxTransientModelHoleThreadNoteDefinition& target);

 protected:
  bool PlaneApplies() override { return true; }
  bool SupportsIntent() override { return false; }
  bool SupportsPosition() override { return false; }

 private:
  // The text as clients read it, before its tags.
  HRESULT GetEscapedText(std::wstring& text) const;
  template <class Change>
  HRESULT EditStyle(Change change);
  HRESULT GetPropertyStyle(HoleNotePropertyEnum property, DUxHolePropertyStyle& values) const;

  KxChild<CKxModelHoleNoteText> text_;
  KxCache<LONG, CKxModelHoleThreadNoteTolerance, KxKeep::kWhileOwnerLives> tolerances_;
};

// A hole or thread note that a client describes before it is made. Whether it is a hole note,
// and the type of its hole, follow from its intent.
class CKxTransientModelHoleThreadNoteDefinition final
    : public KxServe<
          ModelHoleThreadNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
          KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelHoleThreadNoteDefinition>> {
  using Served = KxServe<
      ModelHoleThreadNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
      KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelHoleThreadNoteDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelHoleThreadNoteDefinitionObject; }
  const char* GetStyleKindName() const override;

  KX_HOLE_NOTE_DEFINITION_MEMBERS;

  const KxHoleNoteValues& Values() const { return values_; }
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }

  // Whether the intent makes a hole note: its hole's wall or edge, or a tapped one's while the
  // thread is to be read as a hole. E_FAIL for an intent on no cut hole.
  HRESULT IsHoleNoteKind(bool& holeNote);
  // The type of the intent's hole, 0 to 50; 0 where none is found.
  HRESULT GetHoleType(int& type);
  // The style of the intent's hole type, with this definition's flags.
  HRESULT GetStylesData(DUxHoleStyle& style);
  // The style's own format of the intent's hole type, tagged.
  HRESULT BuildDefaultText(std::wstring& text);
  // The flags of the document's style, and the default text.
  HRESULT InitFromStyle();
  HRESULT CopyTo(CKxTransientModelHoleThreadNoteDefinition& target);

 private:
  HRESULT RequireKind(bool holeNote);
  HRESULT GetTolerance(HoleNotePropertyEnum property,
                       CComPtr<CKxTransientModelHoleThreadNoteTolerance>& tolerance);

  KxHoleNoteValues values_;
  KxChild<CKxTransientModelAnnotationText> text_;
  KxCache<LONG, CKxTransientModelHoleThreadNoteTolerance, KxKeep::kWhileOwnerLives> tolerances_;
};

// Gives the target the source's type and values, through their members. E_NOTIMPL where the
// source cannot tell its fits.
HRESULT KxCopyToleranceToTransient(Tolerance& source, Tolerance* target);

// The services of the factory's document that notes use; E_FAIL without them.
HRESULT KxGetNoteServices(CCalvoraPvtFactory* factory, IKxHoleNoteService*& notes,
                          IKxNoteTextService*& texts);
