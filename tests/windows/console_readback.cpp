// Runs a program on the console it runs in and reads that console back for
// the screen test: the attribute new text gets before the run, and after
// it the size of the screen buffer, that attribute again, how many cells
// carry the attribute of the first cell, the top row's characters and the
// program's exit status. Writes them to the file given, so that nothing it
// reports lands on the console. Ctrl-C is left to the program: this one
// waits on.
//
//   console_readback.exe REPORT PROGRAM
//
//   before 0007
//   size 80 25
//   attribute 0007
//   cells 2000 of 002e: 2000
//   top Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION
//   status 0
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

namespace {

BOOL WINAPI wait_on(DWORD /*event*/) { return TRUE; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: console_readback REPORT PROGRAM\n", stderr);
    return 2;
  }
  std::FILE* report = std::fopen(argv[1], "wb");  // "\n" line ends, for the script
  const HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (report == nullptr || console == INVALID_HANDLE_VALUE || GetConsoleScreenBufferInfo(console, &info) == 0) {
    std::fputs("console_readback: no console to read\n", stderr);
    return 1;
  }
  std::fprintf(report, "before %04x\n", info.wAttributes);

  // A handler, not the inherited "ignore" flag: the program still gets Ctrl-C.
  SetConsoleCtrlHandler(wait_on, TRUE);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string command = std::string("\"") + argv[2] + "\"";
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process) == 0) {
    std::fputs("console_readback: cannot start the program\n", stderr);
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  GetConsoleScreenBufferInfo(console, &info);
  const auto width = static_cast<DWORD>(info.dwSize.X);
  const DWORD cells = width * static_cast<DWORD>(info.dwSize.Y);
  std::vector<WORD> attributes(cells);
  DWORD read = 0;
  ReadConsoleOutputAttribute(console, attributes.data(), cells, COORD{0, 0}, &read);
  DWORD alike = 0;
  for (DWORD i = 0; i < read; ++i) {
    alike += attributes[i] == attributes[0] ? 1 : 0;
  }
  std::string top(width, ' ');
  DWORD top_read = 0;
  ReadConsoleOutputCharacterA(console, top.data(), width, COORD{0, 0}, &top_read);
  top.resize(top_read);
  top.erase(top.find_last_not_of(' ') + 1);
  std::fprintf(report, "size %d %d\nattribute %04x\ncells %lu of %04x: %lu\ntop %s\nstatus %lu\n", info.dwSize.X,
               info.dwSize.Y, info.wAttributes, static_cast<unsigned long>(read), read > 0 ? attributes[0] : 0,
               static_cast<unsigned long>(alike), top.c_str(), static_cast<unsigned long>(status));
  return std::fclose(report) == 0 ? 0 : 1;
}
