// A report expression, parsed once from its text and worked out on the current
// rows any number of times. The language: numbers, texts in single quotes,
// field names in any letter case (optionally data set name, point, field
// name), + - * /, = <> < > <= >=, parentheses, IF(condition, a, b) and
// SUM(x). Names are looked up through a NameResolver, so the expression knows
// nothing of data sets. Arithmetic runs at extended precision (long double).
//
// SUM keeps no state of its own: its running totals live in a vector of sums
// owned by the caller (one slot per SUM in the text), which accumulate() adds
// to and evaluate() reads.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "expr_value.h"

namespace report {

class NameResolver {
  public:
    virtual ~NameResolver() = default;
    // The value of a field in the current row; dataSet is empty unless the
    // name was written with one. Nothing when no data set at hand has that
    // field on a current row (closed, empty, or no such field).
    virtual std::optional<ExprValue> value(const QString& dataSet, const QString& field) const = 0;
};

struct ExprNode;

// The result of working an expression out. complete is false when a name
// outside every SUM had no value: such a result prints as nothing.
struct Evaluation {
    ExprValue value;
    bool complete = true;
};

class Expression {
  public:
    // The empty expression: a constant with no value.
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    // Parses the text; blanks around it are ignored and an all-blank text
    // gives the empty expression. Fails with EReportError
    // "Invalid expression '<text>': <reason>".
    static Expression parse(const QString& text);

    const QString& text() const { return text_; }
    bool isEmpty() const { return !root_; }
    // Number of SUM calls, so the number of slots its sums vector needs.
    int sumCount() const { return int(sums_.size()); }

    // Works the expression out on the current rows; a SUM gives its slot of
    // sums. Fails with EReportError "Incompatible types in expression
    // '<text>'" or "Division by zero in expression '<text>'".
    Evaluation evaluate(const NameResolver& names, const std::vector<long double>& sums) const;

    // Adds the argument of every SUM, worked out on the current rows, to its
    // slot of sums. An argument in which a name had no value adds nothing.
    // Fails as evaluate does, and with "Incompatible types in expression
    // '<text>'" when an argument is not a number.
    void accumulate(const NameResolver& names, std::vector<long double>& sums) const;

  private:
    QString text_;
    std::unique_ptr<ExprNode> root_;
    std::vector<const ExprNode*> sums_;  // the SUM nodes, by slot
};

}  // namespace report
