#pragma once

#include <QMessageBox>
#include <memory>

#include "fields/message.h"

namespace mirvalen {

// A modal box for a message: right-aligned, right to left, with Qt's Arabic button captions.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);

// Shows every message in a real modal box above the active window.
class MessageBoxSink : public MessageSink {
 public:
  Answer show(const Message& message) override;
};

}  // namespace mirvalen
