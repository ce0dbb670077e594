// The filter compiler: a recursive-descent parser builds a small tree of
// comparisons joined by and, or and not; the tree is then written out as an
// SQL condition with one bound value per literal.
//
// An empty field (NULL, or '' in a text column) counts as the lowest value,
// below every other: it is equal only to '', unequal to every other literal,
// and less than every other value. Each comparison is written so that it is
// plainly true or false for such a field, and `not` is pushed down to the
// comparisons (not a < b becomes a >= b), so that `not` never meets SQL's
// unknown and "not (x = 'A')" keeps the rows where x is empty.
#include "filter.h"

#include <charconv>
#include <memory>
#include <string>

#include "errors.h"
#include "sql_lexer.h"
#include "sysutils.h"

namespace db {

namespace {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// The operator that holds exactly when `op` does not.
Op inverse(Op op) {
    switch (op) {
        case Op::Eq:
            return Op::Ne;
        case Op::Ne:
            return Op::Eq;
        case Op::Lt:
            return Op::Ge;
        case Op::Le:
            return Op::Gt;
        case Op::Gt:
            return Op::Le;
        case Op::Ge:
            return Op::Lt;
    }
    return op;
}

// The operator that gives the same result with its sides swapped.
Op mirrored(Op op) {
    switch (op) {
        case Op::Lt:
            return Op::Gt;
        case Op::Le:
            return Op::Ge;
        case Op::Gt:
            return Op::Lt;
        case Op::Ge:
            return Op::Le;
        default:
            return op;
    }
}

QString sqlOf(Op op) {
    switch (op) {
        case Op::Eq:
            return QStringLiteral("=");
        case Op::Ne:
            return QStringLiteral("<>");
        case Op::Lt:
            return QStringLiteral("<");
        case Op::Le:
            return QStringLiteral("<=");
        case Op::Gt:
            return QStringLiteral(">");
        case Op::Ge:
            return QStringLiteral(">=");
    }
    return QString();
}

struct Operand {
    enum Kind { Name, Text, Number } kind = Name;
    QString value;      // Name: the field name; Text: the unquoted text; Number: as written
    bool bare = false;  // a Name written without quotes or brackets
};

struct Node {
    enum Kind { Compare, And, Or, Not } kind = Compare;
    Op op = Op::Eq;
    Operand left, right;
    std::vector<std::unique_ptr<Node>> children;
};

[[noreturn]] void syntaxError(const QString& text) {
    throw EDatabaseError(QStringLiteral("Filter expression incorrectly formatted: '%1'").arg(text));
}

class Parser {
  public:
    Parser(const QString& text, std::vector<Token> tokens)
        : text_(text), tokens_(std::move(tokens)) {}

    std::unique_ptr<Node> parse() {
        auto node = parseJoined(Node::Or);
        if (peek().kind != TokenKind::End)
            syntaxError(text_);
        return node;
    }

  private:
    const Token& peek() const { return tokens_[pos_]; }
    const Token& take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    // or-chains of and-chains of negations; `and` binds tighter than `or`.
    std::unique_ptr<Node> parseJoined(Node::Kind kind) {
        const char* word = kind == Node::Or ? "or" : "and";
        auto parsePart = [&] { return kind == Node::Or ? parseJoined(Node::And) : parseNot(); };
        auto first = parsePart();
        if (!peek().is(word))
            return first;
        auto joined = std::make_unique<Node>();
        joined->kind = kind;
        joined->children.push_back(std::move(first));
        while (peek().is(word)) {
            take();
            joined->children.push_back(parsePart());
        }
        return joined;
    }

    std::unique_ptr<Node> parseNot() {
        if (peek().is("not")) {
            take();
            auto node = std::make_unique<Node>();
            node->kind = Node::Not;
            node->children.push_back(parseNot());
            return node;
        }
        if (peek().kind == TokenKind::LParen) {
            take();
            auto inner = parseJoined(Node::Or);
            if (take().kind != TokenKind::RParen)
                syntaxError(text_);
            return inner;
        }
        auto node = std::make_unique<Node>();
        node->left = parseOperand();
        node->op = parseOperator();
        node->right = parseOperand();
        return node;
    }

