// Runs library calls against a scripted console: stdin reads the given
// input, and everything written to stdout is captured and handed back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

// Runs body with stdin reading input and stdout captured; returns what body
// wrote. Assertions belong after the call: stdout is captured while it runs.
std::string on_console(std::string_view input, const std::function<void()>& body);

// The same, with stdin left exactly as body needs it (closed, a directory).
std::string capturing_stdout(const std::function<void()>& body);

}  // namespace testing_support
