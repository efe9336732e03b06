#pragma once

#include <cstddef>
#include <deque>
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

// Records every message and answers question boxes Yes unless told otherwise.
class RecordingSink : public MessageSink {
 public:
  Answer show(const Message& message) override;

  std::optional<std::size_t> choose(const Message& message) override;

  // The answers for the next question boxes, in order; Yes once they run out.
  void answerNext(Answer answer) { answers_.push_back(answer); }
  // The choices picked in the next boxes of choices, in order; the first once they run out.
  void chooseNext(std::optional<std::size_t> choice) { choices_.push_back(choice); }
  const std::vector<Message>& messages() const { return messages_; }
  std::vector<std::string> texts() const;
  void clear() { messages_.clear(); }

 private:
  std::vector<Message> messages_;
  std::deque<Answer> answers_;
  std::deque<std::optional<std::size_t>> choices_;
};

}  // namespace mirvalen
