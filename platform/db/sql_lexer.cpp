// The tokenizer of the local SQL: one pass over the text, longest match
// first, every token keeping its offset and length in the source.
#include "sql_lexer.h"

#include "errors.h"

namespace db {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
// isLetter and isLetterOrNumber accept any Unicode letter, not only ASCII. A digit cannot start a
// name, so "1a" reads as the number "1" followed by the name "a".
bool isNameStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Lexer {
  public:
    explicit Lexer(const QString& text) : text_(text), n_(int(text.size())) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        for (;;) {
            // Whitespace is skipped before each token and never becomes one. At the end of the
            // text the End token is added, with its offset at the text's length and a length of
            // zero.
            while (i_ < n_ && text_[i_].isSpace())
                ++i_;
            Token token;
            token.offset = i_;
            if (i_ == n_) {
                tokens.push_back(token);
                return tokens;
            }
            token.kind = scan(&token.value);
            // The length and text are taken after scan has moved i_ past the token. As a result,
            // text keeps the quotes and brackets while value holds the unquoted name or string.
            token.length = i_ - token.offset;
            token.text = text_.mid(token.offset, token.length);
            tokens.push_back(std::move(token));
        }
    }

  private:
    QChar at(int i) const { return i < n_ ? text_[i] : QChar(); }

    [[noreturn]] void fail(const QString& what) const {
        throw EDatabaseError(what + QLatin1String(" in: ") + text_);
    }

    // Reads the token at i_, moves past it and returns its kind; `value` gets
    // the unquoted text of strings and names.
    TokenKind scan(QString* value) {
        const QChar c = text_[i_];
        if (isNameStart(c)) {
            const int start = i_;
            while (i_ < n_ && isNamePart(text_[i_]))
                ++i_;
            *value = text_.mid(start, i_ - start);
            return TokenKind::Identifier;
        }
        // A point starts a number only when a digit follows it, so ".5" is a number while "t.a"
        // gives Identifier, Dot, Identifier.
        if (isAsciiDigit(c) || (c == QLatin1Char('.') && isAsciiDigit(at(i_ + 1)))) {
            scanNumber();
            return TokenKind::Number;
        }
        switch (c.unicode()) {
            case '\'':
                *value = scanQuoted(QLatin1Char('\''), QLatin1String("Unterminated string"));
                return TokenKind::String;
            case '"':
                *value = scanQuoted(QLatin1Char('"'), QLatin1String("Unterminated quoted name"));
                return TokenKind::Identifier;
            case '[': {
                // A bracketed name ends at the first ']', so a name cannot contain one.
                const int close = int(text_.indexOf(QLatin1Char(']'), i_ + 1));
                if (close < 0)
                    fail(QStringLiteral("Unterminated bracketed name"));
                *value = text_.mid(i_ + 1, close - i_ - 1);
                i_ = close + 1;
                return TokenKind::Identifier;
            }
            case '?':
                ++i_;
                return TokenKind::Parameter;
            case ':': {
                // A colon with no name after it breaks out to the operator list. That list has no
                // colon, so the colon ends in an invalid-character error.
                if (!isNameStart(at(i_ + 1)))
                    break;
                const int start = ++i_;
                while (i_ < n_ && isNamePart(text_[i_]))
                    ++i_;
                *value = text_.mid(start, i_ - start);
                return TokenKind::Parameter;
            }
            case '(':
                ++i_;
                return TokenKind::LParen;
            case ')':
                ++i_;
                return TokenKind::RParen;
            case ',':
                ++i_;
                return TokenKind::Comma;
            case '.':
                ++i_;
                return TokenKind::Dot;
            case ';':
                ++i_;
                return TokenKind::Semicolon;
            default:
                break;
        }
        // Two-character operators come before their one-character prefixes, so "<=" is one token
        // rather than "<" followed by "=".
        static const char* const kOperators[] = {"<>", "<=", ">=", "!=", "||", "=", "<",
                                                 ">",  "+",  "-",  "*",  "/",  "%"};
        for (const char* op : kOperators) {
            const QLatin1String symbol(op);
            if (QStringView(text_).mid(i_).startsWith(symbol)) {
                i_ += int(symbol.size());
                return TokenKind::Operator;
            }
        }
        fail(QStringLiteral("Invalid character '%1'").arg(c));
    }

    // Digits with an optional fraction and an optional exponent; an 'e' that
    // no digit follows is left for the next token.
    void scanNumber() {
        while (isAsciiDigit(at(i_)))
            ++i_;
        if (at(i_) == QLatin1Char('.')) {
            ++i_;
            while (isAsciiDigit(at(i_)))
                ++i_;
        }
        if (at(i_) == QLatin1Char('e') || at(i_) == QLatin1Char('E')) {
            // The exponent's sign and digits are taken only together. "1.5e+3" is one number,
            // while in "2e" or "2e+" only "2" is taken and the 'e' starts a name.
            int j = i_ + 1;
            if (at(j) == QLatin1Char('+') || at(j) == QLatin1Char('-'))
                ++j;
            if (isAsciiDigit(at(j))) {
                i_ = j;
                while (isAsciiDigit(at(i_)))
                    ++i_;
            }
        }
    }

    // A text between two quote characters, a doubled quote standing for one.
    QString scanQuoted(QChar quote, const QString& unterminated) {
        QString value;
        for (++i_;; ++i_) {
            if (i_ >= n_)
                fail(unterminated);
            // A doubled quote adds one quote to the value and scanning goes on, so 'it''s' gives
            // it's. A single quote ends the text.
            if (text_[i_] == quote) {
                if (at(i_ + 1) != quote)
                    break;
                ++i_;
            }
            value += text_[i_];
        }
        // Steps past the closing quote so that the token's length includes it.
        ++i_;
        return value;
    }

    // A reference to the caller's text, which must live as long as the Lexer; tokenizeSql keeps it
    // alive through its one call to run.
    const QString& text_;
    const int n_;
    int i_ = 0;
};

}  // namespace

bool Token::is(const char* word) const {
    // Compares the token's text as written, so a double-quoted name "from" keeps its quotes in
    // text and does not match the word from.
    return kind == TokenKind::Identifier &&
           text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool Token::isSymbol(const char* symbol) const {
    switch (kind) {
        case TokenKind::Operator:
        case TokenKind::LParen:
        case TokenKind::RParen:
        case TokenKind::Comma:
        case TokenKind::Dot:
        case TokenKind::Semicolon:
            return text == QLatin1String(symbol);
        default:
            return false;
    }
}

std::vector<Token> tokenizeSql(const QString& text) {
    return Lexer(text).run();
}

}  // namespace db
