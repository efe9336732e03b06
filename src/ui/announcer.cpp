#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace mirvalen {

namespace {

// Long enough that a number typed key by key is read once, at its end.
constexpr int kPauseMs = 700;

QAccessibleInterface* AnnouncerInterface(const QString&, QObject* object) {
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
  // Qt keeps one copy of each factory, however often it is installed.
  QAccessible::installFactory(AnnouncerInterface);
  setObjectName("announcer");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  QObject::connect(&pause_, &QTimer::timeout, this, &Announcer::announce);
}

void Announcer::changed(QWidget* field) {
  field_ = field;
  pause_.start();
}

void Announcer::quiet() {
  pause_.stop();
  hide();
}

// A screen reader already reads the field the user is in; a hidden panel's result is not the
// one the user is working on.
void Announcer::announce() {
  const QWidget* field = field_.data();
  if (!field || !field->isVisible() || field->hasFocus()) return;
  QString text;
  if (const auto* box = qobject_cast<const QLineEdit*>(field)) text = box->text();
  if (const auto* label = qobject_cast<const QLabel*>(field)) text = label->text();
  hide();
  setAccessibleName(field->accessibleName() + ' ' + text);
  show();
}

}  // namespace mirvalen
