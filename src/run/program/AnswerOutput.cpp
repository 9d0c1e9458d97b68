/*
 * Guards the standard streams at both ends of a run: missing ones are filled with /dev/null before
 * anything else is opened, and an answer that could not be written in full turns into a failing
 * status.
 */
#include "program/AnswerOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kestrune {

bool OpenMissingStandardStreams() {
  bool outputMissing = false;
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
      // The lowest free number is this one, as those below it are open by now.
      open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
      outputMissing = outputMissing || stream == STDOUT_FILENO;
    }
  }
  return outputMissing;
}

int WriteAnswer(const std::string& standardOutput, const std::string& standardError, int status,
                bool outputWasMissing) {
  std::fputs(standardError.c_str(), stderr);
  if (standardOutput.empty()) {
    return status;
  }
  int error = outputWasMissing ? EBADF : 0;
  if (error == 0 &&
      (std::fputs(standardOutput.c_str(), stdout) == EOF || std::fflush(stdout) == EOF)) {
    error = errno;
  }
  // The close runs even after an error, but its own error counts only when none came before, so
  // the first cause is the one reported.
  if (std::fclose(stdout) == EOF && error == 0) {
    error = errno;
  }
  if (error == 0) {
    return status;
  }
  if (error != EPIPE) {
    std::fprintf(stderr, "kestrune: cannot write the answer: %s\n", std::strerror(error));
  }
  return kUnwrittenAnswerStatus;
}

}  // namespace kestrune
