#pragma once

#include <set>
#include <string>

// The kinds that the rows of the sheet-metal kinds' table walk, named as the table of kinds names
// its classes: without the library's prefix ("HemFeature").
std::set<std::string> SheetMetalKindsOfTheRows();
