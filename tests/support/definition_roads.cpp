#include "support/definition_roads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <sstream>
#include <string_view>

#include "apikit/description.h"
#include "idl/common.h"
#include "support/results.h"

namespace {

// A value as a careless client gives it, and its name in a cell. The first of every property is
// the value that each definition reads back: a good one, which both must take again.
struct GivenValue {
  std::string name;
  CComVariant value;
  bool readBack = false;
};

const KxInterfaceDescription* DescribedInterface(const wchar_t* name) {
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    if (std::wstring_view(described.name) == name) {
      return &described;
    }
  }
  return nullptr;
}

std::string NarrowName(std::wstring_view text) {
  return {text.begin(), text.end()};
}

// The parameters that a property is given: a length of this document, one of another and one
// deleted.
struct GivenParameters {
  CComVariant own;
  CComVariant other;
  CComVariant deleted;
};

GivenParameters ParametersOf(const RoadsScene& scene) {
  EXPECT_EQ(scene.otherDocument.vt, VT_DISPATCH) << "the scene names no other document";
  // A walk may follow another in the same documents, whose parameters' names are taken.
  static int walks = 0;
  const std::wstring walk = std::to_wstring(++walks);
  const auto added = [&walk](const Late& document, const wchar_t* name) {
    const Late parameter = document(L"Parameters")(L"UserParameters")(
        L"AddByExpression", (name + walk).c_str(), L"5 mm", L"mm");
    EXPECT_OK(parameter.Result());
    return CComVariant(parameter.Object());
  };
  GivenParameters parameters = {added(scene.document, L"RoadLength"),
                                scene.otherDocument.vt == VT_DISPATCH
                                    ? added(Late(scene.otherDocument.pdispVal), L"RoadLength")
                                    : CComVariant(),
                                added(scene.document, L"RoadGone")};
  EXPECT_OK(Late(parameters.deleted.pdispVal)(L"Delete").Result());
  return parameters;
}

// The objects that a property of an interface is given: one of the wrong kind, then those of
// another document, and the parameters.
std::vector<GivenValue> ObjectsGiven(const RoadsScene& scene, const GivenParameters& parameters) {
  std::vector<GivenValue> objects = {{"an object of the wrong kind", scene.wrongKind}};
  for (std::size_t index = 0; index < scene.foreign.size(); ++index) {
    const std::string number = index == 0 ? "" : ", " + std::to_string(index + 1);
    objects.push_back({"an object of another document" + number, scene.foreign[index]});
  }
  objects.insert(objects.end(), {{"a parameter of this document", parameters.own},
                                 {"a parameter of another document", parameters.other},
                                 {"a deleted parameter", parameters.deleted}});
  return objects;
}

// The values of a property of the type, by which both roads are walked. A mass is the measure of
// no property that a definition holds: "5 kg" is of the wrong measure for each.
std::vector<GivenValue> ValuesFor(const KxParameterDescription& parameter, const RoadsScene& scene,
                                  const GivenParameters& parameters) {
  std::vector<GivenValue> values = {{kReadBack, CComVariant(), true}};
  const std::vector<GivenValue> numbers = {{"0", CComVariant(0.0)},
                                           {"-1", CComVariant(-1.0)},
                                           {"1e308", CComVariant(1e308)},
                                           {"1e31", CComVariant(1e31)},
                                           {"1e-7", CComVariant(1e-7)}};
  const std::vector<GivenValue> texts = {{"\"\"", CComVariant(L"")},
                                         {"\"abc\"", CComVariant(L"abc")},
                                         {"a text of the wrong measure", CComVariant(L"5 kg")}};
  switch (parameter.type) {
    case VT_VARIANT:
      values.insert(values.end(), numbers.begin(), numbers.end());
      values.insert(values.end(), texts.begin(), texts.end());
      values.insert(values.end(), {{"Empty", CComVariant()}, {"12345", CComVariant(LONG{12345})}});
      break;
    case VT_I4:
      values.insert(values.end(), {{"0", CComVariant(LONG{0})},
                                   {"-1", CComVariant(LONG{-1})},
                                   {"12345", CComVariant(LONG{12345})}});
      return values;
    case VT_R8:
      values.insert(values.end(), numbers.begin(), numbers.end());
      return values;
    case VT_BSTR:
      values.insert(values.end(), texts.begin(), texts.end());
      return values;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      break;
    default:
      return values;
  }
  std::ranges::move(ObjectsGiven(scene, parameters), std::back_inserter(values));
  return values;
}

