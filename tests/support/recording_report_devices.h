#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "summary/report_devices.h"

namespace mirvalen {

// Devices that only record what the summary asked of them, on a fixed day: 13 December 2026,
// 3 Rajab 1448.
class RecordingReportDevices : public ReportDevices {
 public:
  SummaryDate today() const override { return date_; }
  DeviceOutcome print(const Report& report) override { return record("print", report); }
  // A save that is done is written under /home/user/Documents.
  SaveOutcome savePdf(const Report& report, std::string_view suggestedName) override {
    const DeviceOutcome outcome = record("save " + std::string(suggestedName), report);
    if (outcome != DeviceOutcome::Done)
      return {.outcome = outcome, .file = {}, .failure = failure_};
    return {.outcome = outcome,
            .file = "/home/user/Documents/" + std::string(suggestedName),
            .failure = SaveFailure::Unknown};
  }
  void copy(std::string_view text) override { copied_.assign(text); }
  SaveOutcome saveFile(std::string_view bytes, std::string_view suggestedName) override {
    saved_.assign(bytes);
    return savePdf(Report{}, suggestedName);
  }

  // A file written rather than given as bytes is written into the folder of setSaveFolder(),
  // and its bytes are kept as a saved file's are.
  SaveOutcome saveWritten(std::string_view suggestedName, const FileWriting& write) override {
    if (saveFolder_.empty()) throw std::logic_error("saveWritten() needs setSaveFolder() first");
    const SaveOutcome outcome = savePdf(Report{}, suggestedName);
    if (outcome.outcome != DeviceOutcome::Done) return outcome;
    const std::filesystem::path file =
        std::filesystem::path(saveFolder_) / std::filesystem::u8path(suggestedName);
    if (!write(file.string(), [](double) { return true; })) {
      return {.outcome = DeviceOutcome::Cancelled, .file = {}, .failure = {}};
    }
    std::ifstream in(file, std::ios::binary);
    saved_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return {.outcome = DeviceOutcome::Done, .file = file.string(), .failure = {}};
  }

  std::string chooseFile(std::string_view suffix) override {
    calls_.push_back("choose " + std::string(suffix));
    return std::exchange(chosen_, {});
  }

  void setToday(SummaryDate date) { date_ = date; }
  // Where files written by saveWritten() go: a folder of the test's own.
  void setSaveFolder(std::string folder) { saveFolder_ = std::move(folder); }
  // The file the next choice gives back; none after it.
  void choose(std::string file) { chosen_ = std::move(file); }
  // What the next print or save gives back, and why a save fails.
  void answer(DeviceOutcome outcome, SaveFailure failure = SaveFailure::Unknown) {
    outcome_ = outcome;
    failure_ = failure;
  }
  // "print", "save ملخص الزكاة 2026-12-13.pdf", in order.
  const std::vector<std::string>& calls() const { return calls_; }
  const Report& lastReport() const { return report_; }
  const std::string& copied() const { return copied_; }
  // The bytes of the last file saved other than a report.
  const std::string& savedBytes() const { return saved_; }

 private:
  DeviceOutcome record(std::string call, const Report& report) {
    calls_.push_back(std::move(call));
    report_ = report;
    return outcome_;
  }

  SummaryDate date_ = {{2026, 12, 13}, {1448, 7, 3}};
  DeviceOutcome outcome_ = DeviceOutcome::Done;
  SaveFailure failure_ = SaveFailure::Unknown;
  std::vector<std::string> calls_;
  Report report_;
  std::string copied_;
  std::string saved_;
  std::string chosen_;
  std::string saveFolder_;
};

}  // namespace mirvalen
