/*
 * Starts the services in the order they depend on: InitEnd needs the configuration, the loaded
 * record and any trend items added before it.
 */
#include "reward_ui/balance/remote_data_manager.h"

#include "reward_ui/balance/frb_account_manager.h"
#include "reward_ui/balance/frb_data_design.h"

void RemoteDataManager::Init() {
  FRBDataConfig::I()->InitBegin();
  FRBAccountManager::I()->InitBegin();
  FRBDataDesign::I()->InitBegin();
  FRBAccountManager::I()->InitEnd();
}

void RemoteDataManager::CheckSave() {
  FRBDataDesign::I()->CheckSave();
  FRBAccountManager::I()->CheckSave();
}
