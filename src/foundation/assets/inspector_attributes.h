#pragma once

#include <string>

/// Notes on fields for a tool that shows them. They do nothing at run time.
namespace OrvixAttribute {

/// Another label for a field, in an HTML colour.
struct RenameAttribute {
  std::string name;
  std::string htmlColor = "#000000";
};

struct RenameInEditorAttribute {
  std::string name;
};

/// A settings asset that shows a key code in a plain list and in a searchable one.
struct SearchableEnumDemo {
  int LameKeyCode = 0;
  int AwesomeKeyCode = 0;
};

}  // namespace OrvixAttribute
