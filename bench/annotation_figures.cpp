// What a 3D annotation costs in a large document, over what it costs in a small one.

#include <string>

#include "figures.h"
#include "idl/annotations/general_notes.h"
#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewParameters = 100;
constexpr int kManyParameters = 2'000;
constexpr int kReads = 1'000;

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

}  // namespace

Figures AnnotationFigures() {
  return {{"note_plain_text_growth", PlainTextGrowth}};
}
