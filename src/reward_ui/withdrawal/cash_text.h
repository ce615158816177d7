/*
 * Joins a currency code and a formatted amount with one space.
 */
#pragma once

#include "foundation/text/number_text.h"

/// "BRL 0.5".
template <class Number>
std::string CashText(const std::string& currencyCode, Number amount) {
  return currencyCode + " " + NumberText::Format(amount);
}
