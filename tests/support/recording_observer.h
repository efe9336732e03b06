#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fields/form.h"
#include "fields/message.h"
#include "support/recording_sink.h"

namespace mirvalen {

// Stands in for the window layer: records what a window is told, one line per event, in order:
// "Text3 = 500" (a text or caption changed), "show Frame1" / "hide Frame1",
// "select Option1" / "unselect Option1", "rows Table1" (a table's rows written anew),
// "focus Text2" (the focus is always granted).
class RecordingObserver : public FormObserver {
 public:
  void textChanged(std::string_view control, const std::string& text) override {
    record(std::string(control) + " = " + text);
  }
  void visibilityChanged(std::string_view control, bool visible) override {
    record((visible ? "show " : "hide ") + std::string(control));
  }
  void selectionChanged(std::string_view option, bool selected) override {
    record((selected ? "select " : "unselect ") + std::string(option));
  }
  void rowsChanged(std::string_view table) override { record("rows " + std::string(table)); }
  bool focusRequested(std::string_view control) override {
    record("focus " + std::string(control));
    return true;
  }

  const std::vector<std::string>& events() const { return events_; }
  // Only the events starting with one of the prefixes, e.g. {"show ", "hide "}, in order.
  std::vector<std::string> eventsStartingWith(
      std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> kept;
    for (const std::string& event : events_) {
      if (StartsWithAny(event, prefixes)) kept.push_back(event);
    }
    return kept;
  }
  void clear() { events_.clear(); }

 protected:
  void record(std::string event) { events_.push_back(std::move(event)); }

 private:
  static bool StartsWithAny(std::string_view event,
                            std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) {
      if (event.starts_with(prefix)) return true;
    }
    return false;
  }

  std::vector<std::string> events_;
};

// A window and its message boxes on one timeline: each box is recorded as "box <text>" among
// the window's events, and questions get no answer.
class RecordingScreen : public RecordingObserver, public MessageSink {
 public:
  Answer show(const Message& message) override {
    record("box " + message.text);
    return Answer::None;
  }
};

// Records each message box with the texts of the watched fields as they stand while it is up,
// which is what the user sees behind it.
class BoxWitness : public RecordingSink {
 public:
  void watch(const Form& form, std::vector<std::string> fields) {
    form_ = &form;
    fields_ = std::move(fields);
  }

  Answer show(const Message& message) override {
    std::vector<std::string> behind;
    for (const std::string& field : fields_) behind.push_back(form_ ? form_->text(field) : "");
    behind_.push_back(std::move(behind));
    return RecordingSink::show(message);
  }

  // For each box in order, the watched fields' texts.
  const std::vector<std::vector<std::string>>& behind() const { return behind_; }

 private:
  const Form* form_ = nullptr;
  std::vector<std::string> fields_;
  std::vector<std::vector<std::string>> behind_;
};

}  // namespace mirvalen
