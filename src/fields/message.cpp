#include "fields/message.h"

namespace mirvalen {

std::string_view KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return "معلومات";
    case MessageKind::Error:
      return "خطأ";
    case MessageKind::Question:
      return "سؤال";
  }
  return {};
}

}  // namespace mirvalen
