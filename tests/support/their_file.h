#pragma once

#include <string>

/// A file of someone else's on the machine, which the game must leave as it finds it. Only the superuser
/// can give a file away; for others a file of their own stands in.
class TheirFile {
 public:
  explicit TheirFile(std::string path);

  const std::string& Path() const { return path; }

  /// Fails the test when the content or the rights changed.
  void ExpectUntouched() const;

 private:
  std::string path;
};
