#include "ui/file_size_limit.h"

#include <csignal>

namespace mirvalen {

void LetWritesFailAtTheFileSizeLimit() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace mirvalen
