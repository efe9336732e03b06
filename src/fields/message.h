#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvalen {

enum class MessageKind { Information, Error, Question };

// What a screen reader says for a box's icon.
std::string_view KindName(MessageKind kind);

enum class Answer { None, Yes, No };

struct Message {
  std::string text;
  MessageKind kind;
  std::string title;
  // A question answered by one of these rather than yes or no, each a button of its own.
  std::vector<std::string> choices = {};

  friend bool operator==(const Message&, const Message&) = default;
};

// Where ShowMessage sends its boxes: a modal box on screen, or a record in tests.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual Answer show(const Message& message) = 0;
  // A question with its choices: the one the user picks, or nothing when they cancel. A sink
  // that cannot ask is cancelled.
  virtual std::optional<std::size_t> choose(const Message& message) {
    show(message);
    return std::nullopt;
  }
};

}  // namespace mirvalen
