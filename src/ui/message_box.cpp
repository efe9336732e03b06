#include "ui/message_box.h"

#include <QApplication>
#include <QLabel>

namespace mirvalen {

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return QMessageBox::Information;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent) {
  // The about text ends its lines with CR LF; a label wants plain line feeds.
  QString text = QString::fromStdString(message.text);
  text.replace("\r\n", "\n");
  auto box =
      std::make_unique<QMessageBox>(IconOf(message.kind), QString::fromStdString(message.title),
                                    text, QMessageBox::NoButton, parent);
  box->setTextFormat(Qt::PlainText);
  box->setLayoutDirection(Qt::RightToLeft);
  // Lines that start with a Latin word would otherwise sit on the left.
  if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  }
  box->setWindowModality(Qt::ApplicationModal);
  if (message.kind == MessageKind::Question) {
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else {
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
  }
  return box;
}

Answer MessageBoxSink::show(const Message& message) {
  const auto box = MakeMessageBox(message, QApplication::activeWindow());
  const int pressed = box->exec();
  if (message.kind != MessageKind::Question) return Answer::None;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace mirvalen
