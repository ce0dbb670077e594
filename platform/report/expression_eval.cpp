// Working out parsed expressions on the current rows.
#include <cmath>

#include "expression.h"
#include "expression_node.h"
#include "report_error.h"

namespace report {

namespace {

// Tags thrown from deep inside a walk and caught by evaluate and accumulate, which turn them into
// an EReportError only when every name in that walk had a value.
struct TypeMismatch {};
struct ZeroDivision {};

// Walks a node tree recursively for one working-out; a fresh instance is needed per walk because
// complete records what that walk met.
class Evaluator {
  public:
    // With sums null, as accumulate passes it, a SUM node gives 0 instead of reading a slot.
    Evaluator(const NameResolver& names, const std::vector<long double>* sums)
        : names_(names), sums_(sums) {}

    // Cleared by the first name with no value and never set again during the walk.
    bool complete = true;

    ExprValue eval(const ExprNode& n) {
        switch (n.kind) {
            case ExprNode::Constant:
                return n.constant;
            case ExprNode::Name: {
                std::optional<ExprValue> v = names_.value(n.dataSet, n.field);
                // A missing name becomes nothing, which arithmetic reads as 0 and comparison reads
                // as the other operand's empty value, so the walk goes on.
                if (!v) {
                    complete = false;
                    return std::monostate();
                }
                return *v;
            }
            case ExprNode::Negate:
                // Negating nothing gives 0; negating a text, condition or date throws
                // TypeMismatch.
                return -number(eval(*n.args[0]));
            case ExprNode::Binary:
                return binary(n.op, eval(*n.args[0]), eval(*n.args[1]));
            case ExprNode::If:
                // Only the chosen branch is worked out, so faults or missing names in the other
                // branch never count. A condition of nothing is false and picks the third
                // argument.
                return condition(eval(*n.args[0])) ? eval(*n.args[1]) : eval(*n.args[2]);
            case ExprNode::Sum:
                return sums_ ? (*sums_)[n.slot] : 0.0L;
        }
        // Reached only for a kind outside the switch.
        return std::monostate();
    }

    // A number operand: nothing counts as 0.
    static long double number(const ExprValue& v) {
        if (std::holds_alternative<std::monostate>(v))
            return 0;
        if (const auto* n = std::get_if<long double>(&v))
            return *n;
        throw TypeMismatch{};
    }

  private:
    static bool condition(const ExprValue& v) {
        if (const auto* b = std::get_if<bool>(&v))
            return *b;
        // A number is true when non-zero and nothing is false; a text or a date throws
        // TypeMismatch through number().
        return number(v) != 0;
    }

    // Nothing takes the empty value of the other operand's kind.
    static ExprValue emptyLike(const ExprValue& other) {
        if (std::holds_alternative<long double>(other))
            return 0.0L;
        if (std::holds_alternative<QString>(other))
            return QString();
        if (std::holds_alternative<bool>(other))
            return false;
        return std::monostate();
    }

