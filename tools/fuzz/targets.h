#pragma once

#include <map>
#include <string>

/// Each reader of outside input, by name, as a function of any bytes. It may refuse them, but must not
/// crash; one that finds the reader contradicting itself throws `std::logic_error`.
const std::map<std::string, void (*)(const std::string&)>& FuzzTargets();
