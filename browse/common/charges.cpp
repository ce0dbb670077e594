#include "browse/common/charges.h"

namespace browse {

namespace {
// The discount rate, at extended precision: 0.15L is not the double 0.15, and
// for some costs the product rounds to another double than with 0.15.
constexpr long double kDiscountRate = 0.15L;
}  // namespace

void calculateCharges(const ChargeFields& fields, float threshold) {
    long double price = fields.price->AsFloat();
    long double quantity = fields.quantity->AsFloat();
    fields.cost->SetAsFloat(double(price * quantity));

    if (fields.quantity->AsFloat() < threshold) {
        fields.discount->SetAsFloat(0.0);
    } else {
        long double cost = fields.cost->AsFloat();
        fields.discount->SetAsFloat(double(cost * kDiscountRate));
    }

    long double cost = fields.cost->AsFloat();
    long double discount = fields.discount->AsFloat();
    fields.due->SetAsFloat(double(cost - discount));
}

}  // namespace browse
