// Writing a sketch to a file.

#include <filesystem>
#include <system_error>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "basekit/whole_file.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/drawing.h"
#include "dxf_writer.h"
#include "layout_editor.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// An assembly sketch and a sketch instance each lead to the sketch behind them; any other object
// has to be a planar sketch itself. The result is null when nothing fits, and WriteSketch refuses
// that.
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
  using enum KxArgumentFault;
  KX_REQUIRE(planar, E_INVALIDARG);
  KX_REQUIRE(fileName.find(L'\0') == std::wstring::npos,
             KxRefuseArgument(E_INVALIDARG, L"fileName", kOutOfRange, L"a name without a null"));

  const fs::path path = ToPath(fileName);
  // Case is folded before the comparisons, so PLAN.DXF is accepted like plan.dxf.
  const std::wstring extension = FoldCase(FromPath(path.extension()));
  // Has to precede the general refusal: .dwg counts as a proper name whose format is not
  // implemented, not as a bad argument.
  KX_REQUIRE(extension != L".dwg", E_NOTIMPL);
  KX_REQUIRE(extension == L".dxf", KxRefuseArgument(E_INVALIDARG, L"fileName", kOutOfRange,
                                                    L"a name that ends in .dxf or .dwg"));
  std::error_code error;
  const fs::path folder = path.parent_path();
  // A bare file name has an empty parent path, which is_directory would reject, so it is let
  // through first. A folder that cannot be queried counts as absent instead of throwing.
  KX_REQUIRE(folder.empty() || fs::is_directory(folder, error),
             KxFailBecause(E_FAIL, L"fileName is in a folder that is not there"));
  // The whole text is built before the writing function is entered, so no file is touched while
  // the sketch is being read.
  return KxWriteWholeFile(fileName, KxDxfTextOf(*planar));
}
