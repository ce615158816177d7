/*
 * Gathers access to the game's services behind short functions that look up the instance at each
 * call and store none.
 */
#pragma once

#include "foundation/audio/audio_manager.h"
#include "game/play/node_record_ctrl.h"
#include "game/record/data_manager.h"
#include "game/record/time_record.h"
#include "ui/windows/ui_manager.h"

class TipManager : public OrvixUtils::Singleton<TipManager> {};

/// The game's services in one place.
namespace App {

inline bool isInit = false;

inline void Init() { isInit = true; }

// The leading `::` is needed: inside `App` the plain name means this function, not the class.
inline auto DataManager() { return ::DataManager::Instance(); }
inline auto TimeRecord() { return ::TimeRecord::I(); }
inline auto AudioManager() { return ::AudioManager::Instance(); }
inline auto TipManager() { return ::TipManager::Instance(); }
inline auto UIManager() { return ::UIManager::Instance; }
inline auto NodeRecordCtrl() { return ::NodeRecordCtrl::I(); }

}  // namespace App
