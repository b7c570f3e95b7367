// Writing a sketch to a file.

#include <filesystem>

#include "apikit/early_return.h"
#include "basekit/whole_file.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/drawing.h"
#include "dxf_writer.h"
#include "layout_editor.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

const RDxPlanarSketch* PlanarSketchOf(const RSeIDed* object) {
  if (const auto* feature = KxMetaCast<RDxAssemblySketch>(object)) {
    return feature->GetSketch();
  }
  const auto* instance = KxMetaCast<RDxSketchInstance>(object);
  return instance ? instance->GetSketch() : KxMetaCast<RDxPlanarSketch>(object);
}

}  // namespace

HRESULT KxSketchLayoutEditor::WriteSketch(const FBxPathedObject& sketch,
                                          const std::wstring& fileName) {
  const RDxPlanarSketch* planar = PlanarSketchOf(sketch.StoredObject());
  KX_REQUIRE(planar && fileName.find(L'\0') == std::wstring::npos, E_INVALIDARG);

  const fs::path path = ToPath(fileName);
  const std::wstring extension = FoldCase(FromPath(path.extension()));
  KX_REQUIRE(extension != L".dwg", E_NOTIMPL);
  KX_REQUIRE(extension == L".dxf", E_INVALIDARG);
  return KxWriteWholeFile(fileName, KxDxfTextOf(*planar));
}
