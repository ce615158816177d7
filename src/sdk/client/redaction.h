#pragma once

#include <string>
#include <string_view>

/// A text made fit for the log: without the stored access token and, when it is JSON, without any member
/// that holds a token. Main thread only.
std::string WithoutToken(const std::string& text);

/// A cipher text as the log may show it, since the shipped key would open the text itself: its length and
/// the start of a digest keyed for this run alone, which tell two apart within the run and open nothing,
/// nor confirm a guess. Any thread.
std::string CipherTrace(std::string_view cipher);

/// An address as the log may show it: without its query, which carries the sealed device record. Any thread.
std::string WithoutQuery(std::string_view url);
