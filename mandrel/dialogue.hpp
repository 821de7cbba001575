#pragma once

namespace mandrel {

// The whole run: screen, banner, three questions on stdin and stdout, the
// result line. Returns the exit status: 0 when the result was written, 1
// when there is no finite result or standard output could not be written;
// the reason then goes to standard error.
int run_dialogue();

}  // namespace mandrel
