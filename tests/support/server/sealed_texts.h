#pragma once

#include <string>
#include <vector>

/// Every run of base64, standard or URL-safe, in `text` that `key` opens into JSON, opened.
std::vector<std::string> OpenedBy(const std::string& text, const std::string& key);

/// Those of `sealed` whose SHA-256 digest stands in `text`, whole or by its first eight digits or more, in
/// either base64 form of theirs: what anyone could confirm of a guess, sealing it with the shipped key.
std::vector<std::string> DigestedIn(const std::string& text, const std::vector<std::string>& sealed);
