#pragma once

#include "foundation/records/serialize_tool.h"
#include "foundation/singleton/singleton.h"

/// Starts and saves the services of the "$" balance.
class RemoteDataManager : public OrvixUtils::Singleton<RemoteDataManager> {
 public:
  void Init();
  void CheckSave();

  /// Gives each field of `target` the value of its namesake in `source`, where there is one.
  template <Record Source, Record Target>
  static void CopyField(const Source& source, Target& target) {
    OrvixUtils::SerializeTool::CopyObjectFields(source, target);
  }
};
