#include "program.hpp"

#include "descriptors.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

namespace testing_support {

namespace {

// Every descriptor the harness opens for a child comes after the standard
// ones are taken, so that a pipe never lands on one of them.
void make_pipe(int (&ends)[2]) {
  keep_standard_descriptors_taken();
  if (pipe(ends) != 0) {
    throw std::runtime_error("pipe failed");
  }
}

// Starts the program in a child: `arrange` sets up the child's standard
// descriptors, then the program replaces it, its arguments after its own
// name. The test process ignores SIGPIPE, so that a program that stops
// reading cannot end the test run; the program gets the default back.
// The signals that end a process start at their defaults too, as a shell
// at a terminal gives them, whatever the tests were started under (a
// background job ignores SIGINT and SIGQUIT, nohup SIGHUP); `arrange` may
// still ignore one.
pid_t start(const std::string& path, const std::vector<std::string>& arguments, const std::function<void()>& arrange) {
  signal(SIGPIPE, SIG_IGN);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    for (const int ending : {SIGINT, SIGQUIT, SIGHUP, SIGTERM}) {
      signal(ending, SIG_DFL);
    }
    arrange();
    signal(SIGPIPE, SIG_DFL);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

void close_all(std::initializer_list<int> descriptors) {
  for (const int fd : descriptors) {
    close(fd);
  }
}

void arrange_input(Input input_kind, int piped) {
  switch (input_kind) {
    case Input::piped:
      dup2(piped, STDIN_FILENO);
      break;
    case Input::closed:
      close(STDIN_FILENO);
      break;
    case Input::directory: {
      const int directory = open("/", O_RDONLY | O_DIRECTORY);
      dup2(directory, STDIN_FILENO);
      close(directory);
      break;
    }
  }
}

// Standard output or standard error (target) as output_kind says.
void arrange_output(Output output_kind, int piped, int target) {
  switch (output_kind) {
    case Output::piped:
      dup2(piped, target);
      break;
    case Output::full_device: {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, target);
      close(full);
      break;
    }
    case Output::closed_pipe: {
      int gone[2];
      make_pipe(gone);
      close(gone[0]);
      dup2(gone[1], target);
      close(gone[1]);
      break;
    }
    case Output::closed:
      close(target);
      break;
  }
}

// Feeds the input and drains both outputs together, so that neither side
// can block the other however much it writes.
void exchange(int input, std::string_view bytes, int out, int err, Finished& finished) {
  std::size_t fed = 0;
  if (bytes.empty()) {
    close(input);
    input = -1;
  }
  while (out >= 0 || err >= 0) {
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {input, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("poll failed");
    }
    char chunk[65536];
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
        if (n > 0) {
          (i == 0 ? finished.out : finished.err).append(chunk, static_cast<std::size_t>(n));
        } else {
          close(fds[i].fd);
          (i == 0 ? out : err) = -1;
        }
      }
    }
    if (input >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      const ssize_t n = write(input, bytes.data() + fed, bytes.size() - fed);
      if (n > 0) {
        fed += static_cast<std::size_t>(n);
      }
      if (n <= 0 || fed == bytes.size()) {
        close(input);
        input = -1;
      }
    }
  }
  if (input >= 0) {
    close(input);
  }
}

std::size_t count_of(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// Answers each question once it has arrived on `from`, writing the answer
// and its newline to `to`, until `from` ends. Gives up, killing the child,
// when nothing arrives for ten seconds: a question that never comes is a
// program that did not flush it.
void converse(pid_t child, int from, int to, const std::vector<std::string>& answers, std::string_view prompt_end,
              Finished& finished, const BeforeAnswer& before_answer = {}) {
  std::size_t answered = 0;
  char chunk[4096];
  for (;;) {
    pollfd readable = {from, POLLIN, 0};
    if (poll(&readable, 1, 10000) == 0) {
      finished.err = "no output for ten seconds";
      kill(child, SIGKILL);
      return;
    }
    const ssize_t n = read(from, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;  // end of file, or EIO once a terminal's program has ended
    }
    finished.out.append(chunk, static_cast<std::size_t>(n));
    if (answered < answers.size() && count_of(finished.out, prompt_end) > answered) {
      if (before_answer) {
        before_answer(child, from, finished.out);
      }
      const std::string line = answers[answered++] + "\n";
      if (write(to, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw std::runtime_error("answering failed");
      }
    }
  }
}

int wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool under_valgrind() {
  const char* preload = std::getenv("LD_PRELOAD");
  return preload != nullptr && std::strstr(preload, "vgpreload") != nullptr;
}

bool address_space_can_be_limited() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

Finished run_program(const std::string& path, std::string_view input, Input input_kind, Output output_kind,
                     const std::vector<std::string>& arguments, Output error_kind) {
  int in[2];
  int out[2];
  int err[2];
  make_pipe(in);
  make_pipe(out);
  make_pipe(err);
  const pid_t child = start(path, arguments, [&] {
    arrange_input(input_kind, in[0]);
    arrange_output(output_kind, out[1], STDOUT_FILENO);
    arrange_output(error_kind, err[1], STDERR_FILENO);
    close_all({in[0], in[1], out[0], out[1], err[0], err[1]});
  });
  close_all({in[0], out[1], err[1]});
  Finished finished;
  exchange(in[1], input, out[0], err[0], finished);
  finished.status = wait_for(child);
  return finished;
}

Finished run_in_terminal(const std::string& path, const std::vector<std::string>& answers, std::string_view prompt_end,
                         TerminalSize terminal_size, const BeforeAnswer& before_answer,
                         const std::vector<std::string>& arguments) {
  winsize size{};
  size.ws_row = terminal_size.rows;
  size.ws_col = terminal_size.columns;
  int terminal = -1;
  int device = -1;
  keep_standard_descriptors_taken();
  if (openpty(&terminal, &device, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  const pid_t child = start(path, arguments, [&] {
    close(terminal);
    if (login_tty(device) != 0) {
      _exit(126);
    }
  });
  close(device);
  Finished finished;
  converse(child, terminal, terminal, answers, prompt_end, finished, before_answer);
  close(terminal);
  finished.status = wait_for(child);
  return finished;
}

Finished run_through_pipes(const std::string& path, const std::vector<std::string>& answers,
                           std::string_view prompt_end, const std::vector<std::string>& arguments,
                           const BeforeAnswer& before_answer) {
  int in[2];
  int out[2];
  make_pipe(in);
  make_pipe(out);
  const pid_t child = start(path, arguments, [&] {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close_all({in[0], in[1], out[0], out[1]});
  });
  close_all({in[0], out[1]});
  Finished finished;
  converse(child, out[0], in[1], answers, prompt_end, finished, before_answer);
  close_all({in[1], out[0]});
  finished.status = wait_for(child);
  return finished;
}

}  // namespace testing_support