    Op parseOperator() {
        static const std::pair<const char*, Op> kOperators[] = {{"=", Op::Eq}, {"<>", Op::Ne},
                                                                {"<", Op::Lt}, {"<=", Op::Le},
                                                                {">", Op::Gt}, {">=", Op::Ge}};
        const Token& token = take();
        for (const auto& [symbol, op] : kOperators) {
            if (token.kind == TokenKind::Operator && token.isSymbol(symbol))
                return op;
        }
        syntaxError(text_);
    }

    Operand parseOperand() {
        const Token& token = take();
        Operand operand;
        switch (token.kind) {
            case TokenKind::Identifier:
                if (token.is("and") || token.is("or") || token.is("not"))
                    syntaxError(text_);
                operand.kind = Operand::Name;
                operand.value = token.value;
                operand.bare = token.text == token.value;
                return operand;
            case TokenKind::String:
                operand.kind = Operand::Text;
                operand.value = token.value;
                return operand;
            case TokenKind::Number:
                operand.kind = Operand::Number;
                operand.value = token.text;
                return operand;
            case TokenKind::Operator:
                if ((token.isSymbol("-") || token.isSymbol("+")) &&
                    peek().kind == TokenKind::Number) {
                    operand.kind = Operand::Number;
                    operand.value = token.text + take().text;
                    return operand;
                }
                break;
            default:
                break;
        }
        syntaxError(text_);
    }

