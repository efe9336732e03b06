#include "book/report_record.h"

#include <charconv>

namespace mirvalen {

namespace {

constexpr std::string_view kFormat = "report 1\n";

// Every part of a report, in one order for writing and reading.
template <class R, class Visit>
void EachPart(R& report, Visit&& visit) {
  visit(report.title);
  visit(report.date);
  visit(report.hijriNote);
  visit(report.goldPrice);
  visit(report.silverPrice);
  visit(report.nisab);
  visit(report.heads);
  visit(report.rows);
  visit(report.verdict);
  visit(report.grandTotalCaption);
  visit(report.grandTotal);
  visit(report.inKind);
  visit(report.perPerson);
  visit(report.inputsHeading);
  visit(report.inputs);
  visit(report.footer);
  visit(report.schools);
  visit(report.comparisonTitle);
  visit(report.comparisonHeads);
  visit(report.comparisonRows);
  visit(report.comparisonLegend);
  visit(report.comparisonTotals);
}

// Each text is its length in bytes, a colon, then the bytes; a list is its count first.
struct Writer {
  std::string out;

  void operator()(const std::string& text) {
    out.append(std::to_string(text.size())).append(":").append(text);
  }
  void count(std::size_t n) { out.append(std::to_string(n)).append(";"); }
  void operator()(const ReportRow& row) {
    for (const std::string& cell : row) (*this)(cell);
  }
  void operator()(const ReportInputs& inputs) {
    (*this)(inputs.kind);
    (*this)(inputs.entries);
  }
  template <class T>
  void operator()(const std::vector<T>& items) {
    count(items.size());
    for (const T& item : items) (*this)(item);
  }
};

struct Reader {
  std::string_view in;
  bool ok = true;

  std::size_t number(char end) {
    std::size_t n = 0;
    const auto [next, error] = std::from_chars(in.data(), in.data() + in.size(), n);
    if (error != std::errc() || next == in.data() + in.size() || *next != end) {
      ok = false;
      return 0;
    }
    in.remove_prefix(static_cast<std::size_t>(next - in.data()) + 1);
    return n;
  }
  void operator()(std::string& text) {
    const std::size_t size = number(':');
    if (!ok || size > in.size()) {
      ok = false;
      return;
    }
    text.assign(in.substr(0, size));
    in.remove_prefix(size);
  }
  void operator()(ReportRow& row) {
    for (std::string& cell : row) (*this)(cell);
  }
  void operator()(ReportInputs& inputs) {
    (*this)(inputs.kind);
    (*this)(inputs.entries);
  }
  template <class T>
  void operator()(std::vector<T>& items) {
    const std::size_t n = number(';');
    // Every item takes at least two bytes, so a count beyond that is damage, not a list.
    if (!ok || n > in.size()) {
      ok = false;
      return;
    }
    items.resize(n);
    for (T& item : items) (*this)(item);
  }
};

}  // namespace

std::string EncodeReport(const Report& report) {
  Writer writer{std::string(kFormat)};
  EachPart(report, writer);
  return writer.out;
}

std::optional<Report> DecodeReport(std::string_view text) {
  if (!text.starts_with(kFormat)) return std::nullopt;
  Reader reader{text.substr(kFormat.size())};
  Report report;
  EachPart(report, reader);
  if (!reader.ok || !reader.in.empty()) return std::nullopt;
  return report;
}

}  // namespace mirvalen
