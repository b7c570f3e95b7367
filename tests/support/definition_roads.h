#pragma once

// Every property that a kind's definition can be given, walked by both roads: the client's
// definition in memory and the made object's own. The properties come from the interface
// descriptions, so that none is forgotten. Each is given the values that a careless client gives:
// 0, a negative, 1e308, 1e31, 1e-7, "", "abc", a text of the wrong measure, Empty, an unknown code,
// an object of the wrong kind and one of another document, and a parameter of this document, of
// another and a deleted one, after the value that each definition reads back of itself (a good
// value, the one a client copies from one definition to another). The two puts agree: both take the
// value or both refuse it. Where the made object's definition refuses a value that the client's
// takes, the object that Add would make of it is refused or sick; where the made one takes a value
// that the client's refuses, the object is sick. A cell that differs otherwise stands, with its
// reason, in the table of the kinds' own differences. Whichever road refuses, says which property:
// a put that judges a value names it, and Add of a client's definition that stored a value and then
// refuses it names the property that held it.

#include <functional>
#include <string>
#include <vector>

#include "support/late.h"

// A kind of definition: how a client's definition is made, how Add makes an object of one, and
// the made object's property that hands out its own. Where the made object's definition is not
// one property of it, `madeDefinitionOf` reads it; where the kind is a part of a definition (one
// weld of a welding symbol), `partOf` reads that part of each road's definition. A kind whose
// client's definition goes stale once the model changes has it made after the made object.
struct RoadKind {
  const wchar_t* interfaceName;
  std::function<Late()> create;
  std::function<Late(const Late& definition)> add;
  const wchar_t* madeDefinition = L"Definition";
  std::function<Late(const Late& made)> madeDefinitionOf = nullptr;
  std::function<Late(const Late& definition)> partOf = nullptr;
  bool staleOnceTheModelChanges = false;
};

// Cells whose roads differ, with the reason: the values of a property ("Kind.Property"), or every
// value of it when none is named.
struct OwnDifference {
  std::string property;
  std::vector<std::string> values;
  std::string reason;
};
using OwnDifferences = std::vector<OwnDifference>;

// The name of the cell that gives each definition what it reads of itself.
inline constexpr const char* kReadBack = "what it reads";

// The reasons that many kinds share.
inline constexpr const char* kNotImplemented =
    "its put answers E_NOTIMPL once made, as its interface says: the made feature's parameter is "
    "edited instead";
inline constexpr const char* kNotOffered =
    "a put that the made feature's definition does not offer: it answers E_NOTIMPL";
inline constexpr const char* kOtherOptions =
    "the made definition copies only options that a client's definition holds: the options that "
    "it reads of itself, live ones, are refused (E_FAIL), as the client is told";
inline constexpr const char* kParameterOfItself =
    "the made definition reads its parameter, which given back would be its own expression: it "
    "refuses the parameter that refers to itself, while the client's reads the value it holds";
inline constexpr const char* kCheckedAtAdd =
    "the client's definition stores it as given, with no check of its own, and Add checks it "
    "(refusing it or making the feature sick), while the made feature's put refuses it at once";

// A property whose refusal at Add still names only the definition, or nothing: the one reason that
// lets a cell break the rule that Add names the property that it refuses.
inline constexpr const char* kAddNamesNoProperty =
    "Add refuses it without yet naming the property: it names the definition, the argument of "
    "another member, or nothing";

// Where the kinds are walked: the document whose undo takes each cell's objects back, the
// collection that counts them, the object of the wrong kind and those of another document (the
// first is "an object of another document", the next "an object of another document, 2"), and
// that other document, whose parameter is given beside one of this document and a deleted one.
struct RoadsScene {
  Late document;
  Late made;
  CComVariant wrongKind;
  std::vector<CComVariant> foreign;
  CComVariant otherDocument;
};

// The walk over what `made` counts in `document`, whose object of the wrong kind is `wrongKind` and
// whose object of another document is the first work plane of `other`.
RoadsScene WorkPlaneScene(const Late& document, const Late& made, const Late& wrongKind,
                          const Late& other);

// What walking the kinds found: the properties and cells walked, and each that breaks the rule and
// is none of the kinds' own differences.
struct RoadsWalked {
  std::size_t properties = 0;
  std::size_t cells = 0;
  std::vector<std::string> faults;
};

// Each property that a kind's definition can be given (its base interfaces' too), by each value,
// into a fresh definition of each road. Each cell's objects are undone.
RoadsWalked WalkBothRoads(const std::vector<RoadKind>& kinds, const RoadsScene& scene,
                          const OwnDifferences& ownDifferences);

// The faults found, one a line.
std::string Listed(const RoadsWalked& walked);
