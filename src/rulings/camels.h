#pragma once

#include <cstdint>

#include "panels/livestock_schedule.h"
#include "rulings/school.h"

namespace mirvalen {

// What a school takes from a number of camels. Up to 120 all four count alike. Past it:
// - the Hanafis start the count afresh over each fifty (al-Marghinani, al-Hidaya, bab sadaqat
//   al-ibil; al-Samarqandi, Tuhfat al-Fuqaha 1/283): a sheep for every five with the two
//   hiqqahs, a bint makhad at 25, at 150 three hiqqahs; then in every fifty a sheep for every
//   five, a bint makhad at 25, a bint labun at 36, and at 46 one more hiqqah;
// - the Malikis take two hiqqahs or three bint labuns from 121 to 129, as the collector chooses
//   (Khalil, al-Mukhtasar, bab al-zakat), and then a bint labun a forty and a hiqqah a fifty;
// - the Shafi'is and the Hanbalis take three bint labuns at 121, then the same by forties and
//   fifties (al-Bukhari 1454).
// Past 120 the Hanafi and Maliki counts give what is due, not the band.
LivestockDue CamelsDue(School school, std::int64_t count);

}  // namespace mirvalen
