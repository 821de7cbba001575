// The mandrel for one spring: the wire type, the wire diameter and one of
// the spring's diameters, asked or given, and the recommended mandrel
// diameter; with the stock sizes beside it, the working, and a trial
// winding's correction when the command line asks for them.
#pragma once

#include "session/run_options.hpp"

namespace mandrel {

// The whole run: on a terminal the screen and the banner, the questions on
// stdin and stdout, the result line, and on stderr a word when the spring
// lies outside the chart or no mandrel winds it. Returns the exit status:
// 0 when the result was written, 1 when there is no finite result (or no
// trial correction), standard output could not be written (the reason
// then goes to standard error) or a line for standard error was lost.
int run_dialogue(const CommandLine& line, const GivenValues& given);

}  // namespace mandrel
