#pragma once

namespace vandrel {

/// An achievement, and its place in the saved flags. `I_am_Vandrel` is for having all the others.
enum class ACHVType {
  Other = 0,
  I_am_Vandrel = 1,
  Self_sacrifice = 2,
  _13th_Deer = 3,
  The_Trudeer_Show = 4,
  Like_a_Truck = 5,
  Dunkleosteus = 6,
  Town_Musicians_of_Bremen = 7,
  Big_Time_Monkey = 8,
  Deer_hunting = 9,
  Counting_Sheep = 10,
  Dead_or_Deer = 11,
  God_Disguised_as_a_Cow = 12,
  Kept_You_Waiting = 13,
  Rhinosaber = 14,
  The_Divine_Move = 15,
  Genius = 16,
  _100_BEEF = 17,
};

}  // namespace vandrel
