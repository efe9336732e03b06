// Writes the table of the schools' rulings into the README, between its two markers, from the
// table the program reckons with: `mirvalen-rulings-table README.md`.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "rulings/readme_section.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: mirvalen-rulings-table README.md\n", stderr);
    return 2;
  }
  std::stringstream read;
  read << std::ifstream(argv[1], std::ios::binary).rdbuf();
  const std::optional<std::string> written = mirvalen::WithRulingsSection(read.str());
  if (!written) {
    std::fprintf(stderr, "mirvalen-rulings-table: %s has no rulings markers\n", argv[1]);
    return 1;
  }
  std::ofstream(argv[1], std::ios::binary) << *written;
  return 0;
}