    const QString& text_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

// A number written in the filter text, with '.' as its point whatever the
// settings say.
double numberLiteral(const QString& written) {
    const std::string ascii = written.toStdString();
    const char* begin = ascii.data() + (ascii.starts_with('+') ? 1 : 0);
    const char* end = ascii.data() + ascii.size();
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end)
        throw EConvertError(
            QStringLiteral("'%1' is not a valid floating point value").arg(shortInput(written)));
    return value;
}

// The value a literal stands for when compared with a field of this type.
QVariant literalValue(const Operand& literal, TFieldType type) {
    const QString& text = literal.value;
    switch (type) {
        case ftInteger:
        case ftFloat:
            return literal.kind == Operand::Number ? numberLiteral(text) : StrToFloat(text);
        case ftDate:
            return StrToDate(text).toString(QStringLiteral("yyyy-MM-dd"));
        case ftBoolean:
            if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return 1;
            if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return 0;
            throw EConvertError(
                QStringLiteral("'%1' is not a valid boolean value").arg(shortInput(text)));
        default:
            return text;
    }
}

QString column(const FilterField& field) {
    QString name = field.column;
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

bool holdsText(const FilterField& field) {
    return field.type == ftString || field.type == ftUnknown;
}

class Writer {
  public:
    Writer(const QString& text, const FilterFieldResolver& resolve)
        : text_(text), resolve_(resolve) {}

    CompiledFilter write(const Node& root) {
        result_.condition = render(root, false).text;
        return std::move(result_);
    }

  private:
    // SQL text and how tightly it holds together: 0 an or-chain, 1 an
    // and-chain, 2 a single term.
    struct Sql {
        QString text;
        int level = 2;
    };

    Sql render(const Node& node, bool negated) {
        switch (node.kind) {
            case Node::Not:
                return render(*node.children.front(), !negated);
            case Node::And:
            case Node::Or: {
                const bool isAnd = (node.kind == Node::And) != negated;
                QStringList parts;
                for (const auto& child : node.children) {
                    const Sql part = render(*child, negated);
                    parts << (isAnd && part.level == 0
                                  ? QLatin1Char('(') + part.text + QLatin1Char(')')
                                  : part.text);
                }
                return {parts.join(isAnd ? QLatin1String(" AND ") : QLatin1String(" OR ")),
                        isAnd ? 1 : 0};
            }
            case Node::Compare:
                break;
        }
        return {comparison(node, negated ? inverse(node.op) : node.op), 2};
    }

    // A field for a name operand; a bare True or False that names no field is
    // read as a literal.
    std::optional<FilterField> fieldOf(Operand* operand) {
        if (operand->kind != Operand::Name)
            return std::nullopt;
        if (auto field = resolve_(operand->value))
            return field;
        if (operand->bare &&
            (operand->value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
             operand->value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)) {
            operand->kind = Operand::Text;
            return std::nullopt;
        }
        throw EDatabaseError(
            QStringLiteral("Field '%1' not found in filter: '%2'").arg(operand->value, text_));
    }

    QString comparison(const Node& node, Op op) {
        Operand left = node.left;
        Operand right = node.right;
        const std::optional<FilterField> leftField = fieldOf(&left);
        const std::optional<FilterField> rightField = fieldOf(&right);
        if (leftField && rightField)
            return fieldComparison(column(*leftField), op, column(*rightField));
        if (!leftField && !rightField)
            syntaxError(text_);
        if (leftField)
            return literalComparison(*leftField, op, right);
        return literalComparison(*rightField, mirrored(op), left);
    }

    // Two columns, an empty one below every value and equal to another empty one.
    static QString fieldComparison(const QString& a, Op op, const QString& b) {
        switch (op) {
            case Op::Eq:
                return a + QLatin1String(" IS ") + b;
            case Op::Ne:
                return a + QLatin1String(" IS NOT ") + b;
            case Op::Lt:
                return QStringLiteral("((%1 IS NULL AND %2 IS NOT NULL) OR %1 < %2)").arg(a, b);
            case Op::Le:
                return QStringLiteral("(%1 IS NULL OR %1 <= %2)").arg(a, b);
            case Op::Gt:
                return QStringLiteral("((%2 IS NULL AND %1 IS NOT NULL) OR %1 > %2)").arg(a, b);
            case Op::Ge:
                return QStringLiteral("(%2 IS NULL OR %1 >= %2)").arg(a, b);
        }
        return QString();
    }

    QString literalComparison(const FilterField& field, Op op, const Operand& literal) {
        const QString col = column(field);
        if (literal.kind == Operand::Text && literal.value.isEmpty())
            return emptyComparison(field, op);
        result_.values << literalValue(literal, field.type);
        switch (op) {
            case Op::Eq:
            case Op::Gt:
            case Op::Ge:
                return col + QLatin1Char(' ') + sqlOf(op) + QLatin1String(" ?");
            case Op::Ne:
            case Op::Lt:
            case Op::Le:
                return QStringLiteral("(%1 IS NULL OR %1 %2 ?)").arg(col, sqlOf(op));
        }
        return QString();
    }

    // A comparison with '': the empty value, the lowest of all.
    static QString emptyComparison(const FilterField& field, Op op) {
        const QString col = column(field);
        const QString isEmpty = holdsText(field)
                                    ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(col)
                                    : col + QLatin1String(" IS NULL");
        const QString notEmpty = holdsText(field)
                                     ? QStringLiteral("(%1 IS NOT NULL AND %1 <> '')").arg(col)
                                     : col + QLatin1String(" IS NOT NULL");
        switch (op) {
            case Op::Eq:
            case Op::Le:
                return isEmpty;
            case Op::Ne:
            case Op::Gt:
                return notEmpty;
            case Op::Ge:
                return QStringLiteral("1");
            case Op::Lt:
                return QStringLiteral("0");
        }
        return QString();
    }

    const QString& text_;
    const FilterFieldResolver& resolve_;
    CompiledFilter result_;
};

}  // namespace

CompiledFilter compileFilter(const QString& text, const FilterFieldResolver& resolve) {
    std::vector<Token> tokens;
    try {
        tokens = tokenizeSql(text);
    } catch (const EDatabaseError&) {
        syntaxError(text);
    }
    if (tokens.size() == 1)
        return CompiledFilter();
    const std::unique_ptr<Node> root = Parser(text, std::move(tokens)).parse();
    return Writer(text, resolve).write(*root);
}

}  // namespace db
