#pragma once

#include <string>

namespace kestrune {

// Opens /dev/null on each of the standard input, output and error that the program was started
// without (as by ">&-"), so that no file, socket or pipe the program opens later takes that number
// and receives what is meant for the terminal. Returns whether the standard output was one of
// them: an answer written there then reaches nobody. Called first thing in main().
bool OpenMissingStandardStreams();

// The status of an answer that could not be written.
inline constexpr int kUnwrittenAnswerStatus = 1;

// Writes the answer's error text to the standard error and its text to the standard output, and
// makes sure that the text reached its reader: written, flushed and the stream closed without
// error. Returns `status` when it did. When it did not, says why on the standard error
// ("kestrune: cannot write the answer: No space left on device") and returns
// kUnwrittenAnswerStatus; when the reader has gone away (a closed pipe, as with "| head -1") it
// returns that status without a word, as Unix tools do (where the signal of a closed pipe is not
// ignored, it ends the program first). `outputWasMissing` is OpenMissingStandardStreams's answer.
int WriteAnswer(const std::string& standardOutput, const std::string& standardError, int status,
                bool outputWasMissing);

}  // namespace kestrune
