// The operating system's calls the console needs, behind one header with
// a file for each platform (system_posix.cpp, system_windows.cpp, and
// system_wasi.cpp for a web page's WebAssembly), so that no other file of
// the program asks which platform it is on.
#pragma once

#include <cstddef>
#include <cstdio>

namespace mandrel {

// A stream's file descriptor; below 0 for a stream with no file beneath it.
int descriptor_of(std::FILE* stream);

// Whether a descriptor is a terminal.
bool is_terminal(int descriptor);

// The size of a regular file, or -1 for anything else (a pipe, a terminal).
long long regular_file_size(int descriptor);

// Whether two descriptors are the same regular file (its device and file
// number alike, as cat compares its input with its output).
bool same_regular_file(int one, int other);

// Seconds on a clock that only runs forward, from some start of its own.
double seconds_now();

// Whether a read of the stream's file would wait for input now. Where the
// platform cannot tell, it says it would.
bool read_would_wait(std::FILE* stream);

// One read of up to size bytes from a descriptor: the bytes got, 0 at the
// end, below 0 for a failure (errno says why). A descriptor set not to
// block is waited on as one that blocks.
long long read_descriptor(int descriptor, char* room, std::size_t size);

// Standard input read as bytes, as it comes: where the C runtime would
// translate line ends or end the input at a Ctrl-Z, it does not.
void read_standard_input_as_bytes();

// Descriptors duplicated, closed and opened, as POSIX's dup, dup2, close
// and open of the null device for writing: below 0 for a failure.
int duplicate(int descriptor);
int duplicate_onto(int from, int to);
int close_descriptor(int descriptor);
int open_null_device();

}  // namespace mandrel
