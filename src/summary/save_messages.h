#pragma once

#include <string>
#include <string_view>

#include "summary/report_devices.h"

namespace mirvalen {

inline constexpr std::string_view kPrintFailedMessage =
    "تعذّرت الطباعة. تأكد من أن الطابعة متصلة وجاهزة.";
inline constexpr std::string_view kSaveFailedMessage =
    "تعذّر حفظ الملف، ولم يُكتب منه شيء. جرّب الحفظ في مجلد آخر.";
inline constexpr std::string_view kFolderMissingMessage =
    "تعذّر حفظ الملف، ولم يُكتب منه شيء: المجلد الذي اخترته غير موجود. اختر مجلداً موجوداً.";
inline constexpr std::string_view kFolderRefusedMessage =
    "تعذّر حفظ الملف، ولم يُكتب منه شيء: المجلد الذي اخترته لا يقبل الكتابة. اختر مجلداً آخر.";
inline constexpr std::string_view kNoRoomMessage =
    "تعذّر حفظ الملف، ولم يُكتب منه شيء: لا يتسع له القرص، أو جاوز أكبر حجم يُسمح به للملفات.";

// The message of a save that failed, naming its cause when the system gave one.
std::string_view SaveFailedMessage(SaveFailure failure);

// The line the summary shows once a save is done: "حُفظ التقرير في الملف: " and the file's
// path, kept left to right inside the Arabic line.
std::string SavedLine(std::string_view file);
// The same for any file saved, saying what it holds: "حُفظت دفعات عام 1448 هـ".
std::string SavedLine(std::string_view what, std::string_view file);

}  // namespace mirvalen
