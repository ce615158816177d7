/*
 * Hangs a board on screws it creates at its points, and changes its parent as they are removed
 * until it drops as a rigid body. The manager numbers boards by list position and finds them by
 * that number.
 */
#include "game/boards/board.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

void Board::RemoveScrew(const SceneObject& screw) {
  // A screw that is not, or no longer, in the list changes nothing, so a repeated removal cannot
  // add a second body.
  if (std::erase_if(screws, [&](const Ref<SceneObject>& own) { return own == screw; }) == 0) return;
  if (screws.size() == 1) Object().SetParent(screws.front());
  if (!screws.empty()) return;
  Object().SetParent(home);
  Object().Add<RigidBody>().staysInPlane = true;
}

void Board::MoveZ(float amount) { Object().SetLocalPosition(Object().LocalPosition() + Vec3(0, 0, amount)); }

void Board::OnStart() {
  // Kept before any reparenting, because `RemoveScrew` returns the board here before it falls.
  home = Object().Parent();
  for (const auto& point : points) {
    screws.emplace_back(screwTemplate->Instantiate(home))->SetPosition(point->Position());
  }
}

Ref<Board> BoardManager::FindBoard(int number) const {
  const auto found =
      std::ranges::find_if(boards, [&](const auto& board) { return board && board->number == number; });
  return found == boards.end() ? nullptr : *found;
}

void BoardManager::OnWake() {
  int number = 0;
  for (const auto& board : boards) board->number = number++;
}
