// Writing a sketch to a file.

#include <filesystem>
#include <fstream>
#include <system_error>

#include "apikit/early_return.h"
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

bool IsTaken(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool MayBeReplaced(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && std::fstream(path, std::ios::in | std::ios::out);
}

// The text goes to a new file beside the target, which takes its place only when it is complete.
HRESULT WriteWholeFile(const fs::path& target, const std::string& text) {
  KX_REQUIRE(!IsTaken(target) || MayBeReplaced(target), E_FAIL);
  fs::path draft = target;
  do {
    draft += "~";
  } while (IsTaken(draft));

  std::ofstream file(draft, std::ios::binary);
  KX_REQUIRE(file, E_FAIL);
  file << text;
  file.close();

  std::error_code error;
  if (file) {
    fs::rename(draft, target, error);
  }
  if (file && !error) {
    return S_OK;
  }
  fs::remove(draft, error);
  return E_FAIL;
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
  return WriteWholeFile(path, KxDxfTextOf(*planar));
}
