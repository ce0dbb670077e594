// Tests of the SQL tokenizer: kinds, written texts, unquoted values, places in
// the source, and the errors for texts that no token reads.
#include "db/sql_lexer.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "db/errors.h"

namespace db {
namespace {

// One expected token: its kind, its text exactly as written including quotes, and optionally its
// unquoted value.
struct Expected {
    TokenKind kind;
    const char* text;
    const char* value = nullptr;  // checked when given
};

// Tokenizes the source and compares the result with the expected tokens plus the End token that
// closes every list. Each token's offset and length must cut its text out of the source, and End
// sits at the source's length, so an empty source gives End at 0. A count mismatch stops this
// helper before any indexing.
void expectTokens(const char* name, const QString& source, std::vector<Expected> expected) {
    const std::vector<Token> tokens = tokenizeSql(source);
    expected.push_back({TokenKind::End, ""});
    ASSERT_EQ(tokens.size(), expected.size()) << name;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        EXPECT_EQ(t.kind, expected[i].kind) << name << " token " << i;
        EXPECT_EQ(t.text, expected[i].text) << name << " token " << i;
        if (expected[i].value) {
            EXPECT_EQ(t.value, expected[i].value) << name << " token " << i;
        }
        EXPECT_EQ(source.mid(t.offset, t.length), t.text) << name << " token " << i;
    }
    EXPECT_EQ(tokens.back().offset, source.size()) << name;
}

TEST(SqlLexerTest, SplitsTexts) {
    using K = TokenKind;
    struct Case {
        const char* name;
        const char* source;
        std::vector<Expected> tokens;
    } cases[] = {
        {"filter",
         "KodeCust='C0000001'",
         {{K::Identifier, "KodeCust", "KodeCust"},
          {K::Operator, "="},
          {K::String, "'C0000001'", "C0000001"}}},
        {"quote touching a keyword",
         "Tanggal>='01/03/05'and Tanggal <='31/03/05'",
         {{K::Identifier, "Tanggal"},
          {K::Operator, ">="},
          {K::String, "'01/03/05'", "01/03/05"},
          {K::Identifier, "and"},
          {K::Identifier, "Tanggal"},
          {K::Operator, "<="},
          {K::String, "'31/03/05'", "31/03/05"}}},
        {"doubled quotes",
         "'O''Brien' '' ''''",
         {{K::String, "'O''Brien'", "O'Brien"}, {K::String, "''", ""}, {K::String, "''''", "'"}}},
        {"quoted names",
         "\"Kode Brg\" [Nama Barang] \"a\"\"b\"",
         {{K::Identifier, "\"Kode Brg\"", "Kode Brg"},
          {K::Identifier, "[Nama Barang]", "Nama Barang"},
          {K::Identifier, "\"a\"\"b\"", "a\"b"}}},
        {"names",
         "_x Jumlah_2 harga",
         {{K::Identifier, "_x"}, {K::Identifier, "Jumlah_2"}, {K::Identifier, "harga"}}},
        {"numbers",
         "12 3.5 .5 1e3 2E-2 7e 4.x",
         {{K::Number, "12"},
          {K::Number, "3.5"},
          {K::Number, ".5"},
          {K::Number, "1e3"},
          {K::Number, "2E-2"},
          {K::Number, "7"},
          {K::Identifier, "e"},
          {K::Number, "4."},
          {K::Identifier, "x"}}},
        {"operators",
         "= <> != < > <= >= + - * / || %",
         {{K::Operator, "="},
          {K::Operator, "<>"},
          {K::Operator, "!="},
          {K::Operator, "<"},
          {K::Operator, ">"},
          {K::Operator, "<="},
          {K::Operator, ">="},
          {K::Operator, "+"},
          {K::Operator, "-"},
          {K::Operator, "*"},
          {K::Operator, "/"},
          {K::Operator, "||"},
          {K::Operator, "%"}}},
        {"operators without blanks",
         "a<>-1",
         {{K::Identifier, "a"}, {K::Operator, "<>"}, {K::Operator, "-"}, {K::Number, "1"}}},
        {"punctuation and parameters",
         "(jual.NoFaktur, ?);:kode",
         {{K::LParen, "("},
          {K::Identifier, "jual"},
          {K::Dot, "."},
          {K::Identifier, "NoFaktur"},
          {K::Comma, ","},
          {K::Parameter, "?"},
          {K::RParen, ")"},
          {K::Semicolon, ";"},
          {K::Parameter, ":kode", "kode"}}},
        {"line breaks and tabs",
         "\tSelect\n*\r\n",
         {{K::Identifier, "Select"}, {K::Operator, "*"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases)
        expectTokens(c.name, c.source, c.tokens);
}

// is matches an unquoted name without regard to case, so AND is and, but it never matches a quoted
// name or a string. isSymbol needs the whole symbol, so <> is not <, and an identifier is no
// symbol.
TEST(SqlLexerTest, KeywordAndSymbolChecks) {
    const std::vector<Token> tokens = tokenizeSql("AND \"and\" 'and' <> <");
    EXPECT_TRUE(tokens[0].is("and"));
    EXPECT_FALSE(tokens[0].is("or"));
    EXPECT_FALSE(tokens[1].is("and")) << "a quoted name is never a keyword";
    EXPECT_FALSE(tokens[2].is("and")) << "a string is never a keyword";
    EXPECT_TRUE(tokens[3].isSymbol("<>"));
    EXPECT_FALSE(tokens[3].isSymbol("<"));
    EXPECT_TRUE(tokens[4].isSymbol("<"));
    EXPECT_FALSE(tokens[0].isSymbol("AND"));
}

// In 'it''s the doubled quote is read as one quote, so the string never closes. A lone |, ! or :
// starts no token, though ||, != and :name do. Each message ends with the whole source.
TEST(SqlLexerTest, RejectsTextsNoTokenReads) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"KodeCust='C0001", "Unterminated string in: KodeCust='C0001"},
        {"'it''s", "Unterminated string in: 'it''s"},
        {"\"Kode", "Unterminated quoted name in: \"Kode"},
        {"[Kode Brg", "Unterminated bracketed name in: [Kode Brg"},
        {"a # b", "Invalid character '#' in: a # b"},
        {"a | b", "Invalid character '|' in: a | b"},
        {"a ! b", "Invalid character '!' in: a ! b"},
        {"a : b", "Invalid character ':' in: a : b"},
    };
    for (const auto& c : cases) {
        try {
            tokenizeSql(c.source);
            // Records the failure and goes on with the remaining cases.
            ADD_FAILURE() << c.source << ": no error raised";
        } catch (const Exception& e) {
            // The error must be exactly an EDatabaseError, not a type derived from it, though it
            // is caught through its base Exception.
            EXPECT_EQ(typeid(e), typeid(EDatabaseError)) << c.source;
            EXPECT_EQ(e.Message(), c.message) << c.source;
        }
    }
}

}  // namespace
}  // namespace db
