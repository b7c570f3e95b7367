#pragma once

#include "annomodel/hole_notes.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "core/child.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/annotations/gdt/model_notes_serve.h"

class CKxModelHoleThreadNoteDefinition;
class IKxHoleNoteService;

// A hole or thread note: its text prints the hole that its anchor lies on, as the hole is when it
// is read.
class CKxModelHoleThreadNote final
    : public CKxModelAnnotation<ModelHoleThreadNote, ModelHoleThreadNoteProxy,
                                kModelHoleThreadNoteObject> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  // E_FAIL while the note, or its document's service, is gone.
  HRESULT GetNote(DUx3DDimension*& note, IKxHoleNoteService*& service) const;

  HRESULT get_Definition(ModelHoleThreadNoteDefinition** result) override;
  HRESULT put_Definition(ModelHoleThreadNoteDefinition* definition) override;
  HRESULT get_Faces(Faces** result) override;

 private:
  // Made on first use; it reads the note live, so it is never made again.
  KxChild<CKxModelHoleThreadNoteDefinition> definition_;
};

// The hub's maker of a hole or thread note's object.
HRESULT KxMakeHoleThreadNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                   IKxComponentOccurrence* occurrence,
                                   CComPtr<CKxModelAnnotationBase>& object);

// The hole and thread notes of a part or an assembly.
class CKxModelHoleThreadNotes final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelHoleThreadNotes>,
                                    ModelHoleThreadNote, kModelHoleThreadNoteObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelHoleThreadNotesObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelHoleThreadNoteDefinition* definition, ModelHoleThreadNote** result) override;
  HRESULT CreateDefinition(IDispatch* intent, AnnotationPlaneDefinition* plane, Point* leaderPoint,
                           ModelHoleThreadNoteDefinition** result) override;
  HRESULT Reserved() override { return E_NOTIMPL; }
};

class CKxTransientModelHoleThreadNoteDefinition;
struct KxHoleNoteRecord;

namespace Kx3daUtil {

// What the host makes a note of: the definition's plane, text, anchor, points and arrowhead, and
// of a hole note its flags and the format of its text with the tags' precisions and tolerances,
// of a thread note its designation.
HRESULT CopyHoleNoteSettings(CKxTransientModelHoleThreadNoteDefinition& values,
                             KxHoleNoteRecord& record);
HRESULT CopyThreadNoteSettings(CKxTransientModelHoleThreadNoteDefinition& values,
                               KxHoleNoteRecord& record);

// Makes a hole or thread note from a definition, read as one in memory, or makes the given one
// again in place. E_FAIL for an intent on no cut hole.
HRESULT BuildHoleThreadNote(CCalvoraPvtFactory& factory, ModelHoleThreadNoteDefinition* definition,
                            DUx3DDimension*& note);

}  // namespace Kx3daUtil
