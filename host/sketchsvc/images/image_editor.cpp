/*
 * Inserts pictures into sketches and changes their place, size, content and look. A picture hangs
 * on a frame of four lines, and its stored width and height have to agree with the corners of that
 * frame; PlaceFrame writes both, and inserting, moving, resizing and turning all go through it.
 * Changes run inside a named transaction, and files are read before it opens, so an unreadable
 * file leaves the sketch as it was.
 */
#include "image_editor.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "platform/text.h"

namespace {

// Nothing is decoded, so a picture is placed in a square of this side, in centimetres.
constexpr double kPlacedSize = 10;

// The bytes of a file: E_FAIL when there is no such file or it cannot be read, E_OUTOFMEMORY when
// the stream cannot be opened for want of memory. A file that cannot be opened is never taken for
// an empty one.
HRESULT ReadFile(const std::wstring& fileName, std::vector<unsigned char>& contents) {
  std::error_code error;
  // A null inside the name would end it early wherever the system expects a null-terminated path,
  // and another file could be opened in its place.
  KX_REQUIRE(!fileName.empty() && fileName.find(L'\0') == std::wstring::npos, E_FAIL);
  const std::filesystem::path path = ToPath(fileName);
  // This overload answers false on an error instead of throwing, so a missing file, a folder and a
  // path that cannot be queried all give E_FAIL.
  KX_REQUIRE(std::filesystem::is_regular_file(path, error), E_FAIL);
  // Cleared because success does not reset errno: an ENOMEM left by some earlier call would
  // otherwise pass for the cause of this failure.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return errno == ENOMEM ? E_OUTOFMEMORY : E_FAIL;
  }
  contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return file.bad() ? E_FAIL : S_OK;
}

// Sets the frame's corners, counter-clockwise from the origin, to a box of that size.
HRESULT PlaceFrame(RDxPicture& picture, const ZmGePoint2d& origin, double width, double height) {
  RDxPictureFrameConstraint* frame = picture.GetFrame();
  KX_REQUIRE(frame, E_FAIL);
  const auto lines = frame->GetBoundingGeometry();
  // Each line is paired with one of the four corners below, so any other count would leave a
  // corner unset or read past the array.
  KX_REQUIRE(lines.size() == 4, E_FAIL);
  // With origin (2, 3), width 4 and height 5 the corners are (2, 3), (6, 3), (6, 8) and (2, 8).
  const ZmGePoint2d corners[] = {origin, origin + ZmGeVector2d(width, 0),
                                 origin + ZmGeVector2d(width, height),
                                 origin + ZmGeVector2d(0, height)};
  for (std::size_t side = 0; side < 4; ++side) {
    // Moving the start points is enough: AddPicture builds the lines as a ring in which each one
    // ends on the point where the next begins.
    static_cast<RDxLine2*>(lines[side])->GetStartPoint()->SetPosition(corners[side]);
  }
  picture.EditState([&](RDxPictureState& state) {
    state.width = width;
    state.height = height;
  });
  return S_OK;
}

HRESULT Resize(RDxPicture& picture, double width, double height) {
  KX_REQUIRE(std::isfinite(width) && width > 0, E_INVALIDARG);
  KX_REQUIRE(std::isfinite(height) && height > 0, E_INVALIDARG);
  RDxPictureFrameConstraint* frame = picture.GetFrame();
  KX_REQUIRE(frame && frame->GetCachedOrigin(), E_FAIL);
  // The frame's origin keeps its place while the size changes; the other three corners move around
  // it.
  const ZmGePoint2d origin = frame->GetCachedOrigin()->GetPosition();
  return picture.Transact(L"Size Image",
                          [&] { return PlaceFrame(picture, origin, width, height); });
}

}  // namespace

HRESULT KxSketchImageEditor::AddPicture(RDxPlanarSketch& sketch, const std::wstring& fileName,
                                        const ZmGePoint2d& position, bool link,
                                        RDxPicture*& picture) {
  KX_REQUIRE(std::isfinite(position.x) && std::isfinite(position.y),
             KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kNotFinite));
  RDxPictureState state;
  KX_REQUIRE(!fileName.empty(), KxRefuseArgument(E_FAIL, L"fileName", KxArgumentFault::kEmpty));
  const HRESULT read = ReadFile(fileName, state.contents);
  // Only E_FAIL gets this explanation. Another failure, such as a lack of memory, is passed on
  // unchanged by the next statement.
  KX_REQUIRE(read != E_FAIL, KxFailBecause(E_FAIL, L"fileName names no file that can be read"));
  KX_TRY(read);
  state.fileName = fileName;
  // The last part of the path serves as the first name: art/logo.png gives logo.png. SetName can
  // change it later without touching fileName.
  state.name = std::filesystem::path(fileName).filename().wstring();
  state.linked = link;
  if (link) {
    // A linked picture stores no bytes. They were read all the same, so a link to an unreadable
    // file is refused here as well.
    state.contents.clear();
  }
  return sketch.Transact(L"Insert Image", [&] {
    // All four points begin at the same position and the lines have no length until PlaceFrame, at
    // the end of this transaction, spreads them out.
    RDxPoint2* corners[] = {sketch.AddCurvePoint(position), sketch.AddCurvePoint(position),
                            sketch.AddCurvePoint(position), sketch.AddCurvePoint(position)};
    std::vector<RDxLine2*> lines;
    for (std::size_t side = 0; side < 4; ++side) {
      // The remainder closes the ring: side 3 runs from corner 3 back to corner 0.
      lines.push_back(sketch.Add<RDxLine2>(corners[side], corners[(side + 1) % 4]));
    }
    auto* frame = sketch.GetFragment()->Create<RDxPictureFrameConstraint>(*corners[0], lines);
    picture = sketch.GetFragment()->Create<RDxPicture>(sketch, *frame, state);
    return PlaceFrame(*picture, position, kPlacedSize, kPlacedSize);
  });
}

