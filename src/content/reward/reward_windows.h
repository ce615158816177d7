#pragma once

class SceneObject;

namespace content {

/// Behind the canvas's windows: the balances, the reward boxes and the coin flight. Bursts and toasts go
/// under `effects`.
void BuildTopBar(SceneObject& root, SceneObject& effects);

/// The container of one burst of coins.
void BuildCoinBurst(SceneObject& root);

void BuildGainPopup(SceneObject& root);
void BuildBoxOffer(SceneObject& root);
void BuildDollarBalance(SceneObject& root);
void BuildGameWin(SceneObject& root);
void BuildReferralList(SceneObject& root);
void BuildDebugRoot(SceneObject& root);

}  // namespace content
