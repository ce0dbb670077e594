// Splits a text of the local SQL (a statement or a filter condition) into
// tokens, keeping each token's place in the text so that callers can rewrite
// a statement piece by piece. Quoted strings use single quotes with doubled
// quotes inside; a quoted string may touch a keyword ('01/03/05'and).
#pragma once

#include <QString>
#include <vector>

namespace db {

enum class TokenKind {
    Identifier,  // a name or keyword; also "quoted" and [bracketed] names
    String,      // a single-quoted literal; value holds the unquoted text
    Number,      // an unsigned decimal number (digits, point, exponent)
    Operator,    // = <> != < > <= >= + - * / || %
    LParen,
    RParen,
    Comma,
    Dot,
    Semicolon,
    Parameter,  // ? or :name
    End,        // after the last token
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;    // the token as written
    QString value;   // String: the text inside the quotes; Identifier: the name
    int offset = 0;  // place in the source text
    int length = 0;

    // True for an identifier equal to the word, ignoring case.
    bool is(const char* word) const;
    // True for an operator or punctuation token written exactly so.
    bool isSymbol(const char* symbol) const;
};

// The tokens of the text, ending with one End token. Fails with
// EDatabaseError for an unterminated quoted string or a character that no
// token starts with, naming the text.
std::vector<Token> tokenizeSql(const QString& text);

}  // namespace db
