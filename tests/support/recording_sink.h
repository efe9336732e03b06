#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "fields/message.h"

namespace mirvalen {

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
