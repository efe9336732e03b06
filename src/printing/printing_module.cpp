#include "printing/print_job.h"

// The printing module's entry, looked up by name when the program first prints.
extern "C" __attribute__((visibility("default"))) mirvalen::DeviceOutcome MirvalenPrint(
    const mirvalen::PrintJob& job) {
  return mirvalen::Print(job, mirvalen::AskWithPrintDialog);
}

// The entry has the type the program calls it by.
[[maybe_unused]] constexpr mirvalen::PrintEntry kEntryAsCalled = &MirvalenPrint;
