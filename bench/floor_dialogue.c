/* The floor for a whole mandrel run: a C program that writes exactly
 * mandrel's bytes for three empty answers through a pipe, with the stdio
 * calls such a program needs (questions by fputs, fflush before each fgets,
 * strtod, the result by printf), SIGPIPE ignored, isatty asked, and the
 * output checked at the end. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static double ask(const char* question, double default_value) {
  char line[64];
  fputs(question, stdout);
  fflush(stdout);
  if (fgets(line, sizeof line, stdin) == NULL || line[0] == '\n') {
    return default_value;
  }
  return strtod(line, NULL);
}

int main(void) {
  signal(SIGPIPE, SIG_IGN);
  if (isatty(STDOUT_FILENO)) {
    fputs("\033[8;25;80t\033[93;42m\033[2J\033[H", stdout);
  }
  fputs("Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n", stdout);
  const double type = ask("Wire type: music wire [0] or phosphorus bronze (1) [0] ? ", 0);
  const double wire = ask("Wire diameter [0.04 in] ? ", 0.04);
  const double inside = ask("Spring inside diameter [0.203 in] ? ", 0.203);
  const double intercept = type == 1 ? 0.984909 : 0.980364;
  const double slope = type == 1 ? -0.010973 : -0.012436;
  const double mean = inside + wire;
  const double ratio = intercept + slope * mean / wire;
  printf("\nRecommended mandrel diameter = %.3f in\n", ratio * mean - wire);
  return fflush(stdout) == 0 && ferror(stdout) == 0 ? 0 : 1;
}