std::vector<RDxPicture*> KxSketchImageEditor::GetPictures(const RDxPlanarSketch& sketch) {
  return sketch.Dependents().Items<RDxPicture>();
}

HRESULT KxSketchImageEditor::Apply(RDxPicture& picture, KxImageOperation operation) {
  // A copy, so the turn below can still read the width and height from before the change.
  RDxPictureState state = picture.GetState();
  switch (operation) {
    case KxImageOperation::kReload: {
      std::vector<unsigned char> contents;
      KX_TRY(ReadFile(state.fileName, contents));
      // For a linked picture a reload only finds out whether the file can be read; the bytes are
      // dropped and no transaction opens.
      return state.linked ? S_OK : picture.Transact(L"Reload Image", [&] {
        picture.EditState([&](RDxPictureState& kept) { kept.contents = std::move(contents); });
      });
    }
    case KxImageOperation::kMirror:
      return picture.Transact(L"Mirror Image", [&] {
        picture.EditState([](RDxPictureState& kept) { kept.mirrored = !kept.mirrored; });
      });
    case KxImageOperation::kFlip:
      return picture.Transact(L"Flip Image", [&] {
        picture.EditState([](RDxPictureState& kept) { kept.flipped = !kept.flipped; });
      });
    case KxImageOperation::kTurn:
      return picture.Transact(L"Turn Image", [&] {
        // Counts from 0 to 3 and starts over: after three turns, (3 + 1) % 4 gives 0.
        picture.EditState(
            [](RDxPictureState& kept) { kept.quarterTurns = (kept.quarterTurns + 1) % 4; });
        const RDxPoint2* origin =
            picture.GetFrame() ? picture.GetFrame()->GetCachedOrigin() : nullptr;
        // Height and width are passed in swapped order, so a frame of 10 by 6 becomes 6 by 10 at
        // the same origin.
        return origin ? PlaceFrame(picture, origin->GetPosition(), state.height, state.width)
                      : E_FAIL;
      });
    case KxImageOperation::kRestoreSize:
      // Goes back to the 10 by 10 square of insertion, whatever width and height were set since.
      return Resize(picture, kPlacedSize, kPlacedSize);
    case KxImageOperation::kEmbed: {
      // A picture that already holds its bytes needs no work, so this succeeds without opening a
      // transaction or the file.
      KX_REQUIRE(state.linked, S_OK);
      std::vector<unsigned char> contents;
      KX_TRY(ReadFile(state.fileName, contents));
      return picture.Transact(L"Embed Image", [&] {
        // Bytes and flag change in one edit, which keeps the rule that a linked picture stores no
        // bytes and an embedded one holds those of its file.
        picture.EditState([&](RDxPictureState& kept) {
          kept.contents = std::move(contents);
          kept.linked = false;
        });
      });
    }
  }
  // Reached only by a value that matches none of the enumerators above.
  return E_INVALIDARG;
}

HRESULT KxSketchImageEditor::MovePicture(RDxPicture& picture, const ZmGePoint2d& origin) {
  KX_REQUIRE(std::isfinite(origin.x) && std::isfinite(origin.y), E_INVALIDARG);
  const RDxPictureState& state = picture.GetState();
  // PlaceFrame takes the sizes by value and writes the same numbers back, so only the corners
  // change.
  return picture.Transact(L"Move Image",
                          [&] { return PlaceFrame(picture, origin, state.width, state.height); });
}

HRESULT KxSketchImageEditor::SetWidth(RDxPicture& picture, double width) {
  // The height is passed back as it stands and proportions are not kept: a width of 20 on a 10 by
  // 10 picture gives 20 by 10.
  return Resize(picture, width, picture.GetHeight());
}

HRESULT KxSketchImageEditor::SetHeight(RDxPicture& picture, double height) {
  return Resize(picture, picture.GetWidth(), height);
}

HRESULT KxSketchImageEditor::SetName(RDxPicture& picture, const std::wstring& name) {
  KX_REQUIRE(!name.empty(), E_INVALIDARG);
  return picture.Transact(L"Rename Image", [&] {
    picture.EditState([&](RDxPictureState& state) { state.name = name; });
  });
}

HRESULT KxSketchImageEditor::SetTransparent(RDxPicture& picture, bool transparent) {
  return picture.Transact(L"Image Transparency", [&] {
    picture.EditState(
        [&](RDxPictureState& state) { state.transparencyMode = transparent ? 1 : 0; });
  });
}

HRESULT KxSketchImageEditor::SetShowsFrame(RDxPicture& picture, bool showsFrame) {
  return picture.Transact(L"Image Frame", [&] {
    picture.EditState([&](RDxPictureState& state) { state.showsFrame = showsFrame; });
  });
}
