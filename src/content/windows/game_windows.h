#pragma once

#include "content/content.h"

class SceneObject;
class UIGame;

// The puzzle's windows. Each builder makes one of `root`.
namespace content {

void BuildHud(SceneObject& root);
/// The HUD's effects that play in the world, as top objects of the scene.
void BuildHudEffects(SceneObject& scene, UIGame& hud);
/// Inside the HUD.
void BuildGuide(SceneObject& root);
void BuildTips(SceneObject& root);
void BuildBuyProp(SceneObject& root);
void BuildWin(SceneObject& root);
void BuildLose(SceneObject& root);
void BuildSettings(SceneObject& root, const Config& config);

}  // namespace content
