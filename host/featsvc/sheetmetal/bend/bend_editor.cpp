/*
 * Makes bends, edits those that belong to face features, and keeps a bend's records in step with
 * its edges. One table turns a connection code into three stored values, two of which
 * KxConnectionCodeOf reads back. Changes to a face's bend go through EditFaceBend, which finds the
 * bend, runs the edit in a transaction and then touches the bend; deleting it is the exception.
 * New edges on a face's bend also renew its records.
 */
#include "bend_editor.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "paramcore/fragment.h"
#include "sheetmodel/bends.h"

namespace {

constexpr wchar_t kEditBendName[] = L"Edit Bend";

// How the model keeps each connection code: its connection and joggle types, and whether the bend
// joins instances.
struct Connection {
  LONG code;
  LONG type;
  LONG joggle;
  bool instance;
};

// A joggle bend is kept as type 3 with joggle 5, where type 3 with joggle 0 is a full bend. The
// last two rows share their zeros and differ only in the instance flag.
constexpr Connection kConnections[] = {
    {kFullBendConnection, 3, 0, false},    {kJoggleBendConnection, 3, 5, false},
    {kDoubleBendConnection, 6, 7, false},  {kDoubleEqualBendConnection, 6, 0, false},
    {kInstanceBendConnection, 0, 0, true}, {kDefaultBendConnection, 0, 0, false},
};

const Connection* ConnectionOf(LONG code) {
  const auto found = std::ranges::find(kConnections, code, &Connection::code);
  return found == std::end(kConnections) ? nullptr : found;
}

void SetConnection(MBxBend& bend, const Connection& connection) {
  bend.SetValue(MBxBend::kConnectionType, connection.type);
  bend.SetValue(MBxBend::kJoggleType, connection.joggle);
  bend.SetValue(MBxBend::kInstance, connection.instance);
}

// The bodies are checked before anything is written, and each is listed once: three edges, two of
// them on one body, give two affected bodies. An empty list would pass, so callers deal with it
// first.
HRESULT SetEdges(MBxBend& bend, const std::vector<MIxEDGE>& edges) {
  RDxBodies bodies;
  for (const MIxEDGE& edge : edges) {
    RDxBody* body = edge.Body();
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
  }
  bend.SetState(MBxBend::kEdges, RDxEdgeSet::Create(*bend.GetFragment(), edges));
  return bend.SetAffectedBodies(bodies);
}

MBxBend* BendOf(const MBxFaceFeature& face) {
  return face.IsDeleted() ? nullptr : KxMetaCast<MBxBend>(face.GetBend());
}

HRESULT EditFaceBend(MBxFaceFeature& face, const auto& edit) {
  MBxBend* bend = BendOf(face);
  KX_REQUIRE(bend, E_FAIL);
  return bend->Transact(kEditBendName, [&]() -> HRESULT {
    KX_TRY(edit(*bend));
    bend->Touch();
    return S_OK;
  });
}

}  // namespace

// Missing values count as 0, and a joggle value other than 5 or 7 falls back to the plainer code
// of its type. The instance flag is not read here; IsInstanceBend gives it.
LONG KxConnectionCodeOf(const MBxBend& bend) {
  const LONG type = bend.GetValue(MBxBend::kConnectionType).value_or(0);
  const LONG joggle = bend.GetValue(MBxBend::kJoggleType).value_or(0);
  if (type == 3) {
    return joggle == 5 ? kJoggleBendConnection : kFullBendConnection;
  }
  if (type == 6) {
    return joggle == 7 ? kDoubleBendConnection : kDoubleEqualBendConnection;
  }
  return kDefaultBendConnection;
}

// Must run within the caller's transaction. The code, the presence of edges and the settings are
// checked before the bend is created, and the bend is handed out only after the last step.
HRESULT KxMakeBend(RDxFragment& fragment, const KxBendValues& values, MBxBend*& bend) {
  bend = nullptr;
  const Connection* connection = ConnectionOf(values.connectionType);
  KX_REQUIRE(connection,
             KxFailBecause(E_INVALIDARG, L"the bend's connection type is an unknown code"));
  KX_REQUIRE(!values.edges.empty(),
             KxFailBecause(E_INVALIDARG, L"the bend definition holds no edge to bend along"));
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(fragment);
  KX_REQUIRE(settings, KxFailBecause(E_FAIL, L"the part has no sheet-metal settings"));
  auto* made = fragment.Create<MBxBend>();
  KX_TRY(SetEdges(*made, values.edges));
  // A radius counts as not given when its text is empty and its number is 0 or less; the settings'
  // radius then applies. Empty text with the number 2 is used as given, and so is a text with the
  // number 0.
  if (values.radius.text.empty() && values.radius.number <= 0) {
    made->SetState(MBxBend::kBendRadius, settings->GetState(MBxUserSettingsAttribute::kBendRadius));
  } else {
    KX_TRY(KxNameTheProperty(
        made->SetParameter(MBxBend::kBendRadius, values.radius.Input(), RDxUnitKind::kLength),
        L"BendRadius"));
  }
  SetConnection(*made, *connection);
  made->SetValue(MBxBend::kExtendAligned, values.extendAligned);
  made->SetValue(MBxBend::kFlipFixedEdge, values.flipFixedEdge);
  made->SetUnfoldStyleState(
      MBxUnfoldStyleState(values.unfoldStyleNotOverridden ? nullptr : values.unfoldStyle));
  KX_TRY(KxWriteBendOptions(*made, values.options));
  bend = made;
  return S_OK;
}

