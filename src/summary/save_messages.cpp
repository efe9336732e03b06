#include "summary/save_messages.h"

namespace mirvalen {

namespace {

// A path reads left to right whatever the line around it: its slashes and digits stay in order.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kPopIsolate = "\u2069";

}  // namespace

std::string_view SaveFailedMessage(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::FolderMissing:
      return kFolderMissingMessage;
    case SaveFailure::FolderRefused:
      return kFolderRefusedMessage;
    case SaveFailure::NoRoom:
      return kNoRoomMessage;
    case SaveFailure::Unknown:
      break;
  }
  return kSaveFailedMessage;
}

std::string SavedLine(std::string_view file) {
  return SavedLine("حُفظ التقرير", file);
}

std::string SavedLine(std::string_view what, std::string_view file) {
  std::string line(what);
  line.append(" في الملف: ").append(kLeftToRightIsolate).append(file).append(kPopIsolate);
  return line;
}

}  // namespace mirvalen
