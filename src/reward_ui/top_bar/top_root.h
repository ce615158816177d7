#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/easing.h"

class Button;

/// Sends a reward box flying across the screen every half minute, while the earning switch is on.
class TopRoot : public Component {
 public:
  bool isGameState = false;

  /// The box, and the two siblings of it that it flies between.
  Ref<SceneObject> FlyRBNode;
  Ref<SceneObject> flyRBNodePos_1;
  Ref<SceneObject> flyRBNodePos_2;
  Curve boxCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};

  /// Schedules the next flight, unless the box is out or the earning switch off.
  void CheckEvent();

  void RefreshRBTopRoot(bool isGame) { isGameState = isGame; }
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char flyRbBtn[] = "flyRbBtn";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  std::vector<Vec3> DrawPath() const;
  void Fly();
  void EndFlight();
};
