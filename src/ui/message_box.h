#pragma once

#include <QMessageBox>
#include <chrono>
#include <memory>

#include "fields/message.h"

namespace mirvalen {

// A modal box for a message: right-aligned, right to left, with Qt's Arabic button captions.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);

// Keys pressed this soon after a box opens were meant for the field the user was typing in, and
// the box ignores them: a blank typed in "1 250 000" must not press its button.
inline constexpr std::chrono::milliseconds kKeysIgnoredByANewBox{400};

// Shows every message in a real modal box above the active window.
class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(std::chrono::milliseconds keysIgnored = kKeysIgnoredByANewBox)
      : keysIgnored_(keysIgnored) {}

  Answer show(const Message& message) override;
  // A button a choice, in their order from the right, and Cancel.
  std::optional<std::size_t> choose(const Message& message) override;

 private:
  std::chrono::milliseconds keysIgnored_;
};

}  // namespace mirvalen