// With records for faces A-B and C-D and edges now between A-B and E-F, the first record stays,
// one for E-F is made and C-D is deleted. A bend without an edge set loses all its records.
HRESULT KxRenewBendRecords(RDxFragment& fragment, MBxBend& bend) {
  std::vector<MBxBendRecord*> former;
  for (MBxBendRecord* record : RDxFragment::GetImmediateKindOfSuccessors<MBxBendRecord>(bend)) {
    if (!record->IsDeleted()) {
      former.push_back(record);
    }
  }
  const RDxEdgeSet* edges = bend.GetState(MBxBend::kEdges);
  for (const MIxEDGE& edge : edges ? edges->GetEdges() : std::vector<MIxEDGE>()) {
    const std::vector<MIxFACE> faces = edge.Related<MIxFACE>();
    // A record takes one face on either side, so an edge with any other number of faces gets none.
    if (faces.size() != 2) {
      continue;
    }
    // The record of a bend that stays between the same faces stays, so what holds it keeps it.
    const auto same = std::ranges::find_if(former, [&](const MBxBendRecord* record) {
      // The order of the faces counts: the same two faces swapped are no match and lead to a new
      // record.
      const MBxAPIBend read = MBxReadBend(*record);
      return read.first == std::vector<MIxENTITY>{faces[0]} &&
             read.second == std::vector<MIxENTITY>{faces[1]};
    });
    if (same != former.end()) {
      // Taken off the list, the record escapes the deletion below and cannot match a second edge.
      former.erase(same);
      continue;
    }
    RDxFace* inner = RDxGeometryOf<RDxFaceId, RDxFace>(fragment, faces[0]);
    RDxFace* outer = RDxGeometryOf<RDxFaceId, RDxFace>(fragment, faces[1]);
    fragment.Create<MBxBendRecord>(bend, *inner, *outer, false);
  }
  for (MBxBendRecord* record : former) {
    KX_TRY(record->Delete());
  }
  return S_OK;
}

HRESULT KxBendEditor::CreateBend(const KxBendValues& values, MBxBend*& bend) {
  bend = nullptr;
  MBxBend* made = nullptr;
  KX_TRY(part_.GetContainer()->Transact(L"Bend", [&] { return KxMakeBend(part_, values, made); }));
  bend = made;
  return S_OK;
}

HRESULT KxBendEditor::IsInstanceBend(const MBxBend& bend, bool& instance) {
  KX_REQUIRE(!bend.IsDeleted(), E_FAIL);
  instance = bend.GetValue(MBxBend::kInstance).value_or(false);
  return S_OK;
}

HRESULT KxBendEditor::SetUnfoldStyle(MBxBend& bend, MBxSheetMetalUnfoldStyle* style) {
  KX_REQUIRE(!bend.IsDeleted(), E_FAIL);
  // A null style is accepted, and the bend then gets the same state as KxMakeBend gives one whose
  // style is not overridden.
  KX_REQUIRE(!style || !style->IsDeleted(), E_INVALIDARG);
  return bend.Transact(kEditBendName, [&] {
    bend.SetUnfoldStyleState(MBxUnfoldStyleState(style));
    bend.Touch();
  });
}

HRESULT KxBendEditor::SetFaceBendEdges(MBxFaceFeature& face, const std::vector<MIxEDGE>& edges) {
  if (edges.empty()) {
    // A face without bend edges has no bend.
    MBxBend* bend = BendOf(face);
    KX_REQUIRE(bend, E_FAIL);
    // Has a transaction of its own, since EditFaceBend would touch the bend after its deletion.
    return bend->Transact(kEditBendName, [&] { return bend->Delete(); });
  }
  return EditFaceBend(face, [&](MBxBend& bend) {
    KX_TRY(SetEdges(bend, edges));
    return KxRenewBendRecords(part_, bend);
  });
}

HRESULT KxBendEditor::SetFaceBendExtendAligned(MBxFaceFeature& face, bool aligned) {
  return EditFaceBend(face, [&](MBxBend& bend) {
    bend.SetValue(MBxBend::kExtendAligned, aligned);
    return S_OK;
  });
}

HRESULT KxBendEditor::SetFaceBendConnectionType(MBxFaceFeature& face, LONG type) {
  const Connection* connection = ConnectionOf(type);
  KX_REQUIRE(connection, E_INVALIDARG);
  return EditFaceBend(face, [&](MBxBend& bend) {
    SetConnection(bend, *connection);
    return S_OK;
  });
}

HRESULT KxBendEditor::SetFaceBendFixedEdge(MBxFaceFeature& face, bool flip) {
  return EditFaceBend(face, [&](MBxBend& bend) {
    bend.SetValue(MBxBend::kFlipFixedEdge, flip);
    return S_OK;
  });
}
