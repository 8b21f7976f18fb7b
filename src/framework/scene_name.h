/*
 * Gives the scenes' names as constants, so that loads and rule lists share one spelling; City and
 * CityFuture hold the same text, so comparing names cannot tell them apart.
 */
#pragma once

namespace vandrel::SceneName {

inline constexpr char Title[] = "Title";
inline constexpr char LoadScene[] = "Load Scene";
inline constexpr char CharacterEdit[] = "Character Edit";
/// One scene serves both eras.
inline constexpr char City[] = "City Future";
inline constexpr char CityFuture[] = "City Future";
inline constexpr char CityFutureBossDeer[] = "City Future BossDeer";
inline constexpr char CityFutureBossDeer2[] = "City Future BossDeer 2";
inline constexpr char Hospital[] = "Hospital";
inline constexpr char Space[] = "Space";
inline constexpr char Credits[] = "Credits";
/// The promotional video.
inline constexpr char PV[] = "PV Scene";

}  // namespace vandrel::SceneName
