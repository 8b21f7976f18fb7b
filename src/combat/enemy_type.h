#pragma once

namespace vandrel {

/// A kind of enemy or civilian, and its row in the enemy table.
enum class EnemyType {
  Other = 0,
  Sheep = 1,
  Car_Panda = 2,
  Rabbit = 3,
  Koala_Big = 4,
  TVMAN = 5,
  Cow_Big = 6,
  Elephant = 7,
  Dunkleosteus = 8,
  CivilMale = 9,
  CivilFemale = 10,
  Horse = 11,
  Zebra = 12,
  BossDog = 13,
  SheepMuscle = 14,
  Eel = 15,
  Koala_Big_Future = 16,
  Cow_Big_Future = 17,
  BigSaru = 18,
  Koala_Big_Future_Mini = 19,
  Car_Panda_2 = 20,
  Rabbit_2 = 21,
  Deer_Future = 22,
  You_Sheep = 23,
  You_Sheep_Muscle = 24,
  You_Bear = 25,
  You_Walker = 26,
  You_Koala = 27,
  You_Saru = 28,
  You_Deer_Future = 29,
  You_Dog = 30,
  Horse_Big = 31,
  DLC_Penguin = 32,
  DLC_Shark = 33,
  DLC_Dolphin = 34,
};

}  // namespace vandrel