// Whether the cell is one of the kinds' own differences; for a refusal that names no property,
// only one listed as such.
bool IsOwnDifference(const OwnDifferences& differences, const std::string& property,
                     const std::string& value, bool named) {
  return std::ranges::any_of(differences, [&](const OwnDifference& difference) {
    return difference.property == property && (named || difference.reason == kAddNamesNoProperty) &&
           (difference.values.empty() ||
            std::ranges::find(difference.values, value) != difference.values.end());
  });
}

// The members of the interface and of those that it derives from, the most basic first.
std::vector<const KxMemberDescription*> MembersOf(const KxInterfaceDescription& described) {
  std::vector<const KxMemberDescription*> members;
  if (described.base) {
    members = MembersOf(*described.base);
  }
  for (const KxMemberDescription& member : described.members) {
    members.push_back(&member);
  }
  return members;
}

// Whether a refusal says which property it is about: its reason names it among its words, as the
// property or as the argument of that name that a Create member took ("creationMethod").
bool Names(const Late& refused, std::wstring_view property) {
  const std::wstring& description = refused.Description();
  const std::size_t reason = description.find(L" failed: ");
  if (reason == std::wstring::npos) {
    return false;
  }
  const std::wstring_view said = std::wstring_view(description).substr(reason + 9);
  const auto bounds = [](wchar_t letter) { return !std::iswalnum(letter); };
  const auto sameLetter = [](wchar_t one, wchar_t other) {
    return std::towlower(one) == std::towlower(other);
  };
  for (std::size_t at = 0; at + property.size() <= said.size(); ++at) {
    const std::size_t end = at + property.size();
    if ((at == 0 || bounds(said[at - 1])) && (end == said.size() || bounds(said[end])) &&
        std::ranges::equal(said.substr(at, property.size()), property, sameLetter)) {
      return true;
    }
  }
  return false;
}

}  // namespace

RoadsScene WorkPlaneScene(const Late& document, const Late& made, const Late& wrongKind,
                          const Late& other) {
  return {document,
          made,
          CComVariant(wrongKind.Object()),
          {CComVariant(other(L"WorkPlanes")(L"Item", 1).Object())},
          CComVariant(other.Object())};
}

