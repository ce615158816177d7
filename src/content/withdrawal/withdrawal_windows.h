#pragma once

class SceneObject;

// The withdrawal's windows. Each builder makes one of `root`.
namespace content {

void BuildWithdrawalPage(SceneObject& root);
void BuildAccountForm(SceneObject& root);
void BuildWithdrawalSuccess(SceneObject& root);
void BuildWithdrawalHistory(SceneObject& root);
void BuildCountrySwitch(SceneObject& root);
void BuildWithdrawalTutorial(SceneObject& root);

}  // namespace content
