/*
 * Compile-time names shared by callers, so that a mistyped constant fails to build instead of
 * naming a sound that does not exist.
 */
#pragma once

/// The names of the game's sounds, for `AudioManager`.
namespace E_AudioType {

inline constexpr char Click[] = "click";
// The text is what counts, and its case can differ from the constant's.
inline constexpr char BGM[] = "bgm";
inline constexpr char Lose[] = "lose";
inline constexpr char clickScrew[] = "clickScrew";
inline constexpr char hideBox[] = "hideBox";
inline constexpr char lihua[] = "lihua";
inline constexpr char win[] = "win";
inline constexpr char getCoin[] = "getCoin";
inline constexpr char propAddHole[] = "propAddHole";
inline constexpr char propHnit[] = "propHnit";
inline constexpr char propAddBox[] = "propAddBox";

}  // namespace E_AudioType
