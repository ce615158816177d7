#pragma once

#include <string>
#include <vector>

/// Every run of base64, standard or URL-safe, in `text` that `key` opens into JSON, opened.
std::vector<std::string> OpenedBy(const std::string& text, const std::string& key);