    // Nothing is first replaced by the other side's empty value: nothing = '' gives 0, nothing < 5
    // compares 0 with 5. A date has no empty value here, so nothing against a date throws
    // TypeMismatch. Two nothings compare equal.
    static int compare(ExprValue a, ExprValue b) {
        if (std::holds_alternative<std::monostate>(a))
            a = emptyLike(b);
        if (std::holds_alternative<std::monostate>(b))
            b = emptyLike(a);
        if (a.index() != b.index())
            throw TypeMismatch{};
        if (std::holds_alternative<std::monostate>(a))
            return 0;
        if (const auto* x = std::get_if<long double>(&a)) {
            long double y = std::get<long double>(b);
            return *x < y ? -1 : (*x > y ? 1 : 0);
        }
        if (const auto* x = std::get_if<QString>(&a)) {
            // Case-sensitive, by character code: 'B' < 'a' holds.
            int c = QString::compare(*x, std::get<QString>(b), Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (const auto* x = std::get_if<bool>(&a))
            return int(*x) - int(std::get<bool>(b));
        const QDate& x = std::get<QDate>(a);
        const QDate& y = std::get<QDate>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }

    static ExprValue binary(ExprOp op, const ExprValue& a, const ExprValue& b) {
        switch (op) {
            case ExprOp::Add:
                // With a text on either side, + joins texts, and the other side must be a text or
                // nothing: 'x' + nothing gives 'x', 'x' + 1 throws.
                if (std::holds_alternative<QString>(a) || std::holds_alternative<QString>(b)) {
                    const auto* x = std::get_if<QString>(&a);
                    const auto* y = std::get_if<QString>(&b);
                    bool xEmpty = std::holds_alternative<std::monostate>(a);
                    bool yEmpty = std::holds_alternative<std::monostate>(b);
                    if ((!x && !xEmpty) || (!y && !yEmpty))
                        throw TypeMismatch{};
                    return (x ? *x : QString()) + (y ? *y : QString());
                }
                // Without texts, + adds numbers, and nothing counts as 0, so nothing + nothing
                // gives 0.
                return number(a) + number(b);
            case ExprOp::Sub:
                return number(a) - number(b);
            case ExprOp::Mul:
                return number(a) * number(b);
            case ExprOp::Div: {
                long double divisor = number(b);
                // Checked before dividing; a divisor of nothing counts as 0 and also throws.
                if (divisor == 0)
                    throw ZeroDivision{};
                return number(a) / divisor;
            }
            case ExprOp::Eq:
                return compare(a, b) == 0;
            case ExprOp::Ne:
                return compare(a, b) != 0;
            case ExprOp::Lt:
                return compare(a, b) < 0;
            case ExprOp::Gt:
                return compare(a, b) > 0;
            case ExprOp::Le:
                return compare(a, b) <= 0;
            case ExprOp::Ge:
                return compare(a, b) >= 0;
        }
        return std::monostate();
    }

    const NameResolver& names_;
    const std::vector<long double>* sums_;
};

// Turns a tag into the report error, naming the whole expression text.
[[noreturn]] void raise(const QString& text, bool zeroDivision) {
    throw EReportError(zeroDivision
                           ? QStringLiteral("Division by zero in expression '%1'").arg(text)
                           : QStringLiteral("Incompatible types in expression '%1'").arg(text));
}

}  // namespace

Evaluation Expression::evaluate(const NameResolver& names,
                                const std::vector<long double>& sums) const {
    // The empty expression gives nothing, with complete left true.
    if (!root_)
        return {};
    // A fault on a row where a name had no value is no fault: the result
    // prints as nothing anyway.
    Evaluator e(names, &sums);
    try {
        ExprValue v = e.eval(*root_);
        return {std::move(v), e.complete};
    } catch (const TypeMismatch&) {
        // A fault in an incomplete walk falls through to the result below rather than raising.
        if (e.complete)
            raise(text_, false);
    } catch (const ZeroDivision&) {
        if (e.complete)
            raise(text_, true);
    }
    // Reached only after a swallowed fault: nothing, marked incomplete.
    return {std::monostate(), false};
}

void Expression::accumulate(const NameResolver& names, std::vector<long double>& sums) const {
    // Each SUM gets its own walk, so a missing name in one argument leaves the other slots free to
    // add.
    for (const ExprNode* sum : sums_) {
        Evaluator e(names, nullptr);
        try {
            // number() lets nothing through as 0 but rejects a text, condition or date as a type
            // mismatch.
            long double x = Evaluator::number(e.eval(*sum->args[0]));
            if (e.complete)
                sums[sum->slot] += x;
        } catch (const TypeMismatch&) {
            if (e.complete)
                raise(text_, false);
        } catch (const ZeroDivision&) {
            if (e.complete)
                raise(text_, true);
        }
    }
}

}  // namespace report
