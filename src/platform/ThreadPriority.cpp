#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace greenmoot {

void lowerThreadPriority() {
  // On Linux a thread's nice value is set through its thread id.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  const int current = getpriority(PRIO_PROCESS, thread);
  setpriority(PRIO_PROCESS, thread, current + 1);
}

}  // namespace greenmoot
