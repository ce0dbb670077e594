// The parsed form of a report expression: a tree of nodes, shared by the
// parser and the evaluator. Internal to the expression code.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "expr_value.h"

namespace report {

enum class ExprOp { Add, Sub, Mul, Div, Eq, Ne, Lt, Gt, Le, Ge };

struct ExprNode {
    enum Kind { Constant, Name, Negate, Binary, If, Sum };
    Kind kind = Constant;
    ExprValue constant;       // Constant
    QString dataSet;          // Name: the part before the point, if any
    QString field;            // Name
    ExprOp op = ExprOp::Add;  // Binary
    int slot = -1;            // Sum: its place in the sums vector
    std::vector<std::unique_ptr<ExprNode>> args;
};

}  // namespace report
