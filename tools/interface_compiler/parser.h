#pragma once

#include "lexer.h"
#include "model.h"

// Reads the declarations of one file. Throws IdlError.
IdlFile ParseFile(std::string path, Lexer& lexer);
