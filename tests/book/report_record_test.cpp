#include "book/report_record.h"

#include <gtest/gtest.h>

namespace mirvalen {
namespace {

Report AReport() {
  Report report;
  report.title = "ملخص الزكاة";
  report.date = "13 ديسمبر 2026 م";
  report.heads = {"النوع", "المبلغ", "النسبة", "الزكاة", "ملاحظة"};
  report.rows = {{"الذهب", "13,700.00", "2.5٪", "342.50", "تجب"}, {"", "", "", "", ""}};
  report.inputs = {{"الذهب", {"الوزن: 97.15", "السعر: 1:2;3"}}, {"الفضة", {}}};
  report.verdict = "نص فيه 12:34 وأرقام; وفاصلة";
  report.comparisonRows = {{"a", "b", "c", "d", "e"}};
  report.comparisonTotals = "الحنفية: 1";
  return report;
}

TEST(ReportRecordTest, AReportIsReadBackAsItWasWritten) {
  const std::string text = EncodeReport(AReport());
  const std::optional<Report> read = DecodeReport(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(EncodeReport(*read), text);
  EXPECT_EQ(read->inputs[0].entries[1], "السعر: 1:2;3");
  EXPECT_EQ(ReportText(*read), ReportText(AReport()));
}

TEST(ReportRecordTest, ACutOrAlteredRecordIsNoReport) {
  const std::string text = EncodeReport(AReport());
  EXPECT_FALSE(DecodeReport(text.substr(0, text.size() - 1)));
  EXPECT_FALSE(DecodeReport(text + "x"));
  EXPECT_FALSE(DecodeReport("report 2\n"));
  EXPECT_FALSE(DecodeReport("report 1\n99999999999:"));
  // The title's length one byte longer than the title.
  const std::string title = AReport().title;
  std::string altered = text;
  altered.replace(altered.find(std::to_string(title.size()) + ":"),
                  std::to_string(title.size()).size(), std::to_string(title.size() + 1));
  EXPECT_FALSE(DecodeReport(altered));
}

}  // namespace
}  // namespace mirvalen
