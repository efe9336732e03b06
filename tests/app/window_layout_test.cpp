#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "concepts/form2.h"
#include "fields/layout_check.h"
#include "nisab/form3.h"
#include "summary/form4.h"
#include "summary/kind_reading.h"
#include "support/recording_platform.h"
#include "support/recording_report_devices.h"
#include "support/recording_sink.h"

namespace mirvalen {
namespace {

struct Windows {
  RecordingSink sink;
  RecordingPlatform platform;
  RecordingReportDevices devices;
  KeptPrices prices;
  Form1 main{sink, platform};
};

struct WindowLayout {
  const char* name;
  std::function<std::unique_ptr<Form>(Windows&)> load;
  std::vector<std::string> outside;
};

class WindowLayoutTest : public ::testing::TestWithParam<WindowLayout> {};

TEST_P(WindowLayoutTest, EveryControlLiesInsideItsFrameAndTheWindow) {
  Windows windows;
  const std::unique_ptr<Form> form = GetParam().load(windows);
  EXPECT_EQ(ControlsOutside(*form), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowLayoutTest,
    ::testing::Values(
        // The banner's top 120 twips lie above the window and are cut off, as they always were.
        WindowLayout{"MainWindowWithEveryKind",
                     [](Windows& w) { return std::make_unique<Form1>(w.sink, w.platform); },
                     {"Image7"}},
        WindowLayout{
            "Concepts", [](Windows& w) { return std::make_unique<Form2>(w.sink, w.platform); }, {}},
        WindowLayout{
            "Nisab", [](Windows& w) { return std::make_unique<Form3>(w.sink, w.platform); }, {}},
        WindowLayout{"SummaryOfEveryKind",
                     [](Windows& w) {
                       return std::make_unique<Form4>(w.sink, w.platform, w.devices, w.prices,
                                                      ReadKinds(w.main, w.main.catalogue()));
                     },
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirvalen
