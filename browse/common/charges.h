// The computed columns of a transaction row in both browse programs: the cost
// "Biaya", the quantity discount "Diskon" and the amount due "Bayar". The
// fields belong to the program's transaction table; this only fills them.
#pragma once

#include "db/field.h"

namespace browse {

// The fields of the row being calculated that the computation reads and
// writes.
struct ChargeFields {
    db::TField* quantity;  // data field: the quantity sold or bought
    db::TField* price;     // lookup field: the item's price, empty for no item
    db::TField* cost;      // calculated: price × quantity
    db::TField* discount;  // calculated: 15 % of the cost from the threshold on
    db::TField* due;       // calculated: cost − discount
};

// Fills cost, discount and due of the row being calculated. Each result is
// formed in long double and rounded to a double as it is stored, and the next
// step reads the stored double back from its field, so the results are those
// of the stored values, not of wider intermediates. A quantity below the
// threshold (fractions count) gets no discount; empty fields read as 0.
void calculateCharges(const ChargeFields& fields, float threshold);

}  // namespace browse
