#pragma once

#include <string>

// Short texts for large numbers.
namespace FormatNumber {

std::string FormatLargeNumber(float number);   // "13" for 12.3, "1.23k" for 1234
std::string FormatDamageNumber(float number);  // "12.3" for 12.34, "1.2k" for 1234
std::string PlaceText(int place);              // "1<size=80%>ST</size>" for 1, "11<size=80%>TH</size>" for 11

}  // namespace FormatNumber
