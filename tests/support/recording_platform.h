#pragma once

#include <string>
#include <vector>

#include "fields/form.h"
#include "fields/platform.h"

namespace mirvalen {

// A platform that only records what a window asked of it, for driving one window alone.
class RecordingPlatform : public Platform {
 public:
  explicit RecordingPlatform(bool anotherCopyRunning = false)
      : anotherCopyRunning_(anotherCopyRunning) {}

  bool anotherCopyRunning() const override { return anotherCopyRunning_; }
  void showModal(WindowId window) override { calls_.push_back("show " + Name(window)); }
  void hide(Form& window) override {
    calls_.push_back("hide " + std::string(window.window().name));
  }
  void unload(Form& window) override {
    calls_.push_back("unload " + std::string(window.window().name));
  }
  void quit() override { calls_.push_back("quit"); }

  // "show Form3", "hide Form1", "unload Form1", "quit", in order.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  static std::string Name(WindowId window) {
    switch (window) {
      case WindowId::Main:
        return "Form1";
      case WindowId::Concepts:
        return "Form2";
      case WindowId::Nisab:
        return "Form3";
      case WindowId::Summary:
        return "Form4";
      case WindowId::Book:
        return "Form5";
    }
    return "?";
  }

  bool anotherCopyRunning_;
  std::vector<std::string> calls_;
};

}  // namespace mirvalen
