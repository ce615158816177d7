/*
 * Holds relative paths as compile-time constants, none with a slash at its end, and adds no state
 * of its own.
 */
#pragma once

#include "foundation/singleton/singleton_component.h"

/// Names resource folders.
class ResourcesManager : public OrvixUtils::SingletonComponent<ResourcesManager> {
 public:
  static constexpr char SPRITE_LOAD_PATH[] = "atlas/pic";
  static constexpr char TEMPLATE_LOAD_PATH[] = "templates";
  static constexpr char PAPER_LOAD_PATH[] = "bg/bg";
  static constexpr char PREVIEW_PATH[] = "preview";
};
