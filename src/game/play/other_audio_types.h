/*
 * Defines two sets of sound names as string constants whose text equals their identifier,
 * including its case. The shorter set, AudioType, repeats nine names of the longer one with the
 * same text, and the namespaces keep the two apart. As inline constants they can be included from
 * several source files without clashing.
 */
#pragma once

// Sound names that the puzzle does not play; most have no clip.

namespace Qe::E_AudioType {
// Inside Qe, a plain E_AudioType means this namespace and hides a global one of that name.
inline constexpr char game[] = "game";
inline constexpr char click[] = "click";
inline constexpr char colliderWall[] = "colliderWall";
inline constexpr char colliderBall[] = "colliderBall";
inline constexpr char drop[] = "drop";
inline constexpr char eliminate_0[] = "eliminate_0";
inline constexpr char eliminate_1[] = "eliminate_1";
inline constexpr char prop_coinBall[] = "prop_coinBall";
inline constexpr char prop_eliminate[] = "prop_eliminate";
inline constexpr char prop_vibrate[] = "prop_vibrate";
inline constexpr char prop_rainball[] = "prop_rainball";
inline constexpr char prop_bombball[] = "prop_bombball";
inline constexpr char Sfx_Combo_1[] = "Sfx_Combo_1";
inline constexpr char Sfx_Combo_2[] = "Sfx_Combo_2";
inline constexpr char Sfx_Combo_3[] = "Sfx_Combo_3";
inline constexpr char Sfx_Combo_4[] = "Sfx_Combo_4";
inline constexpr char Sfx_Combo_5[] = "Sfx_Combo_5";
inline constexpr char Sfx_Combo_6[] = "Sfx_Combo_6";
inline constexpr char Sfx_Combo_7[] = "Sfx_Combo_7";
inline constexpr char Sfx_Combo_8[] = "Sfx_Combo_8";
inline constexpr char addBox[] = "addBox";
inline constexpr char back[] = "back";
inline constexpr char clickUp[] = "clickUp";
inline constexpr char Full[] = "Full";
inline constexpr char jump[] = "jump";
inline constexpr char reset[] = "reset";
inline constexpr char win[] = "win";
inline constexpr char lose[] = "lose";
}  // namespace Qe::E_AudioType

namespace AudioType {
// These are arrays of their own, not aliases of those above, so compare such names by their text
// and not by their address.
inline constexpr char click[] = "click";
inline constexpr char addBox[] = "addBox";
inline constexpr char back[] = "back";
inline constexpr char clickUp[] = "clickUp";
inline constexpr char Full[] = "Full";
inline constexpr char jump[] = "jump";
inline constexpr char reset[] = "reset";
inline constexpr char win[] = "win";
inline constexpr char lose[] = "lose";
}  // namespace AudioType
