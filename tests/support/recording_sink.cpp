#include "support/recording_sink.h"

namespace mirvalen {

Answer RecordingSink::show(const Message& message) {
  messages_.push_back(message);
  if (message.kind != MessageKind::Question) return Answer::None;
  if (answers_.empty()) return Answer::Yes;
  const Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<std::size_t> RecordingSink::choose(const Message& message) {
  messages_.push_back(message);
  if (choices_.empty()) return std::size_t{0};
  const std::optional<std::size_t> choice = choices_.front();
  choices_.pop_front();
  return choice;
}

std::vector<std::string> RecordingSink::texts() const {
  std::vector<std::string> texts;
  texts.reserve(messages_.size());
  for (const Message& message : messages_) texts.push_back(message.text);
  return texts;
}

}  // namespace mirvalen
