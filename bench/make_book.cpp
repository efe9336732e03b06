#include <cstdio>
#include <cstdlib>

#include "bench/book_filler.h"

// Makes a household's book for the start-up runs: make_book FOLDER MEMBERS YEARS PAYMENTS puts
// the book in FOLDER, as the program keeps it in its own folder.
int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fputs("usage: make_book FOLDER MEMBERS YEARS PAYMENTS\n", stderr);
    return EXIT_FAILURE;
  }
  mirvalen::bench::FillBook(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  return EXIT_SUCCESS;
}
