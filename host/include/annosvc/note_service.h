#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "annomodel/hole_notes.h"
#include "annosvc/annotation_service.h"
#include "basekit/guid.h"
#include "platform/interface_id.h"

class RDxComplexTemplate;

// All that a hole or thread note holds, which making or redefining it writes at once.
struct KxHoleNoteRecord {
  bool threadNote = false;
  DUx3daStringState string;
  // The plane that it lies on, its horizontal turned by the rotation already.
  ZmGePlane plane;
  double rotation = 0;
  // On a wall or edge of a cut hole; of a thread note, a tapped one.
  KxAnchorRecord anchor;
  ZmGePoint3d leaderPoint;
  // Where its text stands; at the leader's start when none is given.
  std::optional<ZmGePoint3d> textPosition;
  int arrowType = kFirstLeaderArrowType;
  // Of a hole note: its format, whose placeholders may carry the attributes that the text
  // service reads (they are not kept), and how it prints; the style's own format of the hole's
  // type while it uses the default format.
  std::wstring formatTemplate;
  DUxHoleStyle style;
  // Of a thread note.
  bool useCustomDesignation = false;
};

// Makes and edits the hole and thread notes of one part or assembly. Every operation is one
// transaction that writes what the notes' readers read; E_INVALIDARG for a note of another
// document. Notes are deleted as other nodes are, and print their holes as the model is when
// they are read. `KxGetInterface<IKxHoleNoteService>` of any node of the document finds it.
class IKxHoleNoteService {
 public:
  static constexpr UTxGUID kId = KxGuid("5C0E7A93-2B4D-4E81-9F36-D7A1C8B24E05");

  virtual ~IKxHoleNoteService() = default;

  // A new note among the component's annotations, with the next free name and the style of its
  // kind, on the type of its hole. E_FAIL for an anchor on no cut hole, or a thread note on a
  // hole without thread: it makes none.
  virtual HRESULT AddHoleNote(RDxComplexTemplate& component, const KxHoleNoteRecord& record,
                              DUx3DDimension*& note) = 0;
  // Makes the note again from the record, on the same rules; it must be of the record's kind.
  virtual HRESULT EditHoleNote(DUx3DDimension& note, const KxHoleNoteRecord& record) = 0;
  // How a hole note prints, and its format (attributes of its placeholders are dropped).
  virtual HRESULT ApplyHoleNoteStyle(DUx3daHoleNote& note, const DUxHoleStyle& style,
                                     const std::wstring& formatTemplate) = 0;
  virtual HRESULT SetUseCustomDesignation(DUx3daThreadNote& note, bool custom) = 0;
  // Where the note's leader starts, in the space of its part.
  virtual HRESULT SetLeaderPoint(DUx3DDimension& note, const ZmGePoint3d& point) = 0;

  // The note as it reads now; E_FAIL for a note whose hole is gone or gives no value.
  virtual HRESULT PrintNote(const DUx3DDimension& note, std::wstring& text) const = 0;
  // The faces of its hole; E_FAIL for none.
  virtual HRESULT GetNoteFaces(const DUx3DDimension& note, std::vector<MIxFACE>& faces) const = 0;
};

// Turns the texts of notes between what the document stores and what clients read. The
// document's format keeps a placeholder as "<HDIA>" and the characters "<", ">" and "&" as
// "&lt;", "&gt;" and "&amp;"; clients see each placeholder escaped ("&lt;HDIA&gt;") until the
// library puts a tag in its place.
class IKxNoteTextService {
 public:
  static constexpr UTxGUID kId = KxGuid("A4D71E28-6F93-4C0B-8E52-3B9F0C7D16A4");

  virtual ~IKxNoteTextService() = default;

  // The format as clients read it, each placeholder escaped without its attributes.
  virtual HRESULT ToApiText(const std::wstring& format, std::wstring& text) const = 0;
  // Back to a format: each "HoleProperty" tag, "<QuantityNote/>" and each escaped placeholder of
  // the tables becomes its placeholder, with the tag's attributes. E_INVALIDARG for markup that
  // it does not know, an unknown property or attribute, or a value that is no number.
  virtual HRESULT ParseApiText(const std::wstring& text, std::wstring& format) const = 0;
  // The attributes of the format's placeholders, by the short name followed by the attribute's
  // name ("HDIAPrecision"); a tolerance type as the client's code of its kind.
  virtual HRESULT GetHolePropertyAttributes(const std::wstring& format,
                                            std::map<std::wstring, double>& attributes) const = 0;
};
