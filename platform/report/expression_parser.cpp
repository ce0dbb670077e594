// Reading expression texts into node trees (recursive descent):
//   comparison := sum [ ("=" | "<>" | "<" | ">" | "<=" | ">=") sum ]
//   sum        := product { ("+" | "-") product }
//   product    := unary { ("*" | "/") unary }
//   unary      := ("-" | "+") unary | primary
//   primary    := number | 'text' | name ["." name] | name "(" args ")" | "(" comparison ")"
#include <charconv>

#include "expression.h"
#include "expression_node.h"
#include "report_error.h"

namespace report {

namespace {

// Carries only the reason; parse adds the expression text when it rethrows.
struct ParseError {
    QString reason;
};

// Consumes s_ from pos_ onward; each grammar rule returns the subtree for the part it consumed. s_
// is a reference, so the text must outlive the parser.
class Parser {
  public:
    explicit Parser(const QString& text) : s_(text) {}

    // sums_ is set before descending so call() can append each SUM node as it is built; text left
    // over after a whole comparison is an error.
    std::unique_ptr<ExprNode> parseAll(std::vector<const ExprNode*>& sums) {
        sums_ = &sums;
        auto node = comparison();
        skipBlanks();
        if (pos_ < s_.size())
            throw ParseError{QStringLiteral("unexpected '%1'").arg(s_[pos_])};
        return node;
    }

  private:
    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }

    bool atEnd() {
        skipBlanks();
        return pos_ >= s_.size();
    }

    // Consumes the operator when it comes next.
    bool accept(QLatin1String op) {
        skipBlanks();
        // Matches by prefix, so at "<=" a request for "<" succeeds too; callers must try longer
        // operators first.
        if (s_.mid(pos_, op.size()) != op)
            return false;
        pos_ += op.size();
        return true;
    }

    void expect(QLatin1String op) {
        if (!accept(op)) {
            // The message names the character found, or says only what was expected when the text
            // has ended.
            if (atEnd())
                throw ParseError{QStringLiteral("'%1' expected").arg(op)};
            throw ParseError{QStringLiteral("'%1' expected before '%2'").arg(op).arg(s_[pos_])};
        }
    }

    static std::unique_ptr<ExprNode> binary(ExprOp op, std::unique_ptr<ExprNode> l,
                                            std::unique_ptr<ExprNode> r) {
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Binary;
        n->op = op;
        n->args.push_back(std::move(l));
        n->args.push_back(std::move(r));
        return n;
    }

    // Takes at most one comparison: in "a = b = c" the second "= c" is left over and parseAll
    // reports "unexpected '='". Two-character operators are listed before their one-character
    // prefixes so "<=" is not read as "<".
    std::unique_ptr<ExprNode> comparison() {
        auto left = sum();
        static const std::pair<QLatin1String, ExprOp> ops[] = {
            {QLatin1String("<>"), ExprOp::Ne}, {QLatin1String("<="), ExprOp::Le},
            {QLatin1String(">="), ExprOp::Ge}, {QLatin1String("="), ExprOp::Eq},
            {QLatin1String("<"), ExprOp::Lt},  {QLatin1String(">"), ExprOp::Gt},
        };
        for (const auto& [text, op] : ops) {
            if (accept(text))
                return binary(op, std::move(left), sum());
        }
        return left;
    }

    // Left-associative: 10 - 4 - 3 parses as (10 - 4) - 3 and gives 3.
    std::unique_ptr<ExprNode> sum() {
        auto left = product();
        for (;;) {
            if (accept(QLatin1String("+"))) {
                left = binary(ExprOp::Add, std::move(left), product());
            } else if (accept(QLatin1String("-"))) {
                left = binary(ExprOp::Sub, std::move(left), product());
            } else {
                return left;
            }
        }
    }

    std::unique_ptr<ExprNode> product() {
        auto left = unary();
        for (;;) {
            if (accept(QLatin1String("*"))) {
                left = binary(ExprOp::Mul, std::move(left), unary());
            } else if (accept(QLatin1String("/"))) {
                left = binary(ExprOp::Div, std::move(left), unary());
            } else {
                return left;
            }
        }
    }

    // Signs bind tighter than * and /: "--2" nests two Negate nodes, and a leading "+" adds no
    // node.
    std::unique_ptr<ExprNode> unary() {
        if (accept(QLatin1String("-"))) {
            auto n = std::make_unique<ExprNode>();
            n->kind = ExprNode::Negate;
            n->args.push_back(unary());
            return n;
        }
        if (accept(QLatin1String("+")))
            return unary();
        return primary();
    }

