/*
 * Cuts IDL source into words, quoted texts, symbols and an end token, with one token waiting in
 * token_. Scan skips blanks and comments and makes one token; Consume alone advances rest_ and
 * line_, which keeps the line numbers right. The other methods test the waiting token and take it,
 * or throw an IdlError with file and line. rest_ only views the source, so that text must outlive
 * the lexer.
 */
#include "lexer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

bool IsNameCharacter(unsigned char character) {
  return std::isalnum(character) || character == '_';
}

// Signs and points belong to words so that numbers and ids come out whole.
bool IsWordCharacter(unsigned char character) {
  return IsNameCharacter(character) || character == '-' || character == '.';
}

bool IsName(const Token& token) {
  return token.kind == TokenKind::kWord && std::ranges::all_of(token.text, IsNameCharacter) &&
         !std::isdigit(token.text.front());
}

}  // namespace

// Scan reads rest_ and line_, so token_ must stay declared after them: members are initialized in
// the order of their declaration.
Lexer::Lexer(std::string file, std::string_view source)
    : file_(std::move(file)), rest_(source), token_(Scan()) {}

Token Lexer::Take() {
  // Scan runs before the exchange, so the old token is returned and the next one is already
  // waiting.
  return std::exchange(token_, Scan());
}

bool Lexer::Accept(std::string_view text) {
  if (token_.kind == TokenKind::kText || token_.text != text) {
    return false;
  }
  Take();
  return true;
}

void Lexer::Expect(std::string_view text) {
  if (!Accept(text)) {
    FailExpecting(Quoted(std::string(text)));
  }
}

std::string Lexer::ExpectName() {
  if (!IsName(token_)) {
    FailExpecting("a name");
  }
  return Take().text;
}

std::string Lexer::ExpectText() {
  if (token_.kind != TokenKind::kText) {
    FailExpecting("a quoted text");
  }
  return Take().text;
}

void Lexer::FailExpecting(const std::string& what) const {
  const bool at_end = token_.kind == TokenKind::kEnd;
  throw IdlError(Here(), "expected " + what + " but found " +
                             (at_end ? "the end of the file" : Quoted(token_.text)));
}

Token Lexer::Scan() {
  SkipBlanksAndComments();
  const int line = line_;
  if (rest_.empty()) {
    return {TokenKind::kEnd, "", line};
  }
  if (rest_.front() == '"') {
    return {TokenKind::kText, ScanText(), line};
  }
  const size_t length = std::ranges::find_if_not(rest_, IsWordCharacter) - rest_.begin();
  if (length == 0) {
    return {TokenKind::kSymbol, Consume(1), line};
  }
  return {TokenKind::kWord, Consume(length), line};
}

void Lexer::SkipBlanksAndComments() {
  while (!rest_.empty()) {
    if (rest_.starts_with("//")) {
      Consume(rest_.find('\n'));
    } else if (rest_.starts_with("/*")) {
      const size_t end = rest_.find("*/", 2);
      if (end == std::string_view::npos) {
        throw IdlError({file_, line_}, "the comment is never closed");
      }
      Consume(end + 2);
    } else if (std::isspace(static_cast<unsigned char>(rest_.front()))) {
      Consume(1);
    } else {
      return;
    }
  }
}

// Escapes stay as written: they mean the same in the C++ that the text is copied to.
std::string Lexer::ScanText() {
  size_t end = 1;
  while (end < rest_.size() && rest_[end] != '"' && rest_[end] != '\n') {
    // A backslash takes the next character with it: in "a\"b" the inner quote is passed over, and
    // the result is a\"b. The step of 2 can pass the end, hence the size check below.
    end += rest_[end] == '\\' ? 2 : 1;
  }
  if (end >= rest_.size() || rest_[end] != '"') {
    throw IdlError({file_, line_}, "the text is not closed on its line");
  }
  return Consume(end + 1).substr(1, end - 1);
}

std::string Lexer::Consume(size_t length) {
  // substr clips a length beyond the end, such as the npos of a // comment on a last line without
  // a newline.
  std::string text(rest_.substr(0, length));
  rest_.remove_prefix(text.size());
  line_ += static_cast<int>(std::ranges::count(text, '\n'));
  return text;
}
