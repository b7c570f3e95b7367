// What a 3D annotation costs in a large document, over what it costs in a small one.

#include <string>

#include "figures.h"
#include "idl/annotations/general_notes.h"
#include "idl/annotations/leader_notes.h"
#include "idl/annotations/planes.h"
#include "idl/collections.h"
#include "idl/enumerators.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewParameters = 100;
constexpr int kManyParameters = 2'000;
constexpr int kReads = 1'000;
constexpr int kFewAnnotations = 100;
constexpr int kManyAnnotations = 2'000;
constexpr int kTimedNotes = 100;

// A part with so many user parameters, and a note on the screen that shows the last of them.
class NotePart {
 public:
  explicit NotePart(int count) {
    CComPtr<IDispatch> hub;
    Check(part_->get_Parameters(&hub));
    CComPtr<UserParameters> users;
    Check(CComQIPtr<Parameters>(hub)->get_UserParameters(&users));
    std::wstring name;
    for (int added = 1; added <= count; ++added) {
      name = L"Depth" + std::to_wstring(added);
      CComPtr<UserParameter> parameter;
      Check(users->AddByExpression(CComBSTR(name.c_str()), CComBSTR(L"5 mm"), CComVariant(L"mm"),
                                   &parameter));
    }
    CComPtr<IDispatch> annotations;
    Check(part_->get_ModelAnnotations(&annotations));
    CComPtr<ModelGeneralNotes> notes;
    Check(CComQIPtr<ModelAnnotations>(annotations)->get_GeneralNotes(&notes));
    const std::wstring text = L"Depth <Value Name=\"" + name + L"\"/>";
    CComPtr<ModelGeneralNoteDefinition> definition;
    Check(notes->CreateDefinition(CComBSTR(text.c_str()), VARIANT_TRUE, CComVariant(),
                                  CComVariant(), &definition));
    CComPtr<ModelGeneralNote> note;
    Check(notes->Add(definition, &note));
    CComPtr<ModelGeneralNoteDefinition> live;
    Check(note->get_Definition(&live));
    Check(live->get_Text(&text_));
  }

  void ReadPlainText() {
    CComBSTR plain;
    Check(text_->get_PlainText(&plain));
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<ModelAnnotationText> text_;
};

double PlainTextGrowth() {
  const auto secondsAmong = [](int count) {
    NotePart part(count);
    return SecondsEach(kReads, [&] { part.ReadPlainText(); });
  };
  return secondsAmong(kManyParameters) / secondsAmong(kFewParameters);
}

// A part with a block and so many leader notes on one plane of its top, each with a leader of two
// points that ends on the top.
class LeaderNotePart {
 public:
  explicit LeaderNotePart(int count) {
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(4, 4, 4, &block));
    CComPtr<Faces> faces;
    Check(block->get_Faces(&faces));
    Check(faces->get_Item(2, &top_));
    CComPtr<IDispatch> annotations;
    Check(part_->get_ModelAnnotations(&annotations));
    const CComQIPtr<ModelAnnotations> hub(annotations);
    Check(hub->CreateAnnotationPlaneDefinition(top_, CComVariant(), &plane_));
    Check(hub->get_LeaderNotes(&notes_));
    Check(CKxApplication::Start(host_));
    for (int added = 0; added < count; ++added)
      Add();
  }

  void Add() {
    const double x = 0.5 + (made_ % 30) * 0.1;
    const double y = 0.5 + (made_ / 30 % 30) * 0.1;
    ++made_;
    CComPtr<Point> end;
    Check(host_->Point(x, y, 4, &end));
    CComPtr<GeometryIntent> intent;
    Check(part_->CreateGeometryIntent(top_, CComVariant(end.p), &intent));
    CComPtr<Point> start;
    Check(host_->Point(x, y, 6, &start));
    CComPtr<ObjectCollection> leader;
    Check(host_->NewCollection(&leader));
    Check(leader->Add(start));
    Check(leader->Add(intent));
    CComPtr<ModelLeaderNoteDefinition> definition;
    Check(notes_->CreateDefinition(leader, CComBSTR(L"Note"), plane_, &definition));
    CComPtr<ModelLeaderNote> note;
    Check(notes_->Add(definition, &note));
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<CKxApplication> host_;
  CComPtr<Face> top_;
  CComPtr<AnnotationPlaneDefinition> plane_;
  CComPtr<ModelLeaderNotes> notes_;
  int made_ = 0;
};

double LeaderNoteAddGrowth() {
  const auto secondsAmong = [](int count) {
    LeaderNotePart part(count);
    return SecondsEach(kTimedNotes, [&] { part.Add(); });
  };
  return secondsAmong(kManyAnnotations) / secondsAmong(kFewAnnotations);
}

}  // namespace

Figures AnnotationFigures() {
  return {{"note_plain_text_growth", PlainTextGrowth},
          {"annotation_add_growth", LeaderNoteAddGrowth}};
}