// Where the made object's definition refuses what the client's takes (E_NOTIMPL is a put that the
// made one does not offer), the object that Add makes of it must be refused or sick; where the
// made one takes what the client's refuses, the made object must be sick.
RoadsWalked WalkBothRoads(const std::vector<RoadKind>& kinds, const RoadsScene& scene,
                          const OwnDifferences& ownDifferences) {
  RoadsWalked walked;
  const GivenParameters parameters = ParametersOf(scene);
  const LONG before = scene.made(L"Count").Integer();
  const auto undoCell = [&] {
    while (scene.made(L"Count").Integer() > before && SUCCEEDED(scene.document(L"Undo").Result())) {
    }
  };
  const auto sound = [](const Late& made) {
    return made(L"HealthStatus").Integer() == kUpToDateHealth;
  };
  for (const RoadKind& kind : kinds) {
    const KxInterfaceDescription* described = DescribedInterface(kind.interfaceName);
    EXPECT_TRUE(described) << NarrowName(kind.interfaceName);
    if (!described) {
      continue;
    }
    // Whether Add makes an object of a client's definition, unchanged, beside the made one: only
    // then does a refusal of it tell what a value did.
    const bool addsUnchanged = [&] {
      const Late first = kind.create();
      const Late made = kind.add(kind.staleOnceTheModelChanges ? first : kind.create());
      const Late unchanged = kind.staleOnceTheModelChanges ? kind.create() : first;
      const bool adds = SUCCEEDED(made.Result()) && SUCCEEDED(kind.add(unchanged).Result());
      undoCell();
      return adds;
    }();
    for (const KxMemberDescription* member : MembersOf(*described)) {
      if (!member->IsWrite() || member->Arguments().count != 1) {
        continue;
      }
      ++walked.properties;
      const std::string property = NarrowName(kind.interfaceName) + "." + NarrowName(member->name);
      for (const GivenValue& given : ValuesFor(member->Arguments()[0], scene, parameters)) {
        const std::string cell = property + " = " + given.name;
        const Late first = kind.create();
        const Late made = kind.add(kind.staleOnceTheModelChanges ? first : kind.create());
        const Late ownWhole = kind.staleOnceTheModelChanges ? kind.create() : first;
        EXPECT_OK(ownWhole.Result()) << cell;
        EXPECT_OK(made.Result()) << cell;
        const Late madeWhole =
            kind.madeDefinitionOf ? kind.madeDefinitionOf(made) : made(kind.madeDefinition);
        const Late own = kind.partOf ? kind.partOf(ownWhole) : ownWhole;
        const Late madeDefinition = kind.partOf ? kind.partOf(madeWhole) : madeWhole;
        CComVariant ownValue = given.value;
        CComVariant madeValue = given.value;
        if (given.readBack) {
          const Late ownRead = own(member->name);
          const Late madeRead = madeDefinition(member->name);
          if (FAILED(ownRead.Result()) || FAILED(madeRead.Result())) {
            undoCell();
            continue;
          }
          ownValue = ownRead.Value();
          madeValue = madeRead.Value();
        }
        ++walked.cells;
        const HRESULT ownPut = own.Put(member->name, ownValue);
        const HRESULT madePut = madeDefinition.Put(member->name, madeValue);
        std::string fault;
        // Whatever the roads' own differences, a refusal at Add says which property it is for.
        bool named = true;
        // A value that the client's definition stores and the made one's put judges, Add refuses
        // naming the property: the roads then agree.
        bool refusedAtAdd = false;
        // Where the made object stands in the way of another, Add is judged alone, once the
        // made object is undone: a definition that goes stale with the model cannot be.
        const bool addsAlone = !addsUnchanged && !kind.staleOnceTheModelChanges;
        const bool madeSound = SUCCEEDED(madePut) && sound(made);
        if (SUCCEEDED(ownPut) &&
            (addsUnchanged || addsAlone || (FAILED(madePut) && madePut != E_NOTIMPL))) {
          if (addsAlone) {
            undoCell();
          }
          // What the client's definition stored, Add judges.
          const Late added = kind.add(ownWhole);
          const bool judged = addsUnchanged || addsAlone;
          if (FAILED(added.Result()) && judged && !Names(added, member->name)) {
            named = false;
            fault = "Add refuses what the definition stored without naming the property: " +
                    NarrowName(added.Description());
          } else if (FAILED(added.Result()) && judged) {
            refusedAtAdd = true;
          } else if (SUCCEEDED(added.Result()) && FAILED(madePut) && madePut != E_NOTIMPL &&
                     sound(added)) {
            fault = "Add makes a sound object of what the made definition refuses";
          }
        } else if (FAILED(ownPut) && madeSound) {
          fault = "the made definition keeps a sound object of what the client's refuses";
        }
        if (fault.empty() && SUCCEEDED(ownPut) != SUCCEEDED(madePut) && !refusedAtAdd) {
          fault = "the roads disagree";
        }
        undoCell();
        if (!fault.empty() && !IsOwnDifference(ownDifferences, property, given.name, named)) {
          std::ostringstream line;
          line << cell << ": " << fault << " (client 0x" << std::hex << ownPut << ", made 0x"
               << madePut << ")";
          walked.faults.push_back(line.str());
        }
      }
    }
  }
  return walked;
}

std::string Listed(const RoadsWalked& walked) {
  std::string listed;
  for (const std::string& fault : walked.faults) {
    listed += fault + "\n";
  }
  return listed;
}