    static bool nameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
    static bool namePart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    QString name() {
        int start = pos_;
        while (pos_ < s_.size() && namePart(s_[pos_]))
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    std::unique_ptr<ExprNode> primary() {
        if (atEnd())
            throw ParseError{QStringLiteral("the expression ends too early")};
        QChar c = s_[pos_];
        // A leading point starts a number, so ".5" reads as 0.5.
        if (c.isDigit() || c == QLatin1Char('.'))
            return number();
        if (c == QLatin1Char('\''))
            return text();
        if (accept(QLatin1String("("))) {
            auto inner = comparison();
            expect(QLatin1String(")"));
            return inner;
        }
        if (!nameStart(c))
            throw ParseError{QStringLiteral("unexpected '%1'").arg(c)};
        QString first = name();
        if (accept(QLatin1String("(")))
            return call(first);
        auto n = std::make_unique<ExprNode>();
        n->kind = ExprNode::Name;
        // The point separates a data set only when a name start follows it; in "a.1" the point
        // stays unread and parseAll reports it.
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('.') && pos_ + 1 < s_.size() &&
            nameStart(s_[pos_ + 1])) {
            ++pos_;
            n->dataSet = first;
            n->field = name();
        } else {
            n->field = first;
        }
        return n;
    }

    std::unique_ptr<ExprNode> number() {
        int start = pos_;
        // Digits and points are gathered greedily; "1.2.3" is taken whole, from_chars stops at the
        // second point, and the end check rejects it.
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.')))
            ++pos_;
        QByteArray digits = s_.mid(start, pos_ - start).toLatin1();
        long double value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            throw ParseError{QStringLiteral("'%1' is not a number").arg(QLatin1String(digits))};
        }
        auto n = std::make_unique<ExprNode>();
        n->constant = value;
        return n;
    }

    // Inside a text a doubled quote stands for one: 'it''s' gives it's.
    std::unique_ptr<ExprNode> text() {
        ++pos_;  // the opening quote
        QString value;
        for (;;) {
            if (pos_ >= s_.size())
                throw ParseError{QStringLiteral("a text has no closing quote")};
            QChar c = s_[pos_++];
            if (c == QLatin1Char('\'')) {
                if (pos_ < s_.size() && s_[pos_] == QLatin1Char('\'')) {
                    value += c;
                    ++pos_;
                    continue;
                }
                break;
            }
            value += c;
        }
        auto n = std::make_unique<ExprNode>();
        n->constant = value;
        return n;
    }

    std::unique_ptr<ExprNode> call(const QString& function) {
        std::vector<std::unique_ptr<ExprNode>> args;
        // Function names are matched in any letter case, so sum(x) and Sum(x) are both SUM.
        QString upper = function.toUpper();
        bool isSum = upper == QLatin1String("SUM");
        // insideSum_ stays set for everything inside a SUM's arguments, including an IF there, so
        // a SUM at any depth below another is rejected.
        if (isSum && insideSum_)
            throw ParseError{QStringLiteral("SUM cannot hold another SUM")};
        insideSum_ = insideSum_ || isSum;
        // An empty argument list passes the syntax and then fails the arity check below: "IF()"
        // gives "IF needs 3 arguments".
        if (!accept(QLatin1String(")"))) {
            do {
                args.push_back(comparison());
            } while (accept(QLatin1String(",")));
            expect(QLatin1String(")"));
        }
        if (isSum)
            insideSum_ = false;

        auto n = std::make_unique<ExprNode>();
        if (upper == QLatin1String("IF")) {
            if (args.size() != 3)
                throw ParseError{QStringLiteral("IF needs 3 arguments")};
            n->kind = ExprNode::If;
        } else if (isSum) {
            if (args.size() != 1)
                throw ParseError{QStringLiteral("SUM needs 1 argument")};
            n->kind = ExprNode::Sum;
            // Slots go in the order SUMs appear, left to right, since none can nest: in "SUM(a) +
            // SUM(b)" a gets slot 0 and b slot 1.
            n->slot = int(sums_->size());
            sums_->push_back(n.get());
        } else {
            // Raised only after the arguments have been read, so an error inside them is reported
            // first.
            throw ParseError{QStringLiteral("unknown function '%1'").arg(function)};
        }
        n->args = std::move(args);
        return n;
    }

    const QString& s_;
    int pos_ = 0;
    bool insideSum_ = false;
    std::vector<const ExprNode*>* sums_ = nullptr;
};

}  // namespace

// Defined here, where ExprNode is complete, because destroying or moving-assigning the unique_ptr
// root needs the full type.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::parse(const QString& text) {
    Expression e;
    // The original text is kept even when blank, for text() and for error messages.
    e.text_ = text;
    if (text.trimmed().isEmpty())
        return e;
    try {
        Parser parser(text);
        e.root_ = parser.parseAll(e.sums_);
    } catch (const ParseError& error) {
        // The partly built expression is dropped; only the error leaves.
        throw EReportError(QStringLiteral("Invalid expression '%1': %2").arg(text, error.reason));
    }
    return e;
}

}  // namespace report
