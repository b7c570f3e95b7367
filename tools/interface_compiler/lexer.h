#pragma once

#include <string>
#include <string_view>

#include "diagnostic.h"

enum class TokenKind { kWord, kText, kSymbol, kEnd };

// A word (a name, a number or an id), a quoted text without its quotes, or one symbol.
struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;
  int line = 0;
};

// Cuts the text of an IDL file into tokens, one token ahead of its reader.
class Lexer {
 public:
  Lexer(std::string file, std::string_view source);

  const Token& Peek() const { return token_; }
  Token Take();
  // Takes the next token if it is this word or symbol.
  bool Accept(std::string_view text);
  void Expect(std::string_view text);
  std::string ExpectName();
  std::string ExpectText();

  Location Here() const { return {file_, token_.line}; }
  [[noreturn]] void FailExpecting(const std::string& what) const;

 private:
  Token Scan();
  void SkipBlanksAndComments();
  std::string ScanText();
  std::string Consume(size_t length);

  std::string file_;
  std::string_view rest_;
  int line_ = 1;
  Token token_;
};
